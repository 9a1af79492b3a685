/*
 * Turns the clue lists and notes into blocks, measures them for a column width and paints them one
 * at a time. The order matters: clueBlocks makes the texts, measureBlocks wraps them and fills in
 * the heights, and paintClue draws them as last wrapped. Positions are passed in millimetres and
 * converted by the Sheet just before Qt draws, while the text documents themselves work in the
 * device's dots.
 */
#include "gui/print/PrintedClues.h"

#include <QAbstractTextDocumentLayout>

using namespace Qt::StringLiterals;

namespace velmora::printing {

namespace {
// Measures, in millimetres.
constexpr double NumberColumn = 7; // before each clue's text: its number, right-aligned
constexpr double NumberGap = 1.5; // between a clue's number and its text
constexpr double ClueSpacing = 1; // under each clue
constexpr double NameLineSpace = 4; // above the name and date line

/* a text of the clue lists for the sheet: rich (the clue's mark-up) or plain (a line of the notes) */
std::unique_ptr<QTextDocument> clueText(const Sheet& sheet, const QString& text, bool rich)
{
    auto document = std::make_unique<QTextDocument>();
    // Ties the layout to the device's resolution, so that a size in points gives the same type on
    // a printer and in a PDF, and measured heights match what is painted.
    document->documentLayout()->setPaintDevice(&sheet.device());
    // Qt's default margin would add to every block's height and shift its text away from its
    // number.
    document->setDocumentMargin(0);
    document->setDefaultFont(printFont(CluePoints));
    if (rich)
        document->setHtml(text);
    else
        document->setPlainText(text);
    return document;
}

} // namespace

std::vector<ClueBlock> clueBlocks(const Puzzle& puzzle, const Sheet& sheet)
{
    std::vector<ClueBlock> blocks;
    const auto addHeading = [&blocks](const QString& heading, bool startsColumn) {
        ClueBlock block;
        block.heading = heading;
        // The height is 0 until measureBlocks sets it.
        block.flow = {0, true, startsColumn};
        blocks.push_back(std::move(block));
    };
    // the lists in print: Across, Down, then the puzzle's other lists under their names; (number, clue) of each
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> lists;
    for (const auto& [heading, table] :
        {std::pair {u"Across"_s, &puzzle.across}, std::pair {u"Down"_s, &puzzle.down}}) {
        lists.emplace_back(heading, std::vector<std::pair<QString, QString>>());
        for (const ClueRow& row : *table) {
            // Rows without a word are left out, while the clues of the extra lists below are taken
            // without such a test.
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
            // The heading is added with the list's first clue, so a list without clues leaves no
            // heading behind.
            if (!headed)
                addHeading(heading, true);
            headed = true;
            ClueBlock block;
            block.number = number;
            block.text = clueText(sheet, clue, true);
            blocks.push_back(std::move(block));
        }
    }
    QString notes = puzzle.properties.notes;
    // The pairs must go first: replacing single carriage returns first would turn "a\r\nb" into
    // "a\n\nb" and print an empty line between the two.
    notes.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    if (!notes.trimmed().isEmpty()) {
        addHeading(u"Notes"_s, false);
        // Trimming drops blank lines at both ends; those in between stay as blocks with an empty
        // text and keep their space.
        for (const QString& line : notes.trimmed().split(u'\n')) {
            ClueBlock block;
            block.text = clueText(sheet, line, false);
            blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

std::vector<FlowBlock> measureBlocks(std::vector<ClueBlock>& blocks, const Sheet& sheet, double width)
{
    // Must be the same font as in paintClue, or the height reserved for a heading would not fit
    // what is drawn.
    const QFont headingFont = printFont(HeadingPoints, true);
    std::vector<FlowBlock> flow;
    for (ClueBlock& block : blocks) {
        if (!block.heading.isEmpty()) {
            block.flow.height = HeadingSpace + sheet.textHeight(block.heading, headingFont, width) + ClueSpacing;
        } else {
            // The width stays in the document, so the last call decides how paintClue draws it;
            // after trying several widths, call again with the final one. In a 60 mm column a
            // numbered clue wraps at 60 - 7 = 53 mm, a line of the notes at the full 60.
            block.text->setTextWidth(sheet.px(block.number.isEmpty() ? width : width - NumberColumn));
            block.flow.height = sheet.mm(block.text->size().height()) + ClueSpacing;
        }
        flow.push_back(block.flow);
    }
    return flow;
}

void paintClue(QPainter& painter, const Sheet& sheet, const ClueBlock& block, QPointF at, double width)
{
    if (!block.heading.isEmpty()) {
        painter.setFont(printFont(HeadingPoints, true));
        // The text starts HeadingSpace below at, inside the block's own height. A caller that
        // wants it flush with the column's top has to move the block up by that much.
        painter.drawText(sheet.px(QRectF(at.x(), at.y() + HeadingSpace, width, block.flow.height)),
            Qt::AlignLeft | Qt::AlignTop, block.heading);
        return;
    }
    painter.setFont(printFont(CluePoints, true));
    if (!block.number.isEmpty()) {
        // The number's box ends at 7 - 1.5 = 5.5 mm, so numbers of one and two digits line up on
        // the right and keep their gap to the text.
        painter.drawText(sheet.px(QRectF(at.x(), at.y(), NumberColumn - NumberGap, block.flow.height)),
            Qt::AlignRight | Qt::AlignTop, block.number);
    }
    // The document draws from the painter's origin, so the origin is moved to the block; restore
    // brings it back for the next block.
    painter.save();
    painter.translate(sheet.px(at.x() + (block.number.isEmpty() ? 0 : NumberColumn)), sheet.px(at.y()));
    QAbstractTextDocumentLayout::PaintContext context;
    // Without this the text would take its colour from the application's palette, which is light
    // under a dark theme.
    context.palette.setColor(QPalette::Text, Qt::black);
    block.text->documentLayout()->draw(&painter, context);
    painter.restore();
}

double nameLineHeight(const Sheet& sheet)
{
    // The 100 mm only has to be wide enough for the label to stay on one line; paintNameLine
    // measures with the real width and gets the same height as long as the label fits there too.
    return NameLineSpace + sheet.textHeight(u"Name:"_s, printFont(BylinePoints), 100);
}

void paintNameLine(QPainter& painter, const Sheet& sheet, double top, double width)
{
    const QFont font = printFont(BylinePoints);
    const QFontMetricsF metrics(font, &sheet.device());
    const double height = sheet.textHeight(u"Name:"_s, font, width);
    const QRectF row(0, top + NameLineSpace, width, height);
    // The bottom of the row less the descent is where the letters stand, so the rule runs along
    // their feet.
    const double baseline = row.bottom() - sheet.mm(metrics.descent());
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, sheet.px(ThinLine), Qt::SolidLine, Qt::FlatCap));
    // Where each field starts and where its rule ends. For a width of 180 mm the name runs from 0
    // to 111.6 and the date from 118.8 to 180, with 7.2 mm between them.
    const std::pair<QString, std::pair<double, double>> fields[] = {
        {u"Name:"_s, {0, width * 0.62}},
        {u"Date:"_s, {width * 0.66, width}},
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
