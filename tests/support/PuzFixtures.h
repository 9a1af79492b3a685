#pragma once

#include "core/puzzle/PuzFormat.h"
#include "core/puzzle/Puzzle.h"
#include "support/Puzzles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The puzzles of the .puz tests (tests/core/puzzle/test_puzfile.cpp and the browser test's export_puz).
namespace velmora::testing {

using namespace Qt::StringLiterals;

/* the grid drawn by rows with its tables as "Add Clues" fills them, clue i of each direction's list on row i */
inline Puzzle puzzleOf(const QStringList& rows, const QStringList& acrossClues, const QStringList& downClues,
    const PuzzleProperties& properties)
{
    const ExportInput input = puzzle(rows, acrossClues, downClues);
    return {input.grid, input.across, input.down, properties};
}

/* CAT / A.O / BOW, its top left corner at (col, row): 1 Across CAT, 3 Across BOW, 1 Down CAB, 2 Down TOW, the
   clues in mark-up. tests/core/puzzle/data/cat.puz is its file. */
inline Puzzle catPuzzle(int col = 0, int row = 0)
{
    QStringList rows(row, QString());
    const QString indent(col, u'.');
    for (const QString& line : {u"CAT"_s, u"A.O"_s, u"BOW"_s})
        rows.append(indent + line);
    return puzzleOf(rows, {u"Feline <i>pet</i>"_s, u"Archer&rsquo;s weapon"_s},
        {u"Taxi &amp; co"_s, u"Pull <b class=\"x>y\">along</b>"_s},
        {u"Tiny Cat"_s, u"Ann Setter"_s, u"\u00a9 2024 Ann Setter"_s, QString()});
}

/* HOTEL, TIMED across and HATS, LAD down in a 5 x 4 box at column 2, row 3; 2 Down (LAD) has no clue and only
   the title is set. tests/core/puzzle/data/sparse.puz is its file. */
inline Puzzle sparsePuzzle()
{
    return puzzleOf({{}, {}, {}, u"..HOTEL"_s, u"..A...A"_s, u"..TIMED"_s, u"..S"_s}, {u"Inn"_s, u"Clocked"_s},
        {u"Caps"_s}, {u"Sparse"_s, {}, {}, {}});
}

/* the 3 x 3 puzzle as cat.puz holds it: plain clues, "&" escaped */
inline Puzzle catAsRead()
{
    return puzzleOf({u"CAT"_s, u"A.O"_s, u"BOW"_s}, {u"Feline pet"_s, u"Archer\u2019s weapon"_s},
        {u"Taxi &amp; co"_s, u"Pull along"_s},
        {u"Tiny Cat"_s, u"Ann Setter"_s, u"\u00a9 2024 Ann Setter"_s, QString()});
}

/* a version 1.3 .puz file of a width x height puzzle whose cells are all letter, without texts or clues, with
   every checksum right: a file another program could write, of a size Velmora may not hold */
inline QByteArray puzOfSize(int width, int height, char letter = 'A')
{
    const QByteArray solution(qsizetype(width) * height, letter);
    const QByteArray grid(solution.size(), '-');
    const puz::Strings strings;
    QByteArray info;
    info.append(static_cast<char>(width)).append(static_cast<char>(height));
    puz::appendUint16(info, 0); // no clues
    puz::appendUint16(info, puz::NormalType);
    puz::appendUint16(info, 0);
    const puz::Checksums sums = puz::checksumsOf(info, solution, grid, strings, true);
    QByteArray file;
    puz::appendUint16(file, sums.file);
    file.append(puz::Magic);
    puz::appendUint16(file, sums.header);
    file.append(puz::maskedChecksums(sums));
    file.append("1.3", 4);
    file.append(puz::InfoAt - file.size(), '\0');
    file.append(info).append(solution).append(grid);
    return file.append(QByteArray(4, '\0')); // title, author, copyright, notes
}

/* the puzzle as text, to show what differs when a comparison fails */
inline QString describePuzzle(const Puzzle& puzzle)
{
    QStringList lines;
    for (int row = 0; row < LetterGrid::Size; ++row) {
        QString line;
        for (int col = 0; col < LetterGrid::Size; ++col)
            line += puzzle.grid.isLetter(col, row) ? puzzle.grid.cell(col, row) : u"."_s;
        lines << line;
    }
    for (const auto& [name, table] : {std::pair {u"A"_s, &puzzle.across}, std::pair {u"D"_s, &puzzle.down}}) {
        for (const ClueRow& row : *table)
            lines << row.number + name + u' ' + row.word + u": "_s + row.clue;
    }
    const PuzzleProperties& p = puzzle.properties;
    lines << p.title << p.author << p.copyright << p.notes;
    return lines.join(u'\n');
}

/* typicalGrid() with a clue for every word, text across Windows-1252 (quotes, dashes, the euro sign, accents),
   mark-up, and notes of two lines. tests/core/puzzle/data/typical.puz is its file. */
inline Puzzle typicalPuzzle()
{
    Puzzle puzzle = puzzleOf({}, {}, {},
        {u"\u201cTypical\u201d \u2013 a crossword"_s, u"Zo\u00eb Setter"_s, u"\u00a9 2025 \u20ac Setter"_s,
            u"First line\r\nSecond line: \u00bd \u00e9t\u00e9"_s});
    puzzle.grid = typicalGrid();
    StoredClues none;
    GenerateClues(puzzle.grid, puzzle.across, puzzle.down, none);
    for (ClueTable* table : {&puzzle.across, &puzzle.down}) {
        for (ClueRow& row : *table)
            row.clue = u"<i>%1</i> &ndash; it&#8217;s %2 &amp; \u00e7a, \u2026"_s.arg(row.word.toLower(), row.number);
    }
    return puzzle;
}

} // namespace velmora::testing
