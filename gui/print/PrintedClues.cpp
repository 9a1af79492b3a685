#include "gui/print/PrintedClues.h"

#include "core/puzzle/ShownClues.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora::printing {

namespace {
// Measures, in millimetres.
constexpr double NumberColumn = 7; // before each clue's text: its number, right-aligned
constexpr double NumberGap = 1.5; // between a clue's number and its text
constexpr double ClueSpacing = 1; // under each clue
constexpr double NameLineSpace = 4; // above the name and date line

/* the block's text for the sheet, read but not laid out: rich (the clue's mark-up) or plain (a line of the notes).
   Its lines keep their shaped glyphs once laid out, so that painting them does not shape them again. */
std::unique_ptr<QTextDocument> clueText(const Sheet& sheet, const ClueBlock& block)
{
    auto document = std::make_unique<QTextDocument>();
    // nothing is laid out before the width is set, and the layout measures on the sheet
    document->setLayoutEnabled(false);
    document->documentLayout()->setPaintDevice(&sheet.device());
    document->setDocumentMargin(0);
    document->setDefaultFont(printFont(CluePoints));
    if (block.rich)
        document->setHtml(block.source);
    else
        document->setPlainText(block.source);
    for (QTextBlock line = document->begin(); line.isValid(); line = line.next())
        line.layout()->setCacheEnabled(true);
    return document;
}

/* the room before a clue's text: none for a line of the notes, NumberColumn for a number (one that is a little wider
   stands out into the gap before the column, as three digits may), the label and a gap for a label too long for it
   ("34/25/31/17"); measured once */
double numberColumn(ClueBlock& block, const Sheet& sheet)
{
    if (block.number.isEmpty())
        return 0;
    if (block.numberColumn < 0) {
        const QFontMetricsF metrics(printFont(CluePoints, true), &sheet.device());
        const double label = sheet.mm(metrics.horizontalAdvance(block.number));
        block.numberColumn = label > NumberColumn ? label + NumberGap : NumberColumn;
    }
    return block.numberColumn;
}

/* lays the block's text out for columns width mm wide, unless it is already */
void layOut(ClueBlock& block, const Sheet& sheet, double width)
{
    if (!block.text)
        block.text = clueText(sheet, block);
    if (block.laidOut != width) {
        block.text->setTextWidth(sheet.px(width - numberColumn(block, sheet)));
        block.text->setLayoutEnabled(true);
        block.laidOut = width;
    }
}

} // namespace

std::vector<ClueBlock> clueBlocks(const Puzzle& puzzle)
{
    std::vector<ClueBlock> blocks;
    const auto addHeading = [&blocks](const QString& heading, bool startsColumn) {
        ClueBlock block;
        block.heading = heading;
        block.flow = {0, true, startsColumn};
        blocks.push_back(std::move(block));
    };
    // the lists in print: Across, Down, then the puzzle's other lists under their names; (label, clue) of each
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> lists;
    const auto [across, down] = shownClueTables(puzzle);
    const Language language = puzzle.properties.language;
    for (const auto& [heading, table] :
        {std::pair {translatedIn(language, "PrintedClues", QT_TRANSLATE_NOOP("PrintedClues", "Across")), &across},
            std::pair {translatedIn(language, "PrintedClues", QT_TRANSLATE_NOOP("PrintedClues", "Down")), &down}}) {
        lists.emplace_back(heading, std::vector<std::pair<QString, QString>>());
        for (const ClueRow& row : *table) {
            if (!row.word.isEmpty())
                lists.back().second.emplace_back(row.number, row.clue);
        }
    }
    for (const ExtraClueList& list : puzzle.extraClues) {
        lists.emplace_back(list.name(), std::vector<std::pair<QString, QString>>());
        for (const ExtraClue& clue : list.clues)
            lists.back().second.emplace_back(clue.number, clue.clue);
    }
    for (const auto& [heading, clues] : lists) {
        bool headed = false;
        for (const auto& [number, clue] : clues) {
            if (!headed)
                addHeading(heading, true);
            headed = true;
            ClueBlock block;
            block.number = number;
            block.source = clue;
            blocks.push_back(std::move(block));
        }
    }
    QString notes = puzzle.properties.notes;
    notes.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    if (!notes.trimmed().isEmpty()) {
        addHeading(translatedIn(puzzle.properties.language, "PrintedClues", QT_TRANSLATE_NOOP("PrintedClues", "Notes")),
            false);
        for (const QString& line : notes.trimmed().split(u'\n')) {
            ClueBlock block;
            block.source = line;
            block.rich = false;
            blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

std::vector<FlowBlock> measureBlocks(std::vector<ClueBlock>& blocks, const Sheet& sheet, double width, double enough)
{
    const QFont headingFont = printFont(HeadingPoints, true);
    std::vector<FlowBlock> flow;
    double total = 0;
    for (ClueBlock& block : blocks) {
        if (total > enough)
            break;
        const auto known = std::find_if(block.heights.begin(), block.heights.end(),
            [width](const std::pair<double, double>& measured) { return measured.first == width; });
        if (known != block.heights.end()) {
            block.flow.height = known->second;
        } else if (!block.heading.isEmpty()) {
            block.flow.height = HeadingSpace + sheet.textHeight(block.heading, headingFont, width) + ClueSpacing;
            block.heights.emplace_back(width, block.flow.height);
        } else {
            layOut(block, sheet, width);
            block.flow.height = sheet.mm(block.text->size().height()) + ClueSpacing;
            block.heights.emplace_back(width, block.flow.height);
        }
        flow.push_back(block.flow);
        total += block.flow.height;
    }
    return flow;
}

void paintClue(QPainter& painter, const Sheet& sheet, ClueBlock& block, QPointF at, double width)
{
    if (!block.heading.isEmpty()) {
        painter.setFont(printFont(HeadingPoints, true));
        painter.drawText(sheet.px(QRectF(at.x(), at.y() + HeadingSpace, width, block.flow.height)),
            Qt::AlignLeft | Qt::AlignTop, block.heading);
        return;
    }
    painter.setFont(printFont(CluePoints, true));
    const double numbers = numberColumn(block, sheet);
    if (!block.number.isEmpty()) {
        painter.drawText(sheet.px(QRectF(at.x(), at.y(), numbers - NumberGap, block.flow.height)),
            Qt::AlignRight | Qt::AlignTop, block.number);
    }
    layOut(block, sheet, width);
    painter.save();
    painter.translate(sheet.px(at.x() + numbers), sheet.px(at.y()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    block.text->documentLayout()->draw(&painter, context);
    painter.restore();
}

double nameLineHeight(const Sheet& sheet)
{
    return NameLineSpace
        + sheet.textHeight(
            sheet.text("PrintedClues", QT_TRANSLATE_NOOP("PrintedClues", "Name:")), printFont(BylinePoints), 100);
}

void paintNameLine(QPainter& painter, const Sheet& sheet, double top, double width)
{
    const QFont font = printFont(BylinePoints);
    const QFontMetricsF metrics(font, &sheet.device());
    const double height
        = sheet.textHeight(sheet.text("PrintedClues", QT_TRANSLATE_NOOP("PrintedClues", "Name:")), font, width);
    const QRectF row(0, top + NameLineSpace, width, height);
    const double baseline = row.bottom() - sheet.mm(metrics.descent());
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, sheet.px(ThinLine), Qt::SolidLine, Qt::FlatCap));
    const std::pair<QString, std::pair<double, double>> fields[] = {
        {sheet.text("PrintedClues", QT_TRANSLATE_NOOP("PrintedClues", "Name:")), {0, width * 0.62}},
        {sheet.text("PrintedClues", QT_TRANSLATE_NOOP("PrintedClues", "Date:")), {width * 0.66, width}},
    };
    for (const auto& [label, span] : fields) {
        const double labelWidth = sheet.mm(metrics.horizontalAdvance(label)) + NumberGap;
        painter.drawText(
            sheet.px(QRectF(span.first, row.top(), labelWidth, height)), Qt::AlignLeft | Qt::AlignTop, label);
        painter.drawLine(QPointF(sheet.px(span.first + labelWidth), sheet.px(baseline)),
            QPointF(sheet.px(span.second), sheet.px(baseline)));
    }
}

} // namespace velmora::printing
