/*
 * Turns cells of a grid into text and puts pasted text back into a grid. Copying joins what
 * cellCharacters gives for each cell. Pasting parses the text into PastedCell values, pairs them
 * with target cells, writes them, and last carries changed kinds over to their symmetric partners.
 * The functions that edit work on a copy and return it, so the caller's grid stays as it was.
 */
#include "core/puzzle/GridText.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
QString cellCharacters(const LetterGrid& grid, int col, int row)
{
    if (grid.kindAt(col, row) != CellKind::Open)
        return u"."_s;
    if (grid.isRebus(col, row))
        return u'[' + grid.cell(col, row) + u']';
    const QChar letter = grid.letterAt(col, row);
    // The space keeps the cell's place in the line; without it the letters after an empty cell
    // would move one cell back when pasted.
    return letter.isNull() ? u" "_s : QString(letter);
}

bool isAsciiLetter(QChar ch)
{
    // Compared by range because QChar::isLetter would also take letters such as "É", which here
    // make an empty cell.
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

/* One cell of pasted text. */
enum class Pasted { Empty, Block, Letters };
struct PastedCell {
    Pasted kind = Pasted::Empty;
    QString letters; // upper case
};

/* a cell of one character, or a rebus square's letters in brackets */
PastedCell pastedCell(QStringView field)
{
    // "[]" is too short for a rebus square and falls through to the size test below, which makes
    // it empty.
    if (field.size() > 2 && field.front() == u'[' && field.back() == u']') {
        const QStringView letters = field.mid(1, field.size() - 2);
        // One other character spoils the whole square: "[A1]" gives an empty cell, not "A".
        if (std::all_of(letters.begin(), letters.end(), isAsciiLetter))
            return {Pasted::Letters, letters.toString().toUpper()};
        return {};
    }
    // Reached by tabbed fields: a blank one, or one of several characters without brackets such as
    // "AB", is an empty cell.
    if (field.size() != 1)
        return {};
    const QChar ch = field[0];
    if (ch == u'.' || ch == u'#')
        return {Pasted::Block, {}};
    if (isAsciiLetter(ch))
        return {Pasted::Letters, QString(ch.toUpper())};
    return {};
}

/* the cells of a line without tabs: one a character, a rebus square's "[...]" one */
QList<PastedCell> lineCells(const QString& line)
{
    QList<PastedCell> cells;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // In "A[ONE]B" the bracket at 1 closes at 5, so length is 5 and the loop goes on at 6 with
        // "B": three cells. A bracket that is never closed, or closed at once, counts as a single
        // character.
        const qsizetype close = line[i] == u'[' ? line.indexOf(u']', i + 1) : -1;
        const qsizetype length = close > i + 1 ? close - i + 1 : 1;
        cells.append(pastedCell(QStringView(line).mid(i, length)));
        i += length - 1;
    }
    return cells;
}

/* the text's lines, each as its cells; a last empty line (the break after the last row) is none */
QList<QList<PastedCell>> pastedLines(const QString& text)
{
    // "\r\n" has to come before "\r" in the pattern, or a Windows line break would count as two
    // and add an empty row.
    QStringList lines = text.split(QRegularExpression(u"\r\n|\n|\r"_s));
    // Only one empty line goes, so "CAT\n" still counts as one line and can follow a word. Empty
    // text leaves no lines, and the paste then changes nothing.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<QList<PastedCell>> result;
    for (const QString& line : std::as_const(lines)) {
        QList<PastedCell> cells;
        if (line.contains(u'\t')) {
            for (const QString& field : line.split(u'\t'))
                cells.append(pastedCell(field.trimmed()));
        } else {
            cells = lineCells(line);
        }
        result.append(cells);
    }
    return result;
}
} // namespace

QString cellsText(const LetterGrid& grid, const CellRect& cells)
{
    QStringList rows;
    for (int row = cells.top; row <= cells.bottom; ++row) {
        QString line;
        for (int col = cells.left; col <= cells.right; ++col)
            line.append(cellCharacters(grid, col, row));
        rows.append(line);
    }
    return rows.join(u'\n');
}

QString slotText(const LetterGrid& grid, const Slot& word)
{
    QString line;
    for (int i = 0; i < word.length; ++i)
        line.append(cellCharacters(grid, word.colAt(i), word.rowAt(i)));
    return line;
}

LetterGrid withoutLetters(const LetterGrid& grid, const CellRect& cells)
{
    LetterGrid result = grid;
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int col = cells.left; col <= cells.right; ++col)
            result.setCell(col, row, QString());
    }
    return result;
}

LetterGrid withoutLetters(const LetterGrid& grid, const Slot& word)
{
    LetterGrid result = grid;
    for (int i = 0; i < word.length; ++i)
        result.setCell(word.colAt(i), word.rowAt(i), QString());
    return result;
}

LetterGrid pastedGrid(const LetterGrid& grid, Symmetry symmetry, const QString& text, const PastePlace& place)
{
    const QList<QList<PastedCell>> lines = pastedLines(text);
    // each cell the text reaches, with what goes there
    std::vector<std::pair<QPoint, PastedCell>> targets;
    if (lines.size() == 1 && place.word) {
        const Slot& word = *place.word;
        // A negative index, for a place outside the word, becomes the word's first cell.
        const int from = std::max(0, word.indexOf(place.at.x(), place.at.y()));
        // With a word of 5 cells and from at 3, "CAT" places "C" and "A" and drops "T".
        for (int i = 0; i < lines[0].size() && from + i < word.length; ++i)
            targets.emplace_back(QPoint(word.colAt(from + i), word.rowAt(from + i)), lines[0][i]);
    } else if (lines.size() == 1) {
        const QPoint step = place.direction == Direction::Across ? QPoint(1, 0) : QPoint(0, 1);
        for (int i = 0; i < lines[0].size(); ++i) {
            const QPoint cell = place.at + step * i;
            if (grid.contains(cell.x(), cell.y()))
                targets.emplace_back(cell, lines[0][i]);
        }
    } else {
        for (int r = 0; r < lines.size(); ++r) {
            // Lines may differ in length; cells to the right of a short line are not touched.
            for (int c = 0; c < lines[r].size(); ++c) {
                const QPoint cell = place.at + QPoint(c, r);
                if (grid.contains(cell.x(), cell.y()))
                    targets.emplace_back(cell, lines[r][c]);
            }
        }
    }

    LetterGrid result = grid;
    std::set<std::pair<int, int>> reached;
    std::vector<QPoint> changedKinds;
    for (const auto& [cell, pasted] : targets) {
        // Noted before the test for void, so this holds the position of each target, changed or
        // not.
        reached.insert({cell.x(), cell.y()});
        const CellKind was = grid.kindAt(cell.x(), cell.y());
        if (was == CellKind::Void)
            continue;
        const bool block = grid.isBlocked() && pasted.kind == Pasted::Block;
        const CellKind becomes = block ? CellKind::Block : CellKind::Open;
        // Only real changes are noted: a "." over a block that already stands there leaves its
        // partners alone.
        if (becomes != was) {
            result.setKindAt(cell.x(), cell.y(), becomes);
            changedKinds.push_back(cell);
        }
        // a free-form grid holds one letter a square: of a rebus square's, the first
        const QString letters = pasted.kind != Pasted::Letters ? QString()
            : grid.isBlocked()                                 ? pasted.letters
                                                               : pasted.letters.left(1);
        // The kind is set above first, so a block that the paste opens is open by the time its
        // letter arrives.
        if (becomes == CellKind::Open)
            result.setCell(cell.x(), cell.y(), letters);
    }
    // Runs once all targets are written. Cells in reached are skipped, or mirroring one pasted
    // block could overwrite what the text itself put at its partner.
    for (const QPoint& cell : changedKinds) {
        const CellKind becomes = result.kindAt(cell.x(), cell.y());
        for (const QPoint& partner : symmetricCells(symmetry, grid.width(), grid.height(), cell)) {
            if (!reached.count({partner.x(), partner.y()}) && result.kindAt(partner.x(), partner.y()) != CellKind::Void)
                result.setKindAt(partner.x(), partner.y(), becomes);
        }
    }
    return result;
}

} // namespace velmora
