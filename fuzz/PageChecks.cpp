/*
 * Reads generated crossword pages back byte by byte and fails a FUZZ_CHECK at the first
 * difference. A cursor moves over a view of the page and matches fixed pieces, decimal numbers and
 * JavaScript string literals, so the page has to outlive it. The clue table is parsed first, since
 * its result gives the offset at which the grid table's parse must start, and that second parse
 * then reads on to the last byte of the page.
 */
#include "PageChecks.h"

#include "core/Text.h"
#include "support/HtmlScan.h"

#include <algorithm>

namespace velmora::fuzz {

namespace {
constexpr QByteArrayView ScriptOpen = "<SCRIPT LANGUAGE=\"JavaScript\">";
constexpr QByteArrayView IncorrectOpen = "if (ISWrong == 1) {\r\nFeedback = \"";
constexpr QByteArrayView BetweenMessages = "\"}\r\nelse\r\n{Feedback = \"";
constexpr QByteArrayView CorrectClose = "\"}\r\nWriteFeedback(Feedback)}\r\n";
constexpr QByteArrayView ScriptClose = "}}}</SCRIPT></HEAD>";
constexpr QByteArrayView BodyOpen = "}}}</SCRIPT></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\"><FORM NAME=\"crossword\"><CENTER>"
                                    "<TABLE BORDER=0><TR><TD>\r\n";
constexpr QByteArrayView TableOpen = "<CENTER><TABLE BORDER=0>\r\n";
constexpr QByteArrayView TableClose = "</TABLE></CENTER>\r\n";
constexpr QByteArrayView AcrossHeader = "<TR><TD COLSPAN=2><FONT SIZE=+2>Clues Across</FONT SIZE></TD></TR>\r\n";
constexpr QByteArrayView DownHeader = "<TR><TD COLSPAN=2><FONT SIZE=+2>Clues Down</FONT SIZE></TD></TR>\r\n";
constexpr QByteArrayView Middle = "</TD><TD BGCOLOR=\"#DEDEDE\">";
constexpr QByteArrayView BoxOpen = "<TD><INPUT TYPE=\"TEXT\" NAME=\"";
constexpr QByteArrayView BoxClose = "\" SIZE=\"1\" MAXLENGTH=\"1\"></TD>\r\n";
constexpr QByteArrayView NumberOpen = "<TD VALIGN=TOP><FONT COLOR=\"#150890\" SIZE=-2>";
constexpr QByteArrayView NumberClose = "</FONT></TD>\r\n";
constexpr QByteArrayView EmptyCell = "<TD></TD>\r\n";
constexpr QByteArrayView Tail = "</TD></TR></TABLE></CENTER></FORM>\r\n<CENTER><FORM NAME=\"buttonform\">\r\n"
                                "<INPUT TYPE=\"button\" VALUE=\"Check my answers\" onClick=\"CheckAnswer()\">\r\n"
                                "<INPUT TYPE=\"button\" VALUE=\"Cheat\" onClick=\"Cheat()\">\r\n"
                                "</FORM></CENTER>\r\n</BODY></HTML>";

/* Reads a page from left to right. */
class Cursor {
public:
    Cursor(QByteArrayView text, qsizetype pos)
        : m_text(text)
        , m_pos(pos)
    {
    }

    qsizetype pos() const { return m_pos; }
    bool atEnd() const { return m_pos >= m_text.size(); }

    // Leaves the position alone on a mismatch, which lets a caller try one piece and then another.
    // The position may equal the size but must not pass it, since sliced() requires that.
    bool skip(QByteArrayView piece)
    {
        if (!m_text.sliced(m_pos).startsWith(piece))
            return false;
        m_pos += piece.size();
        return true;
    }

    void expect(QByteArrayView piece) { FUZZ_CHECK(skip(piece)); }

    /* a decimal number without leading zeros, -1 allowed */
    qsizetype number()
    {
        const bool negative = skip("-");
        const qsizetype start = m_pos;
        qsizetype value = 0;
        // The bound on value ends the loop before an overflow: 12345678 gives 1234567 and leaves
        // the 8 unread, for a following expect() of other text to reject.
        while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9' && value < 1'000'000)
            value = value * 10 + (m_text[m_pos++] - '0');
        FUZZ_CHECK(m_pos > start);
        FUZZ_CHECK(m_text[start] != '0' || m_pos == start + 1);
        // After a minus sign only 1 may follow, so -0 and -2 fail. The -1 occurs as the array
        // bound for an empty letter list, 0 - 1.
        FUZZ_CHECK(!negative || value == 1);
        return negative ? -value : value;
    }

    /* the value of a JavaScript string literal, read from after its opening quote to its closing quote (left unread);
       it must fit on its line */
    QString stringLiteral()
    {
        QString value;
        for (;;) {
            FUZZ_CHECK(!atEnd());
            const char ch = m_text[m_pos];
            if (ch == '"')
                return value;
            FUZZ_CHECK(ch != '\r' && ch != '\n');
            ++m_pos;
            // An escaped quote is consumed here together with its backslash, so it never reaches
            // the test above that ends the literal.
            if (ch == '\\')
                appendEscape(value);
            else
                value.append(QLatin1Char(ch));
        }
    }

private:
    /* the character of the escape sequence after a backslash */
    void appendEscape(QString& value)
    {
        FUZZ_CHECK(!atEnd());
        const char ch = m_text[m_pos++];
        // Reads exactly the given count of hex digits, most significant first: 3C gives 3, then 3
        // * 16 + 12 = 60. Four digits just fill a char16_t, so a character above U+FFFF takes two
        // escapes, one per surrogate.
        const auto hex = [this](qsizetype digits) {
            FUZZ_CHECK(m_pos + digits <= m_text.size());
            char16_t code = 0;
            for (qsizetype end = m_pos + digits; m_pos < end; ++m_pos) {
                const int digit = hexDigit(m_text[m_pos]);
                FUZZ_CHECK(digit >= 0);
                code = static_cast<char16_t>(code << 4 | digit);
            }
            return code;
        };
        switch (ch) {
        case 'r':
            value.append(u'\r');
            break;
        case 'n':
            value.append(u'\n');
            break;
        case 't':
            value.append(u'\t');
            break;
        case 'x':
            value.append(QChar(hex(2)));
            break;
        case 'u':
            value.append(QChar(hex(4)));
            break;
        default:
            // a line continuation, a legacy octal escape or one of b f v 0 would need more than these checks know
            FUZZ_CHECK(ch != '\r' && ch != '\n' && (ch < '0' || ch > '9') && ch != 'b' && ch != 'f' && ch != 'v');
            value.append(QLatin1Char(ch));
        }
    }

    QByteArrayView m_text;
    qsizetype m_pos;
};

/* the text a feedback message stands for in the script */
QString scriptText(const QString& message)
{
    // The references come last and leave pure ASCII, so fromLatin1 loses nothing: an e acute
    // followed by CR LF becomes &#233; without the line break.
    return QString::fromLatin1(referenceNumericReferences(referenceTrim(referenceStripReturns(message))));
}

// Appends to numbers without clearing it, so a call for across and then one for down give one
// list. The clue is matched as a piece of known length, so closing tags inside a clue cannot throw
// the reading off.
void expectClueRows(Cursor& cursor, const ClueTable& table, std::vector<int>& numbers)
{
    for (const ClueRow& row : table) {
        if (row.number.isEmpty())
            continue;
        cursor.expect("<TR><TD>");
        const qsizetype number = cursor.number();
        FUZZ_CHECK(QString::number(number) == row.number);
        numbers.push_back(static_cast<int>(number));
        cursor.expect(". </TD>\r\n<TD>");
        cursor.expect(referenceNumericReferences(row.clue));
        cursor.expect("</TD></TR>\r\n");
    }
}
} // namespace

void checkAscii(QByteArrayView page)
{
    // Plain char may be signed, and then byte 0xE9 would be -23 and pass as below 0x80 without the
    // cast.
    FUZZ_CHECK(std::all_of(page.begin(), page.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }));
}

void checkLetterArray(QByteArrayView page, const QStringList& letters)
{
    const qsizetype start = page.indexOf("Letters = new Array(");
    FUZZ_CHECK(start >= 0);
    Cursor cursor(page, start);
    cursor.expect("Letters = new Array(");
    FUZZ_CHECK(cursor.number() == letters.size() - 1);
    cursor.expect(")\r\n");
    for (qsizetype x = 0; x < letters.size(); ++x) {
        cursor.expect("Letters[");
        FUZZ_CHECK(cursor.number() == x);
        cursor.expect("] = '");
        cursor.expect(letters[x].toLatin1());
        cursor.expect("';\r\n");
    }
    // Must follow the last letter's line directly, so a surplus Letters line fails here.
    cursor.expect("\r\nfunction CheckAnswer(){\r\n");
}

void checkScript(QByteArrayView page, const QString& incorrect, const QString& correct)
{
    const qsizetype open = page.indexOf(ScriptOpen);
    FUZZ_CHECK(open >= 0);
    const qsizetype incorrectAt = page.indexOf(IncorrectOpen, open);
    FUZZ_CHECK(incorrectAt >= 0);
    Cursor cursor(page, incorrectAt + IncorrectOpen.size());
    FUZZ_CHECK(cursor.stringLiteral() == scriptText(incorrect));
    cursor.expect(BetweenMessages);
    FUZZ_CHECK(cursor.stringLiteral() == scriptText(correct));
    cursor.expect(CorrectClose);
    // Searched from behind both messages, so the same text inside a message is not taken for the
    // page's own end.
    const qsizetype close = page.indexOf(ScriptClose, cursor.pos());
    FUZZ_CHECK(close >= 0);
    // The end must fall behind the three braces of ScriptClose, at the closing tag itself. A
    // message that ended the element sooner would give a smaller offset.
    FUZZ_CHECK(testing::browserScriptEnd(page, open + ScriptOpen.size()) == close + 3);
}

ClueTableParse parseClueTable(QByteArrayView page, const ClueTable& across, const ClueTable& down)
{
    const qsizetype body = page.indexOf(BodyOpen);
    FUZZ_CHECK(body >= 0);
    Cursor cursor(page, body + BodyOpen.size());
    ClueTableParse parse;
    cursor.expect(TableOpen);
    cursor.expect(AcrossHeader);
    expectClueRows(cursor, across, parse.numbers);
    cursor.expect(DownHeader);
    expectClueRows(cursor, down, parse.numbers);
    cursor.expect(TableClose);
    cursor.expect(Middle);
    parse.end = cursor.pos();
    return parse;
}

ParsedGrid parseGridTable(QByteArrayView page, qsizetype start)
{
    Cursor cursor(page, start);
    ParsedGrid grid;
    cursor.expect(TableOpen);
    while (cursor.skip("<TR ALIGN=RIGHT>\r\n")) {
        FUZZ_CHECK(grid.rows < LetterGrid::Size);
        int cols = 0;
        while (!cursor.skip("</TR>\r\n")) {
            FUZZ_CHECK(cols < LetterGrid::Size);
            ParsedCell cell;
            // Each grid cell takes two table cells: number and box for a word start, empty and box
            // for another letter, empty and empty for a blank. An empty first cell thus does not
            // yet tell letter from blank.
            if (cursor.skip(NumberOpen)) {
                cell.number = static_cast<int>(cursor.number());
                FUZZ_CHECK(cell.number > 0);
                cursor.expect(NumberClose);
                cursor.expect(BoxOpen);
                cell.letter = true;
            } else {
                cursor.expect(EmptyCell);
                cell.letter = cursor.skip(BoxOpen);
                if (!cell.letter)
                    cursor.expect(EmptyCell);
            }
            if (cell.letter) {
                cell.box = static_cast<int>(cursor.number());
                cursor.expect(BoxClose);
                ++grid.inputs;
            }
            grid.cells.push_back(cell);
            ++cols;
        }
        // The first row sets the width and the others must match it, which lets callers find a
        // cell at r * cols + c.
        FUZZ_CHECK(grid.rows == 0 || cols == grid.cols);
        grid.cols = cols;
        ++grid.rows;
    }
    cursor.expect(TableClose);
    cursor.expect(Tail);
    FUZZ_CHECK(cursor.atEnd());
    return grid;
}

} // namespace velmora::fuzz
