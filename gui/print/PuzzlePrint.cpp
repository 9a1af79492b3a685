#include "gui/print/PuzzlePrint.h"

#include "core/Error.h"
#include "core/print/PageFlow.h"
#include "core/puzzle/GridAnalysis.h"
#include "gui/print/PrintSheet.h"
#include "gui/print/PrintedClues.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
using namespace printing;

constexpr double FooterSpace = 3; // above the footer
constexpr double NumberInset = 0.6; // of a cell's number from the cell's corner
constexpr double BarLine = 1.0; // a bar between two squares, drawn over their thin line
constexpr double LetterShare = 0.55; // of a cell's side: the height of an answer's letter
constexpr double RebusWidth = 0.8; // of a cell's side: the most a rebus square's letters may take across
// the grey of a shaded cell on paper
constexpr QColor ShadedCell(0xD0, 0xD0, 0xD0);

/* returns whether the rectangle of the grid holds a void cell (no part of the puzzle) */
bool hasVoid(const LetterGrid& grid, const CellRect& used)
{
    // The bounds of a CellRect are inclusive, here and in the loops below.
    for (int row = used.top; row <= used.bottom; ++row) {
        for (int col = used.left; col <= used.right; ++col) {
            if (grid.kindAt(col, row) == CellKind::Void)
                return true;
        }
    }
    return false;
}

/* the lines of a grid with void cells: a thin line between two boxes, the frame's line where a box meets a void
   cell or the edge, nothing around a void cell */
void paintShapedLines(QPainter& painter, const Sheet& sheet, const LetterGrid& grid, const CellRect& used,
    const std::function<QRectF(int, int)>& cellRect)
{
    // A cell outside the used area counts as no box, so the grid's edge gets the frame's line just
    // like a void cell. The test of the area comes first, so kindAt is not asked for neighbours
    // outside it.
    const auto boxed
        = [&](int col, int row) { return used.contains(col, row) && grid.kindAt(col, row) != CellKind::Void; };
    const QPen thin(Qt::black, sheet.px(ThinLine), Qt::SolidLine, Qt::FlatCap);
    // The frame is made of separate strokes here, and square caps extend each by half its width,
    // which fills the corners where two meet.
    const QPen frame(Qt::black, sheet.px(FrameLine), Qt::SolidLine, Qt::SquareCap);
    for (int row = used.top; row <= used.bottom; ++row) {
        for (int col = used.left; col <= used.right; ++col) {
            if (!boxed(col, row))
                continue;
            const QRectF cell = sheet.px(cellRect(col, row));
            // each edge once: left and top here, right and bottom where no box follows
            const std::tuple<bool, QPointF, QPointF> edges[] = {
                {boxed(col - 1, row), cell.topLeft(), cell.bottomLeft()},
                {boxed(col, row - 1), cell.topLeft(), cell.topRight()},
            };
            for (const auto& [inside, from, to] : edges) {
                // The pen is chosen per edge: two boxes side by side share a thin line, drawn by
                // the right or lower one as its left or top edge.
                painter.setPen(inside ? thin : frame);
                painter.drawLine(from, to);
            }
            painter.setPen(frame);
            if (!boxed(col + 1, row))
                painter.drawLine(cell.topRight(), cell.bottomRight());
            if (!boxed(col, row + 1))
                painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        }
    }
}

/* the shading of the shaded word cells (a light grey) and the circles of the circled ones (a thin line inside the
   cell's lines) */
void paintMarks(QPainter& painter, const Sheet& sheet, const Puzzle& puzzle, const CellRect& used,
    const std::function<QRectF(int, int)>& cellRect, bool circles)
{
    const CellMark mark = circles ? CellMark::Circle : CellMark::Shade;
    for (const QPoint& cell : puzzle.styles.cellsWith(mark)) {
        // Marks are kept apart from the grid's content, so one may lie outside the used area or on
        // a cell that is no word cell; such marks are not printed.
        if (!used.contains(cell.x(), cell.y()) || !puzzle.grid.isWordCell(cell.x(), cell.y()))
            continue;
        const QRectF box = sheet.px(cellRect(cell.x(), cell.y()));
        if (circles) {
            painter.setPen(QPen(Qt::black, sheet.px(ThinLine)));
            painter.setBrush(Qt::NoBrush);
            // Twice the thin line, 0.5 mm on each side, keeps the circle clear of the cell's
            // lines.
            const double inset = sheet.px(ThinLine) * 2;
            painter.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
        } else {
            painter.fillRect(box, ShadedCell);
        }
    }
}

/* the bars inside the used area: a thick line on each barred edge between two of its cells */
void paintBars(QPainter& painter, const Sheet& sheet, const LetterGrid& grid, const CellRect& used,
    const std::function<QRectF(int, int)>& cellRect)
{
    if (!grid.hasBars())
        return;
    painter.setPen(QPen(Qt::black, sheet.px(BarLine), Qt::SolidLine, Qt::FlatCap));
    for (int row = used.top; row <= used.bottom; ++row) {
        for (int col = used.left; col <= used.right; ++col) {
            const QRectF cell = sheet.px(cellRect(col, row));
            if (col < used.right && grid.hasBar(col, row, Side::Right))
                painter.drawLine(cell.topRight(), cell.bottomRight());
            if (row < used.bottom && grid.hasBar(col, row, Side::Bottom))
                painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        }
    }
}

/* the answer in a square, in letter (whose metrics are given): one letter, or a rebus square's letters made smaller
   until they fit across it, on the baseline a letter stands on (a little low, clear of the number) */
void paintAnswer(QPainter& painter, const Sheet& sheet, const QString& answer, const QRectF& cell, const QFont& letter,
    const QFontMetricsF& metrics)
{
    const QRectF box = sheet.px(cell.adjusted(0, cell.height() * 0.18, 0, 0));
    const double baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    double width = metrics.horizontalAdvance(answer);
    if (width > box.width() * RebusWidth) {
        QFont smaller = letter;
        smaller.setPointSizeF(letter.pointSizeF() * box.width() * RebusWidth / width);
        width = QFontMetricsF(smaller, &sheet.device()).horizontalAdvance(answer);
        painter.setFont(smaller);
        painter.drawText(QPointF(box.center().x() - width / 2, baseline), answer);
        painter.setFont(letter);
    } else {
        painter.drawText(QPointF(box.center().x() - width / 2, baseline), answer);
    }
}

/* The used area of the grid in place: black blocks for its cells without a letter (nothing for a void cell), the
   shaded cells grey, thin lines between the cells, a frame around them, the bars, the circles of circled cells, the
   numbers the squares show in their corners and, for the answer key, the answers. A diagramless puzzle's page
   (hidden) shows none of its pattern: every cell of the used area a white box, without bars or numbers. */
void paintGrid(QPainter& painter, const Sheet& sheet, const Puzzle& puzzle, const CellRect& used, const GridPage& page,
    bool letters)
{
    const LetterGrid& grid = puzzle.grid;
    const bool hidden = grid.isDiagramless() && !letters;
    const double cell = page.cell;
    auto cellRect = [&](int col, int row) {
        return QRectF(
            page.grid.left() + (col - used.left) * cell, page.grid.top() + (row - used.top) * cell, cell, cell);
    };
    for (int row = used.top; !hidden && row <= used.bottom; ++row) {
        for (int col = used.left; col <= used.right; ++col) {
            if (!grid.isLetter(col, row) && grid.kindAt(col, row) != CellKind::Void)
                painter.fillRect(sheet.px(cellRect(col, row)), Qt::black);
        }
    }
    if (!hidden)
        paintMarks(painter, sheet, puzzle, used, cellRect, false);

    if (hasVoid(grid, used)) {
        paintShapedLines(painter, sheet, grid, used, cellRect);
    } else {
        const QRectF frame = sheet.px(page.grid);
        painter.setPen(QPen(Qt::black, sheet.px(ThinLine), Qt::SolidLine, Qt::FlatCap));
        for (int col = 1; col <= used.right - used.left; ++col) {
            const double x = sheet.px(page.grid.left() + col * cell);
            painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        }
        for (int row = 1; row <= used.bottom - used.top; ++row) {
            const double y = sheet.px(page.grid.top() + row * cell);
            painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        }
        painter.setPen(QPen(Qt::black, sheet.px(FrameLine), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(frame);
    }
    if (hidden)
        return;

    paintBars(painter, sheet, grid, used, cellRect);
    paintMarks(painter, sheet, puzzle, used, cellRect, true);
    painter.setPen(Qt::black);
    painter.setFont(printFont(NumberPoints));
    for (const auto& [square, number] : squareNumbers(puzzle)) {
        if (!used.contains(square.x(), square.y()))
            continue;
        const QRectF place = cellRect(square.x(), square.y()).adjusted(NumberInset, NumberInset / 2, 0, 0);
        painter.drawText(sheet.px(place), Qt::AlignLeft | Qt::AlignTop, number);
    }
    if (!letters)
        return;
    const QFont letter = printFont(cell * LetterShare * PointsPerMm);
    const QFontMetricsF metrics(letter, &sheet.device());
    painter.setFont(letter);
    for (int row = used.top; row <= used.bottom; ++row) {
        for (int col = used.left; col <= used.right; ++col) {
            if (grid.isLetter(col, row))
                paintAnswer(painter, sheet, grid.cell(col, row), cellRect(col, row), letter, metrics);
        }
    }
}

/* starts the next page unless this is the first */
void startPage(QPagedPaintDevice& device, bool& first)
{
    if (!first && !device.newPage())
        throw Error(QCoreApplication::translate("PuzzlePrint", "The printer could not start a new page"));
    first = false;
}
} // namespace

QPageLayout pageLayoutFor(PaperSize paper)
{
    const QPageSize size(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
    const QMarginsF margins(paper::Margin, paper::Margin, paper::Margin, paper::Margin);
    return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

QString printedTitle(const Puzzle& puzzle)
{
    const QString title = puzzle.properties.title.trimmed();
    return title.isEmpty()
        ? translatedIn(puzzle.properties.language, "PuzzlePrint", QT_TRANSLATE_NOOP("PuzzlePrint", "Crossword"))
        : title;
}

PrintedPages PuzzlePrint::paint(QPagedPaintDevice& device) const
{
    PrintedPages printed;
    const GridSize size = FindGridSize(m_puzzle.grid);
    if (size.isEmpty())
        return printed;
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(QCoreApplication::translate("PuzzlePrint", "The printer could not be started"));
    painter.setRenderHint(QPainter::Antialiasing);

    const Sheet sheet(device, m_puzzle.properties.language);
    const QRectF printable = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const double width = printable.width();
    const QSize cells(size.RightCol - size.LeftCol + 1, size.BottomRow - size.TopRow + 1);
    const QString title = printedTitle(m_puzzle);
    TextStack footer;
    footer.add(m_puzzle.properties.copyright.trimmed(), printFont(FooterPoints));
    const double footerHeight = footer.height(sheet, width);
    const double footerTop = printable.height() - footerHeight;
    PageSpace space {printable.size(), 0, footerHeight > 0 ? footerHeight + FooterSpace : 0};
    bool first = true;

    if (printsPuzzle(m_parts)) {
        TextStack heading;
        heading.add(title, printFont(TitlePoints, true));
        heading.add(m_puzzle.properties.author.trimmed(), printFont(BylinePoints));
        TextStack continued;
        continued.add(sheet.text("PuzzlePrint", QT_TRANSLATE_NOOP("PuzzlePrint", "%1 (continued)")).arg(title),
            printFont(BylinePoints, true));
        const double headingHeight = heading.height(sheet, width);
        space.heading = headingHeight + (m_nameLine ? nameLineHeight(sheet) : 0);
        const double continuedTop = continued.height(sheet, width) + paper::Gap;

        std::vector<ClueBlock> blocks = clueBlocks(m_puzzle);
        const PuzzlePlan plan = planPuzzle(space, printable.height() - space.footer - continuedTop, cells,
            [&](double columnWidth, double enough) { return measureBlocks(blocks, sheet, columnWidth, enough); });
        const double column = plan.columnWidth;
        // the blocks' heights for the plan's columns (each measured there once)
        measureBlocks(blocks, sheet, column);

        for (int page = 0; page < plan.pages; ++page) {
            startPage(device, first);
            if (page == 0) {
                heading.paint(painter, sheet, 0, width);
                if (m_nameLine)
                    paintNameLine(painter, sheet, headingHeight, width);
                paintGrid(painter, sheet, m_puzzle, size.rect(), plan.first, false);
            } else {
                continued.paint(painter, sheet, 0, width);
            }
            const double cluesTop = page == 0 ? plan.first.clues.top() : continuedTop;
            double above = 0; // the space above a heading that begins a column, left out
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                const FlowPlace& place = plan.places[i];
                if (place.page != page)
                    continue;
                if (place.top == 0)
                    above = blocks[i].heading.isEmpty() ? 0 : HeadingSpace;
                const QPointF at(
                    plan.first.clues.left() + place.column * (column + paper::ColumnGap), cluesTop + place.top - above);
                paintClue(painter, sheet, blocks[i], at, column);
            }
            footer.paint(painter, sheet, footerTop, width);
        }
        printed.puzzlePages = plan.pages;
        printed.puzzleGrid = plan.first.grid.translated(printable.topLeft());
        printed.clues = plan.first.clues.translated(printable.topLeft());
    }

    if (printsAnswerKey(m_parts)) {
        startPage(device, first);
        TextStack heading;
        heading.add(title, printFont(TitlePoints, true));
        heading.add(sheet.text("PuzzlePrint", QT_TRANSLATE_NOOP("PuzzlePrint", "Answers")), printFont(BylinePoints));
        space.heading = heading.height(sheet, width);
        const GridPage page = gridPage(space, cells, largestCell(space, cells));
        heading.paint(painter, sheet, 0, width);
        paintGrid(painter, sheet, m_puzzle, size.rect(), page, true);
        footer.paint(painter, sheet, footerTop, width);
        printed.answerKey = true;
        printed.answerGrid = page.grid.translated(printable.topLeft());
    }

    if (!painter.end())
        throw Error(QCoreApplication::translate("PuzzlePrint", "The pages could not be printed"));
    return printed;
}

QByteArray puzzlePdf(const Puzzle& puzzle, PrintParts parts, const QPageLayout& layout, bool nameLine)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Set before painting begins, so that it holds from the first page and paint measures the
    // right printable area.
    writer.setPageLayout(layout);
    writer.setTitle(printedTitle(puzzle));
    writer.setCreator(u"Velmora"_s);
    // paint ends its painter before it returns, which completes the document, so bytes can be
    // handed out while the writer still exists.
    PuzzlePrint(puzzle, parts, nameLine).paint(writer);
    return bytes;
}

} // namespace velmora
