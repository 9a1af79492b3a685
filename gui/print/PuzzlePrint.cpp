#include "gui/print/PuzzlePrint.h"

#include "core/Error.h"
#include "core/print/PageFlow.h"
#include "core/puzzle/GridAnalysis.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// Type sizes, in points.
constexpr double TitlePoints = 18;
constexpr double BylinePoints = 11;
constexpr double HeadingPoints = 12;
constexpr double CluePoints = 10;
constexpr double NumberPoints = 6.5;
constexpr double FooterPoints = 8;
constexpr double PointsPerMm = 72 / 25.4;
// Measures, in millimetres.
constexpr double NumberColumn = 7; // before each clue's text: its number, right-aligned
constexpr double NumberGap = 1.5; // between a clue's number and its text
constexpr double ClueSpacing = 1; // under each clue
constexpr double HeadingSpace = 3; // above a list's heading
constexpr double FooterSpace = 3; // above the footer
constexpr double ThinLine = 0.25;
constexpr double FrameLine = 0.6;
constexpr double NumberInset = 0.6; // of a cell's number from the cell's corner
// the grey of a shaded cell on paper
constexpr QColor ShadedCell(0xD0, 0xD0, 0xD0);

QFont printFont(double points, bool bold = false)
{
    QFont font(u"Arial"_s);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

/* Millimetres on a device whose painter has its origin at the top left of the printable area. */
class Sheet {
public:
    explicit Sheet(QPagedPaintDevice& device)
        : m_device(device)
        , m_dotsPerMm(device.logicalDpiY() / 25.4)
    {
    }

    QPaintDevice& device() const { return m_device; }
    double px(double mm) const { return mm * m_dotsPerMm; }
    double mm(double px) const { return px / m_dotsPerMm; }
    QRectF px(const QRectF& mm) const { return {px(mm.x()), px(mm.y()), px(mm.width()), px(mm.height())}; }

    /* the height of text in font, wrapped to width */
    double textHeight(const QString& text, const QFont& font, double width) const
    {
        const QFontMetricsF metrics(font, &m_device);
        return mm(metrics.boundingRect(QRectF(0, 0, px(width), px(1000)), Qt::TextWordWrap, text).height());
    }

private:
    QPagedPaintDevice& m_device;
    double m_dotsPerMm;
};

/* Lines of text centred one under the other, each wrapped to the width. */
class TextStack {
public:
    void add(const QString& text, const QFont& font)
    {
        if (!text.isEmpty())
            m_lines.emplace_back(text, font);
    }

    double height(const Sheet& sheet, double width) const
    {
        double height = 0;
        for (const auto& [text, font] : m_lines)
            height += sheet.textHeight(text, font, width);
        return height;
    }

    void paint(QPainter& painter, const Sheet& sheet, double top, double width) const
    {
        for (const auto& [text, font] : m_lines) {
            const double height = sheet.textHeight(text, font, width);
            painter.setFont(font);
            painter.drawText(sheet.px(QRectF(0, top, width, height)), Qt::AlignHCenter | Qt::TextWordWrap, text);
            top += height;
        }
    }

private:
    std::vector<std::pair<QString, QFont>> m_lines;
};

/* A block of the clue lists: a heading, or a clue's number and its text laid out for the column. */
struct ClueBlock {
    QString heading;
    QString number;
    std::unique_ptr<QTextDocument> text;
    FlowBlock flow;
};

std::vector<ClueBlock> clueBlocks(const Puzzle& puzzle, const Sheet& sheet, double width)
{
    std::vector<ClueBlock> blocks;
    const QFont headingFont = printFont(HeadingPoints, true);
    // the lists in print: Across, Down, then the puzzle's other lists under their names; (number, clue) of each
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> lists;
    for (const auto& [heading, table] :
        {std::pair {u"Across"_s, &puzzle.across}, std::pair {u"Down"_s, &puzzle.down}}) {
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
            if (!headed) {
                ClueBlock block;
                block.heading = heading;
                block.flow = {HeadingSpace + sheet.textHeight(heading, headingFont, width) + ClueSpacing, true, true};
                blocks.push_back(std::move(block));
                headed = true;
            }
            ClueBlock block;
            block.number = number;
            block.text = std::make_unique<QTextDocument>();
            block.text->documentLayout()->setPaintDevice(&sheet.device());
            block.text->setDocumentMargin(0);
            block.text->setDefaultFont(printFont(CluePoints));
            block.text->setHtml(clue);
            block.text->setTextWidth(sheet.px(width - NumberColumn));
            block.flow = {sheet.mm(block.text->size().height()) + ClueSpacing, false};
            blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

void paintClue(QPainter& painter, const Sheet& sheet, const ClueBlock& block, QPointF at, double width)
{
    if (!block.heading.isEmpty()) {
        painter.setFont(printFont(HeadingPoints, true));
        painter.drawText(sheet.px(QRectF(at.x(), at.y() + HeadingSpace, width, block.flow.height)),
            Qt::AlignLeft | Qt::AlignTop, block.heading);
        return;
    }
    painter.setFont(printFont(CluePoints, true));
    painter.drawText(sheet.px(QRectF(at.x(), at.y(), NumberColumn - NumberGap, block.flow.height)),
        Qt::AlignRight | Qt::AlignTop, block.number);
    painter.save();
    painter.translate(sheet.px(at.x() + NumberColumn), sheet.px(at.y()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    block.text->documentLayout()->draw(&painter, context);
    painter.restore();
}

/* returns whether the rectangle of the grid holds a void cell (no part of the puzzle) */
bool hasVoid(const LetterGrid& grid, const CellRect& used)
{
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
    const auto boxed
        = [&](int col, int row) { return used.contains(col, row) && grid.kindAt(col, row) != CellKind::Void; };
    const QPen thin(Qt::black, sheet.px(ThinLine), Qt::SolidLine, Qt::FlatCap);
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
        if (!used.contains(cell.x(), cell.y()) || !puzzle.grid.isWordCell(cell.x(), cell.y()))
            continue;
        const QRectF box = sheet.px(cellRect(cell.x(), cell.y()));
        if (circles) {
            painter.setPen(QPen(Qt::black, sheet.px(ThinLine)));
            painter.setBrush(Qt::NoBrush);
            const double inset = sheet.px(ThinLine) * 2;
            painter.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
        } else {
            painter.fillRect(box, ShadedCell);
        }
    }
}

/* The used area of the grid in place: black blocks for its cells without a letter (nothing for a void cell), the
   shaded cells grey, thin lines between the cells, a frame around them, the circles of circled cells, the numbers in
   the corners of their cells and, for the answer key, the letters. */
void paintGrid(QPainter& painter, const Sheet& sheet, const Puzzle& puzzle, const CellRect& used, const GridPage& page,
    bool letters)
{
    const LetterGrid& grid = puzzle.grid;
    const double cell = page.cell;
    auto cellRect = [&](int col, int row) {
        return QRectF(
            page.grid.left() + (col - used.left) * cell, page.grid.top() + (row - used.top) * cell, cell, cell);
    };
    for (int row = used.top; row <= used.bottom; ++row) {
        for (int col = used.left; col <= used.right; ++col) {
            if (!grid.isLetter(col, row) && grid.kindAt(col, row) != CellKind::Void)
                painter.fillRect(sheet.px(cellRect(col, row)), Qt::black);
        }
    }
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

    paintMarks(painter, sheet, puzzle, used, cellRect, true);
    painter.setPen(Qt::black);
    painter.setFont(printFont(NumberPoints));
    for (const WordStart& start : numberedScan(grid, used)) {
        const QRectF place = cellRect(start.col, start.row).adjusted(NumberInset, NumberInset / 2, 0, 0);
        painter.drawText(sheet.px(place), Qt::AlignLeft | Qt::AlignTop, QString::number(start.number));
    }
    if (!letters)
        return;
    painter.setFont(printFont(cell * 0.55 * PointsPerMm));
    for (int row = used.top; row <= used.bottom; ++row) {
        for (int col = used.left; col <= used.right; ++col) {
            const QRectF place = cellRect(col, row).adjusted(0, cell * 0.18, 0, 0);
            painter.drawText(sheet.px(place), Qt::AlignCenter, grid.cell(col, row));
        }
    }
}

/* starts the next page unless this is the first */
void startPage(QPagedPaintDevice& device, bool& first)
{
    if (!first && !device.newPage())
        throw Error(u"The printer could not start a new page"_s);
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
    return title.isEmpty() ? u"Crossword"_s : title;
}

PrintedPages PuzzlePrint::paint(QPagedPaintDevice& device) const
{
    PrintedPages printed;
    const GridSize size = FindGridSize(m_puzzle.grid);
    if (size.isEmpty())
        return printed;
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(u"The printer could not be started"_s);
    painter.setRenderHint(QPainter::Antialiasing);

    const Sheet sheet(device);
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
        continued.add(title + u" (continued)"_s, printFont(BylinePoints, true));
        space.heading = heading.height(sheet, width);
        const double continuedTop = continued.height(sheet, width) + paper::Gap;

        const double column = columnWidth(width);
        const std::vector<ClueBlock> blocks = clueBlocks(m_puzzle, sheet, column);
        std::vector<FlowBlock> flow;
        for (const ClueBlock& block : blocks)
            flow.push_back(block.flow);
        const PuzzlePlan plan = planPuzzle(space, printable.height() - space.footer - continuedTop, cells, flow);

        for (int page = 0; page < plan.pages; ++page) {
            startPage(device, first);
            if (page == 0) {
                heading.paint(painter, sheet, 0, width);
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
                const QPointF at(place.column * (column + paper::ColumnGap), cluesTop + place.top - above);
                paintClue(painter, sheet, blocks[i], at, column);
            }
            footer.paint(painter, sheet, footerTop, width);
        }
        printed.puzzlePages = plan.pages;
        printed.puzzleGrid = plan.first.grid.translated(printable.topLeft());
    }

    if (printsAnswerKey(m_parts)) {
        startPage(device, first);
        TextStack heading;
        heading.add(title, printFont(TitlePoints, true));
        heading.add(u"Answers"_s, printFont(BylinePoints));
        space.heading = heading.height(sheet, width);
        const GridPage page = gridPage(space, cells, largestCell(space, cells));
        heading.paint(painter, sheet, 0, width);
        paintGrid(painter, sheet, m_puzzle, size.rect(), page, true);
        footer.paint(painter, sheet, footerTop, width);
        printed.answerKey = true;
        printed.answerGrid = page.grid.translated(printable.topLeft());
    }

    if (!painter.end())
        throw Error(u"The pages could not be printed"_s);
    return printed;
}

QByteArray puzzlePdf(const Puzzle& puzzle, PrintParts parts, const QPageLayout& layout)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    writer.setTitle(printedTitle(puzzle));
    writer.setCreator(u"Velmora"_s);
    PuzzlePrint(puzzle, parts).paint(writer);
    return bytes;
}

} // namespace velmora
