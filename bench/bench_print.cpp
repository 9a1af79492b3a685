// The printed puzzle of a full grid: its PDF laid out and painted in memory, and Export PDF's file written; and the
// PDF of a puzzle with 1 MB of clue text, against the floor of the same text laid out once by Qt in one document at
// the width of the PDF's clue columns (goal: within 2 x). Painting needs a GUI application: it runs on the offscreen
// platform unless QT_QPA_PLATFORM names another.
#include "GuiMain.h"
#include "LargePuzzle.h"

#include "support/Puzzles.h"

#include "gui/print/PrintCommand.h"
#include "gui/print/PuzzlePrint.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
velmora::Puzzle fullPuzzle()
{
    return velmora::testing::asPuzzle(velmora::testing::puzzleWithEveryClue(velmora::testing::fullGrid()),
        {u"Monday"_s, u"Jane Roe"_s, u"© 2024 Jane Roe"_s, {}});
}

void BM_PuzzlePdf_Full(benchmark::State& state)
{
    const velmora::Puzzle puzzle = fullPuzzle();
    const QPageLayout layout = velmora::pageLayoutFor(velmora::PaperSize::A4);
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::puzzlePdf(puzzle, velmora::PrintParts::Both, layout));
    state.counters["bytes"] = static_cast<double>(velmora::puzzlePdf(puzzle, velmora::PrintParts::Both, layout).size());
}

void BM_ExportPdf_Full(benchmark::State& state)
{
    const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const QString path = dir.filePath(u"monday.pdf"_s);
    const velmora::Puzzle puzzle = fullPuzzle();
    const QPageLayout layout = velmora::pageLayoutFor(velmora::PaperSize::A4);
    for (auto _ : state)
        velmora::writePuzzlePdf(path, puzzle, velmora::PrintParts::Both, layout);
}

constexpr qsizetype ClueText = 1 << 20;

/* state.range(0) 25: the 25 x 25 of 196 words; 10: the full 10 x 10 of 20 words; each with 1 MB of clue text */
velmora::Puzzle longCluePuzzle(int size)
{
    using namespace velmora;
    Puzzle puzzle = size == 25 ? bench::largePuzzle() : fullPuzzle();
    const auto words = static_cast<qsizetype>(puzzle.across.size() + puzzle.down.size());
    std::size_t seed = 0;
    for (ClueTable* table : {&puzzle.across, &puzzle.down}) {
        for (ClueRow& row : *table)
            row.clue = bench::longClue(seed++, static_cast<int>(ClueText / words));
    }
    return puzzle;
}

/* the width of the PDF's clue columns on A4, in the PDF's pixels: the page's width, two columns 8 mm apart */
qreal columnPixels(const QPdfWriter& writer)
{
    const double millimetres = (velmora::pageLayoutFor(velmora::PaperSize::A4).paintRect().width() - 8) / 2;
    return millimetres * writer.logicalDpiX() / 25.4;
}

void BM_PuzzlePdf_LongClues(benchmark::State& state)
{
    const velmora::Puzzle puzzle = longCluePuzzle(static_cast<int>(state.range(0)));
    const QPageLayout layout = velmora::pageLayoutFor(velmora::PaperSize::A4);
    QByteArray pdf;
    for (auto _ : state)
        pdf = velmora::puzzlePdf(puzzle, velmora::PrintParts::Puzzle, layout);
    state.counters["bytes"] = static_cast<double>(pdf.size());
}

/* the clues of the puzzle as paragraphs of one document's mark-up */
QString cluesAsParagraphs(const velmora::Puzzle& puzzle)
{
    QString html;
    for (const velmora::ClueTable* table : {&puzzle.across, &puzzle.down}) {
        for (const velmora::ClueRow& row : *table)
            html += u"<p>"_s + row.clue + u"</p>"_s;
    }
    return html;
}

/* Qt's document of the clues for the PDF writer, in the print's type, read but not laid out */
std::unique_ptr<QTextDocument> cluesDocument(const QString& html, QPdfWriter& writer)
{
    auto text = std::make_unique<QTextDocument>();
    text->setLayoutEnabled(false);
    text->documentLayout()->setPaintDevice(&writer);
    QFont font(u"Arial"_s);
    font.setPointSizeF(10);
    text->setDefaultFont(font);
    text->setHtml(html);
    return text;
}

/* the floor: the same clues as paragraphs of one document, read and laid out once by Qt at the width of the
   columns */
void BM_LayOutOnce_LongClues(benchmark::State& state)
{
    const QString html = cluesAsParagraphs(longCluePuzzle(static_cast<int>(state.range(0))));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(velmora::pageLayoutFor(velmora::PaperSize::A4));
    double height = 0;
    for (auto _ : state) {
        const std::unique_ptr<QTextDocument> text = cluesDocument(html, writer);
        text->setTextWidth(columnPixels(writer));
        text->setLayoutEnabled(true);
        height = text->size().height();
    }
    state.counters["columns"] = height / writer.height();
}

/* a second floor: Qt's own PDF of that document (QTextDocument::print), which lays it out once across the page */
void BM_PrintOnce_LongClues(benchmark::State& state)
{
    const QString html = cluesAsParagraphs(longCluePuzzle(static_cast<int>(state.range(0))));
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(velmora::pageLayoutFor(velmora::PaperSize::A4));
        const std::unique_ptr<QTextDocument> text = cluesDocument(html, writer);
        text->setLayoutEnabled(true);
        text->print(&writer);
        size = bytes.size();
    }
    state.counters["bytes"] = static_cast<double>(size);
}
} // namespace

BENCHMARK(BM_PuzzlePdf_Full)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PuzzlePdf_LongClues)->ArgName("size")->Arg(25)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutOnce_LongClues)->ArgName("size")->Arg(25)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintOnce_LongClues)->ArgName("size")->Arg(25)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf_Full)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
