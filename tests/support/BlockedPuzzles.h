#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/puzzle/Puzzle.h"

#include <QList>
#include <QString>
#include <QStringList>

// Blocked puzzles of the sizes authors make (5 x 5, 15 x 15, 21 x 21): their blocks drawn as pictures ("#" a block,
// "." a white cell), every white cell filled with a letter, every word given a clue that names it.
namespace velmora::testing {

using namespace Qt::StringLiterals;

/* a 5 x 5 with a block in each corner and one in the middle */
inline QStringList blocks5()
{
    return {u"#...#"_s, u"....."_s, u"..#.."_s, u"....."_s, u"#...#"_s};
}

/* a 15 x 15 whose blocks keep a half turn */
inline QStringList blocks15()
{
    return {u"....#.....#...."_s, u"....#.....#...."_s, u"..............."_s, u"...#...#...#..."_s,
        u"###....#......."_s, u"......#....#..."_s, u"....#....#....#"_s, u"...#.......#..."_s, u"#....#....#...."_s,
        u"...#....#......"_s, u".......#....###"_s, u"...#...#...#..."_s, u"..............."_s, u"....#.....#...."_s,
        u"....#.....#...."_s};
}

/* a 21 x 21 of long and short words (61 across, 61 down): a block after every third cell of rows 1, 5, 9, ... and
   before every third of rows 3, 7, 11, ...; a half turn keeps it */
inline QStringList blocks21()
{
    QStringList rows;
    for (int row = 0; row < 21; ++row) {
        QString line;
        for (int col = 0; col < 21; ++col)
            line += (row % 4 == 1 && col % 4 == 3) || (row % 4 == 3 && col % 4 == 1) ? u'#' : u'.';
        rows.append(line);
    }
    return rows;
}

/* the blocks with a letter in every white cell, the letters running through the alphabet in reading order */
inline QStringList filled(const QStringList& blocks)
{
    QStringList rows = blocks;
    int next = 0;
    for (QString& row : rows) {
        for (QChar& cell : row) {
            if (cell != u'#')
                cell = QChar(u'A' + (next++ * 7) % 26);
        }
    }
    return rows;
}

/* the blocked puzzle of the picture with the symmetry, every word's clue "<word>, going <across|down>" in lower
   case, the given properties */
inline Puzzle blockedPuzzle(
    const QStringList& picture, Symmetry symmetry = Symmetry::Rotational, const PuzzleProperties& properties = {})
{
    Puzzle puzzle;
    puzzle.grid = LetterGrid::fromPicture(picture);
    puzzle.symmetry = symmetry;
    puzzle.properties = properties;
    StoredClues none;
    GenerateClues(puzzle.grid, puzzle.across, puzzle.down, none);
    for (ClueTable* table : {&puzzle.across, &puzzle.down}) {
        for (ClueRow& row : *table)
            row.clue = u"%1, going %2"_s.arg(row.word.toLower(), table == &puzzle.across ? u"across"_s : u"down"_s);
    }
    return puzzle;
}

struct NamedBlocked {
    QString name;
    Puzzle puzzle;
};

/* the three sizes, filled, with properties */
inline QList<NamedBlocked> blockedPuzzles()
{
    return {
        {u"blocked-5"_s, blockedPuzzle(filled(blocks5()), Symmetry::Rotational, {u"Five"_s, u"Ann Setter"_s, {}, {}})},
        {u"blocked-15"_s,
            blockedPuzzle(filled(blocks15()), Symmetry::Rotational,
                {u"Fifteen & more"_s, u"Zo\u00eb Setter"_s, u"\u00a9 2026 Z. Setter"_s, u"A daily size"_s})},
        {u"blocked-21"_s, blockedPuzzle(filled(blocks21()), Symmetry::Rotational, {u"Sunday"_s, {}, {}, {}})},
    };
}

} // namespace velmora::testing
