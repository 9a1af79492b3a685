/*
 * Builds the HTML page of a crossword from fixed text and three generated parts: the answer array,
 * the clue table and the grid of input boxes. MakePage joins those parts, which its caller has
 * made beforehand with the other three builders. The page's script pairs box x of the form
 * "crossword" with Letters[x], so the letters must come in the order in which MakeGridTable writes
 * its boxes. CheckAnswer empties the wrong boxes and writes a message into the parent's first
 * frame, while Cheat fills the first empty box, so feedback needs the frameset around the page.
 */
#include "core/webexport/PuzzlePage.h"

#include "core/webexport/PageText.h"

#include <QByteArrayView>

namespace velmora {

namespace {
// The fixed pieces are not whole by themselves. This one leaves the SCRIPT element open for the
// letter array, and ScriptEnd closes it and then opens the form and the table cell that takes the
// clues.
constexpr QByteArrayView Head = "<HTML><HEAD>"
                                "<TITLE>Crossword Test"
                                "</TITLE><SCRIPT LANGUAGE=\"JavaScript\">"
                                "\r\n\r\n"
                                "var ISWrong = 0"
                                "\r\n\r\n";

// Script lines 1 to 13; line 14 holds the incorrect message.
constexpr QByteArrayView ScriptStart = "\r\n"
                                       "function CheckAnswer(){\r\n"
                                       "\r\n"
                                       "var x = 0\r\n"
                                       "ISWrong = 0\r\n"
                                       "\r\n"
                                       "for (x=0; x<(document.crossword.elements.length); x++){\r\n"
                                       "\tif ((document.crossword.elements[x].value == Letters[x]) || "
                                       "(document.crossword.elements[x].value == Letters[x].toLowerCase())){}\r\n"
                                       "\telse {\r\n"
                                       "\tISWrong = 1;\r\n"
                                       "\t\tdocument.crossword.elements[x].value = ''\r\n"
                                       "\t\t}}\r\n"
                                       "if (ISWrong == 1) {\r\n"
                                       "Feedback = \"";

// The rest of line 14, line 15 and line 16 up to the correct message.
constexpr QByteArrayView ScriptBetween = "\"}\r\n"
                                         "else\r\n"
                                         "{Feedback = \"";

// The rest of line 16 and lines 17 to 39.
constexpr QByteArrayView ScriptEnd
    = "\"}\r\n"
      "WriteFeedback(Feedback)}\r\n"
      "\r\n"
      "function WriteFeedback(Feedback) {\r\n"
      "parent.frames[0].document.clear();\r\n"
      "parent.frames[0].document.open();\r\n"
      "parent.frames[0].document.writeln (\"<html>\");\r\n"
      "parent.frames[0].document.writeln (\"<body bgcolor=#FFFFFF text=#BA050A>\");\r\n"
      "parent.frames[0].document.writeln (\"<font size = +1><center><b>\");\r\n"
      "parent.frames[0].document.writeln (Feedback);\r\n"
      "parent.frames[0].document.writeln (\"</b></center></font></body></html>\");\r\n"
      "parent.frames[0].document.close();}\r\n"
      "\r\n"
      "function Cheat(){\r\n"
      "var x = 0\r\n"
      "var Done = 0\r\n"
      "for (x=0; x<(document.crossword.elements.length); x++){\r\n"
      "\tif (Done == 1) {}\r\n"
      "\telse {\r\n"
      "\t\tif (document.crossword.elements[x].value == ''){\r\n"
      "\t\t\tdocument.crossword.elements[x].value = Letters[x];\r\n"
      "\t\t\tDone = 1;}\r\n"
      "}}}</SCRIPT></HEAD>\r\n"
      "<BODY BGCOLOR=\"#FFFFFF\"><FORM NAME=\"crossword\"><CENTER><TABLE BORDER=0><TR><TD>\r\n";

// Ends the clue cell and opens the grid cell beside it, which Tail closes.
constexpr QByteArrayView Middle = "</TD><TD BGCOLOR=\"#DEDEDE\">";
constexpr QByteArrayView MiddleAtTop = "</TD><TD BGCOLOR=\"#DEDEDE\" VALIGN=TOP>";

// The buttons stand in a form of their own because the script walks through all elements of
// "crossword": a button in there would be compared with a Letters entry that does not exist.
constexpr QByteArrayView Tail = "</TD></TR></TABLE></CENTER></FORM>\r\n<CENTER><FORM NAME=\"buttonform\">\r\n"
                                "<INPUT TYPE=\"button\" VALUE=\"Check my answers\" onClick=\"CheckAnswer()\">\r\n"
                                "<INPUT TYPE=\"button\" VALUE=\"Cheat\" onClick=\"Cheat()\">"
                                "\r\n"
                                "</FORM></CENTER>"
                                "\r\n"
                                "</BODY></HTML>";

constexpr QByteArrayView TableStart = "<CENTER><TABLE BORDER=0>\r\n";
constexpr QByteArrayView TableEnd = "</TABLE></CENTER>\r\n";

/* the STYLE attribute that draws the cell's bars on one of its two columns: its bottom bar on either, its right bar
   on the last (right); "" when it has none there */
QByteArray barStyle(const LetterGrid& grid, int col, int row, bool right)
{
    // A cell with both bars gets only the bottom border on its number column, and
    // "border-right:...;border-bottom:..." on its box column. A right border on the first column
    // would draw a line between the number and its box.
    QByteArray style;
    if (right && grid.hasBar(col, row, Side::Right))
        style.append("border-right:3px solid #000000");
    if (grid.hasBar(col, row, Side::Bottom))
        style.append(style.isEmpty() ? "" : ";").append("border-bottom:3px solid #000000");
    // The leading space lets callers put the result straight after "<TD", and an empty result
    // leaves the tag plain.
    return style.isEmpty() ? style : " STYLE=\"" + style + "\"";
}

void appendClueRows(QByteArray& text, const ClueTable& table)
{
    for (const ClueRow& row : table) {
        // Only a row lacking both is skipped, even if it holds a clue. A row with a word but no
        // number keeps an empty first cell, so that its clue still stands in the second column.
        if (row.number.isEmpty() && row.word.isEmpty())
            continue;
        text.append("<TR><TD>");
        if (!row.number.isEmpty()) {
            // (a word of a puzzle with its own numbers may have none: its clue is listed all the same)
            appendNumericReferences(text, row.number);
            text.append(". ");
        }
        text.append("</TD>\r\n<TD>");
        appendNumericReferences(text, row.clue);
        text.append("</TD></TR>\r\n");
    }
}
} // namespace

QByteArray MakeLetterArray(const QStringList& letters)
{
    QByteArray text;
    text.reserve(32 + letters.size() * 24);
    // Three letters give new Array(2) and then Letters[0] to Letters[2]. A JavaScript array grows
    // when an index past its end is set, so the last letter still has its place.
    text.append("Letters = new Array(").append(QByteArray::number(letters.size() - 1)).append(")\r\n");
    for (qsizetype x = 0; x < letters.size(); ++x) {
        text.append("Letters[").append(QByteArray::number(x)).append("] = '");
        appendNumericReferences(text, letters[x]);
        text.append("';\r\n");
    }
    return text;
}

QByteArray MakeClueTable(const ClueTable& across, const ClueTable& down)
{
    QByteArray text;
    text.reserve(256 + static_cast<qsizetype>(across.size() + down.size()) * 64);
    // Both headings are written even when their table has no rows.
    text.append(TableStart).append("<TR><TD COLSPAN=2><FONT SIZE=+2>Clues Across</FONT SIZE></TD></TR>\r\n");
    appendClueRows(text, across);
    text.append("<TR><TD COLSPAN=2><FONT SIZE=+2>Clues Down</FONT SIZE></TD></TR>\r\n");
    appendClueRows(text, down);
    text.append(TableEnd);
    return text;
}

// Goes through the bounding box row by row and gives each cell exactly two table columns, which
// keeps the columns aligned between rows. An empty box yields a table without rows.
QByteArray MakeGridTable(const LetterGrid& grid, const GridSize& size, const CellNumbers& ownNumbers)
{
    QByteArray text;
    text.append(TableStart);
    if (!size.isEmpty()) {
        text.reserve(64 + size.width() * size.height() * 96);
        // With own numbers the scan is not needed: the list stays empty and each number is looked
        // up by its square instead.
        const std::vector<WordStart> starts
            = ownNumbers.isEmpty() ? numberedScan(grid, size.rect()) : std::vector<WordStart>();
        // Moves on only when the loops reach the start it points to, so the starts must lie on
        // letter cells and come row by row, left to right. One start out of order would leave all
        // later ones without numbers.
        auto nextStart = starts.begin();
        // Counts letter cells only and runs on across rows: a row of C, block, T gives boxes 0 and
        // 1, and the next row begins with 2. This keeps a box's place in the form equal to its
        // index in Letters.
        int box = 0;
        for (int row = size.TopRow; row <= size.BottomRow; ++row) {
            text.append("<TR ALIGN=RIGHT>\r\n");
            for (int col = size.LeftCol; col <= size.RightCol; ++col) {
                // the cell's bars: on its first column the one below it, on its last the one below and on its right
                const QByteArray first = barStyle(grid, col, row, false);
                const QByteArray last = barStyle(grid, col, row, true);
                // The merged block cell takes the style of the last column, since its right edge
                // is the cell's right edge. The other kinds write both columns separately, each
                // with its own share of the bars.
                if (!grid.isLetter(col, row)) {
                    // a block of a blocked grid is dark across both its columns; a gap or a void cell shows the grey
                    if (grid.isBlocked() && grid.kindAt(col, row) == CellKind::Block)
                        text.append("<TD COLSPAN=2 BGCOLOR=\"#000000\"" + last + "></TD>\r\n");
                    else
                        text.append("<TD" + first + "></TD>\r\n<TD" + last + "></TD>\r\n");
                    // Leaves before the numbering and the box counter, so a cell without a letter
                    // uses up neither.
                    continue;
                }
                QString number;
                if (!ownNumbers.isEmpty()) {
                    number = ownNumbers.at(col, row);
                } else if (nextStart != starts.end() && nextStart->col == col && nextStart->row == row) {
                    number = QString::number(nextStart->number);
                    ++nextStart;
                }
                // An unnumbered square still needs its first column, or its box would slide into
                // the number column.
                if (number.isEmpty()) {
                    text.append("<TD" + first + "></TD>\r\n");
                } else {
                    text.append("<TD VALIGN=TOP" + first + "><FONT COLOR=\"#150890\" SIZE=-2>");
                    appendNumericReferences(text, number);
                    text.append("</FONT></TD>\r\n");
                }
                // SIZE stays 1 for every box, while MAXLENGTH follows the entry: a square holding
                // HEART accepts 5 characters.
                text.append("<TD" + last + "><INPUT TYPE=\"TEXT\" NAME=\"")
                    .append(QByteArray::number(box++))
                    .append("\" SIZE=\"1\" MAXLENGTH=\"")
                    .append(QByteArray::number(grid.cell(col, row).size()))
                    .append("\"></TD>\r\n");
            }
            text.append("</TR>\r\n");
        }
    }
    text.append(TableEnd);
    return text;
}

QByteArray MakePage(const QByteArray& letterArrayText, const QByteArray& clueTableText, const QByteArray& gridTableText,
    const QString& incorrect, const QString& correct, bool gridAtTop)
{
    // Both variants are views of constant text, so choosing one copies nothing.
    const QByteArrayView middle = gridAtTop ? MiddleAtTop : Middle;
    // The messages land between double quotes in the script, hence the escaping. Their numeric
    // references are resolved later, when WriteFeedback writes the text into the other frame as
    // HTML.
    const QByteArray incorrectText = scriptMessage(incorrect);
    const QByteArray correctText = scriptMessage(correct);
    QByteArray page;
    // Adds up the same pieces that are appended below, so the page is allocated once. A piece
    // added there belongs in this sum too, though leaving it out would only cost a reallocation.
    page.reserve(Head.size() + ScriptStart.size() + ScriptBetween.size() + ScriptEnd.size() + middle.size()
        + Tail.size() + letterArrayText.size() + clueTableText.size() + gridTableText.size() + incorrectText.size()
        + correctText.size());
    // The order is fixed by the open ends of the pieces: the incorrect message must follow
    // ScriptStart, which stops inside the branch for ISWrong == 1, and the correct one
    // ScriptBetween, which stops inside the else branch.
    page.append(Head)
        .append(letterArrayText)
        .append(ScriptStart)
        .append(incorrectText)
        .append(ScriptBetween)
        .append(correctText)
        .append(ScriptEnd)
        .append(clueTableText)
        .append(middle)
        .append(gridTableText)
        .append(Tail);
    return page;
}

} // namespace velmora
