/*
 * Turns a puzzle into the text of an .xd file and writes it to disk. A puzzle with bars or
 * unfilled squares is turned away first; the rest is taken from the exported copy and its area,
 * not from the puzzle passed in. The grid is built before the headers, because the Rebus header
 * lists the keys given out while its rows are written. One kind of special square is chosen for
 * the whole file and decides the case of letters, the kind of rebus key and the Special header.
 */
#include "core/formats/xd/XdWriter.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/formats/ExportedWords.h"

#include <QCoreApplication>

#include <map>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* the cells of the area that are circled or shaded, whichever the file marks as special */
CellMark specialMark(const Puzzle& puzzle)
{
    // Circles win over shading, but a circle on a block or void does not count, since lower case
    // can show a mark on a letter square alone.
    for (const QPoint& cell : puzzle.styles.cellsWith(CellMark::Circle)) {
        if (puzzle.grid.isWordCell(cell.x(), cell.y()))
            return CellMark::Circle;
    }
    return puzzle.styles.any(CellMark::Shade) ? CellMark::Shade : CellMark::Circle;
}

/* a header's value on one line */
QString oneLine(QString text)
{
    // The pair goes first, so that a Windows line break becomes one space and not two.
    return text.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ').trimmed();
}

/* the clue's mark-up in the format's own: {/italic/}, {*bold*}, {_underline_}, {-strike-}, {~sub~}, {^super^} */
QString xdClue(const QString& markup)
{
    static const std::map<QString, QChar> marks {
        {u"i"_s, u'/'}, {u"b"_s, u'*'}, {u"u"_s, u'_'}, {u"s"_s, u'-'}, {u"sub"_s, u'~'}, {u"sup"_s, u'^'}};
    QString text;
    // A tag missing from marks is dropped while the text inside it stays: bold "Hi" gives {*Hi*},
    // and "Hi" in an unknown tag gives Hi.
    for (const MarkupPiece& piece : markupPieces(markup)) {
        const auto mark = marks.find(piece.text);
        switch (piece.kind) {
        case MarkupPiece::Text:
            text += QString(piece.text).replace(u'\n', u' ').replace(u'\r', u' ').replace(u'\t', u' ');
            break;
        case MarkupPiece::Open:
            if (mark != marks.end())
                text += u'{' + QString(mark->second);
            break;
        case MarkupPiece::Close:
            if (mark != marks.end())
                text += QString(mark->second) + u'}';
            break;
        case MarkupPiece::Break:
            text += u'\\';
            break;
        }
    }
    return text.trimmed();
}

/* The keys of the rebus squares: each string of letters once. */
class RebusKeys {
public:
    /* the key of a rebus square's letters; special squares take a lower-case letter that no special square of one
       letter shows, others a digit, then a symbol */
    QString keyOf(const QString& letters, bool special, const QString& usedLetters)
    {
        // The same letters may stand in a special and in a plain square, and these need different
        // keys, so each kind has its own map.
        std::map<QString, QString>& keys = special ? m_special : m_plain;
        if (const auto found = keys.find(letters); found != keys.end())
            return found->second;
        QString key;
        if (special) {
            // The first free letter is taken: with "ab" in usedLetters and "c" given to an earlier
            // square, the key is "d".
            for (char16_t c = u'a'; c <= u'z' && key.isEmpty(); ++c) {
                if (!usedLetters.contains(QChar(c)) && !m_taken.contains(QChar(c)))
                    key = QChar(c);
            }
        }
        // Reached by plain squares, and by special ones once a to z are used up. Both draw on one
        // counter, so no symbol is given twice: n = 0 gives 1, n = 8 gives 9, n = 9 gives 0 and n
        // = 10 gives U+2460.
        if (key.isEmpty()) {
            // 1 to 9 and 0, then the circled numbers and letters (U+2460 on), never a character of the grid's own
            const int n = m_next++;
            key = n < 10 ? QString(QChar(u'0' + (n + 1) % 10)) : QString(QChar(char16_t(0x2460 + n - 10)));
        }
        m_taken += key;
        keys[letters] = key;
        // Entries stand in the order the squares are first met, as in "1=ABC a=DEF".
        m_header.append(key + u'=' + letters);
        return key;
    }
    // Complete only after keyOf has been called for each rebus square.
    QString header() const { return m_header.join(u' '); }

private:
    std::map<QString, QString> m_plain;
    std::map<QString, QString> m_special;
    QString m_taken;
    QStringList m_header;
    int m_next = 0;
};
} // namespace

FormatHolds xdHolds(const Puzzle& puzzle)
{
    FormatHolds holds;
    holds.circles = true;
    // True just when shading is what the file will mark; with circles on letter squares the
    // shading is lost.
    holds.shading = specialMark(puzzle) == CellMark::Shade;
    return holds;
}

QString xdRefusal(const Puzzle& puzzle)
{
    const int bars = puzzle.grid.barCount();
    if (bars == 0)
        return {};
    return QCoreApplication::translate("XdWriter",
        "An .xd file cannot hold the bars between squares, and this puzzle has %1, so nothing was exported. Save it "
        "as an .ipuz or .jpz file, which keep them.")
        .arg(bars == 1 ? QCoreApplication::translate("XdWriter", "1 bar")
                       : QCoreApplication::translate("XdWriter", "%1 bars").arg(bars));
}

QByteArray xdBytes(const Puzzle& puzzle)
{
    // Checked before any other work, so that a barred puzzle gives this reason even when its grid
    // is unfinished too.
    if (const QString refusal = xdRefusal(puzzle); !refusal.isEmpty())
        throw Error(refusal.chopped(1)); // without its full stop, as errors are kept
    const ExportedPuzzle exported = exportedPuzzle(puzzle, false);
    const Puzzle& saved = exported.puzzle;
    const LetterGrid& grid = saved.grid;
    const CellRect& area = exported.area;
    // Past this point no white square is left, so the rows below hold blocks, voids, letters and
    // rebus keys.
    if (grid.whiteSquareCount() > 0)
        throw Error(unfinishedGridReason(grid).chopped(1));
    const CellMark special = specialMark(saved);
    const auto isSpecial
        = [&](int col, int row) { return grid.isWordCell(col, row) && saved.styles.has(col, row, special); };
    // the letters of the special squares of one letter, which a special rebus square's key may not be
    QString usedLetters;
    // This pass must come before any key is given out. A circled A in the last row is written "a",
    // and a special rebus square in the first row would otherwise have taken "a" as its key
    // already.
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int col = area.left; col <= area.right; ++col) {
            if (isSpecial(col, row) && !grid.isRebus(col, row))
                usedLetters += grid.letterAt(col, row).toLower();
        }
    }
    RebusKeys keys;
    QStringList lines;
    for (int row = area.top; row <= area.bottom; ++row) {
        QString line;
        for (int col = area.left; col <= area.right; ++col) {
            if (!grid.isWordCell(col, row))
                line += grid.isBlocked() && grid.kindAt(col, row) == CellKind::Void ? u'_' : u'#';
            else if (grid.isRebus(col, row))
                line += keys.keyOf(grid.cell(col, row), isSpecial(col, row), usedLetters);
            else
                line += isSpecial(col, row) ? grid.letterAt(col, row).toLower() : grid.letterAt(col, row);
        }
        lines.append(line);
    }

    QStringList file;
    const std::pair<QString, QString> headers[]
        = {{u"Title"_s, saved.properties.title}, {u"Author"_s, saved.properties.author},
            {u"Copyright"_s, saved.properties.copyright}, {u"Rebus"_s, keys.header()},
            {u"Special"_s,
                saved.styles.any(special) ? (special == CellMark::Shade ? u"shaded"_s : u"circle"_s) : QString()}};
    // Empty values are skipped, so a puzzle without rebus squares gets no Rebus line.
    for (const auto& [key, value] : headers) {
        if (!oneLine(value).isEmpty())
            file.append(key + u": "_s + oneLine(value));
    }
    // An entry that is itself a line break gets another from the join on each side, which makes
    // the two blank lines that part sections.
    file.append(u"\n"_s);
    file.append(lines);
    file.append(u"\n"_s);
    for (const std::vector<ExportedWord>* words : {&exported.across, &exported.down}) {
        const QChar group = words == &exported.across ? u'A' : u'D';
        for (const ExportedWord& word : *words) {
            const QString answer = slotEntries(grid, word.slot).join(QString());
            // Clue and answer go in through one call, so that a "%4" in the clue's own text is not
            // taken for the answer's place.
            file.append(u"%1%2. %3 ~ %4"_s.arg(group).arg(word.slot.number).arg(xdClue(word.clue), answer));
        }
        // An empty entry makes one blank line, which parts the groups without ending the clue
        // section.
        if (group == u'A')
            file.append(QString());
    }
    if (!saved.properties.notes.trimmed().isEmpty()) {
        file.append(u"\n"_s);
        file.append(saved.properties.notes.trimmed());
    }
    return (file.join(u'\n') + u'\n').toUtf8();
}

void writeXdFile(const QString& path, const Puzzle& puzzle)
{
    // The bytes are complete before the file is touched, so a puzzle that is refused leaves an
    // existing file as it was.
    writeFileWhole(path, {xdBytes(puzzle)});
}

} // namespace velmora
