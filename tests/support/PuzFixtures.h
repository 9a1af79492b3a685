#pragma once

#include "core/formats/puz/PuzLayout.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/Puzzle.h"
#include "support/Puzzles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The puzzles of the .puz tests (tests/core/formats/puz/test_puzwriter.cpp and the browser test's export_puz).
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
   clues in mark-up. tests/core/formats/puz/data/cat.puz is its file. */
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
   the title is set. tests/core/formats/puz/data/sparse.puz is its file. */
inline Puzzle sparsePuzzle()
{
    return puzzleOf({{}, {}, {}, u"..HOTEL"_s, u"..A...A"_s, u"..TIMED"_s, u"..S"_s}, {u"Inn"_s, u"Clocked"_s},
        {u"Caps"_s}, {u"Sparse"_s, {}, {}, {}});
}

/* the puzzle as a .puz file of it opens: the used area of its grid (FindGridSize) as a blocked grid, every cell
   without a letter a block, its rebus squares and its diagramless mark kept, void cells making up a side under
   MinimumSize, with the symmetry its blocks keep; its tables and properties as they are */
inline Puzzle asOpened(const Puzzle& puzzle)
{
    const GridSize size = FindGridSize(puzzle.grid);
    QStringList picture;
    for (int row = size.TopRow; row <= size.BottomRow; ++row) {
        QString line;
        for (int col = size.LeftCol; col <= size.RightCol; ++col) {
            const QString cell = puzzle.grid.cell(col, row);
            line += puzzle.grid.isRebus(col, row) ? u'[' + cell + u']' : cell.isEmpty() ? u"#"_s : cell;
        }
        picture.append(line.leftJustified(LetterGrid::MinimumSize, u'_'));
    }
    while (picture.size() < LetterGrid::MinimumSize)
        picture.append(QString(picture.value(0).size(), u'_'));
    Puzzle opened = puzzle;
    opened.grid = LetterGrid::fromPicture(picture);
    opened.grid.setDiagramless(puzzle.grid.isDiagramless());
    opened.symmetry = symmetryOfBlocks(opened.grid);
    return opened;
}

/* the blocked grid drawn by the picture (see LetterGrid::fromPicture) as an opened .puz file holds it, with its
   tables as GenerateClues fills them (no clues), the properties and the symmetry */
inline Puzzle blockedOf(
    const QStringList& picture, const PuzzleProperties& properties = {}, Symmetry symmetry = Symmetry::Rotational)
{
    Puzzle puzzle;
    puzzle.grid = LetterGrid::fromPicture(picture);
    puzzle.properties = properties;
    puzzle.symmetry = symmetry;
    StoredClues none;
    GenerateClues(puzzle.grid, puzzle.across, puzzle.down, none);
    return puzzle;
}

/* the 3 x 3 puzzle as cat.puz holds it: plain clues, "&" escaped */
inline Puzzle catAsRead()
{
    return asOpened(puzzleOf({u"CAT"_s, u"A.O"_s, u"BOW"_s}, {u"Feline pet"_s, u"Archer\u2019s weapon"_s},
        {u"Taxi &amp; co"_s, u"Pull along"_s},
        {u"Tiny Cat"_s, u"Ann Setter"_s, u"\u00a9 2024 Ann Setter"_s, QString()}));
}

/* a version 1.3 .puz file of a width x height solution ("." a block), without texts or clues, in the solution state
   given, with every checksum right: a file another program could write, of a size Velmora may not hold */
inline QByteArray puzOf(int width, int height, const QByteArray& solution, std::uint16_t state = 0)
{
    QByteArray grid = solution;
    for (char& cell : grid)
        cell = cell == '.' ? '.' : '-';
    const puz::Strings strings;
    QByteArray info;
    info.append(static_cast<char>(width)).append(static_cast<char>(height));
    puz::appendUint16(info, 0); // no clues
    puz::appendUint16(info, puz::NormalType);
    puz::appendUint16(info, state);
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

/* the same of the solution drawn by rows ("#" a block, every row as wide as the first) */
inline QByteArray puzOf(const QStringList& rows, std::uint16_t state = 0)
{
    const QByteArray solution = rows.join(QString()).replace(u'#', u'.').toLatin1();
    return puzOf(rows.isEmpty() ? 0 : int(rows[0].size()), int(rows.size()), solution, state);
}

/* a width x height puzzle whose cells are all the letter */
inline QByteArray puzOfSize(int width, int height, char letter = 'A')
{
    return puzOf(width, height, QByteArray(qsizetype(width) * height, letter));
}

/* the puzzle as text, to show what differs when a comparison fails */
inline QString describePuzzle(const Puzzle& puzzle)
{
    QStringList lines = puzzle.grid.picture();
    lines << (puzzle.grid.isBlocked() ? u"blocked, symmetry "_s + symmetryName(puzzle.symmetry) : u"free-form"_s);
    if (puzzle.grid.isDiagramless())
        lines << u"diagramless"_s;
    for (const auto& [name, table] : {std::pair {u"A"_s, &puzzle.across}, std::pair {u"D"_s, &puzzle.down}}) {
        for (const ClueRow& row : *table)
            lines << row.number + name + u' ' + row.word + u": "_s + row.clue;
    }
    const PuzzleProperties& p = puzzle.properties;
    lines << p.title << p.author << p.copyright << p.notes;
    return lines.join(u'\n');
}

/* typicalGrid() with a clue for every word, text across Windows-1252 (quotes, dashes, the euro sign, accents),
   mark-up, and notes of two lines. tests/core/formats/puz/data/typical.puz is its file. */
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
