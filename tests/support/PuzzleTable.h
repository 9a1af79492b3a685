#pragma once

#include "core/puzzle/Puzzle.h"
#include "support/Puzzles.h"

#include <QList>
#include <QString>

// The puzzles the file tests save and read back, and that other makers' readers read: grids of every shape Velmora
// can hold, with clues and properties that need care in a file.
namespace velmora::testing {

using namespace Qt::StringLiterals;

struct NamedPuzzle {
    QString name;
    Puzzle puzzle;
};

/* the puzzle of grid with its clues, every word (across, then down) given the next clue of the list in turn */
inline Puzzle filePuzzle(const LetterGrid& grid, const QStringList& clues, const PuzzleProperties& properties = {})
{
    ExportInput input = puzzle({}, {}, {});
    input.grid = grid;
    StoredClues none;
    GenerateClues(input.grid, input.across, input.down, none);
    qsizetype next = 0;
    for (ClueTable* table : {&input.across, &input.down}) {
        for (ClueRow& row : *table)
            row.clue = clues.isEmpty() ? QString() : clues[next++ % clues.size()];
    }
    return {input.grid, input.across, input.down, properties};
}

/* letters down the right edge and along the bottom edge */
inline LetterGrid edgeGrid()
{
    QStringList rows;
    for (int row = 0; row < LetterGrid::Size - 1; ++row)
        rows.append(u"........."_s + QChar(u'A' + row));
    rows.append(u"KLMNOPQRSJ"_s);
    return LetterGrid::fromRows(rows);
}

inline QList<NamedPuzzle> filePuzzles()
{
    const QStringList awkward {u"Say \"cheese\""_s, u"C:\\path\\to"_s, u"<i>Hamlet</i> &amp; co"_s,
        u"Caf\u00e9 cr\u00e8me \u2013 \u4e2d\u6587 \U0001F600"_s, u"Two\r\nlines"_s, QString(), u"  spaces around  "_s};
    const QStringList numbered {u"First clue"_s, u"Second clue"_s, u"Third"_s};
    return {
        {u"empty"_s, Puzzle()},
        {u"one-word"_s, filePuzzle(LetterGrid::fromRows({u"CAT"_s}), {u"Feline pet"_s})},
        {u"crowded"_s, filePuzzle(thirtyAcrossWords(), numbered)},
        {u"full"_s, filePuzzle(fullGrid(), numbered)},
        {u"edges"_s, filePuzzle(edgeGrid(), {u"Right edge"_s, u"Bottom edge"_s})},
        {u"awkward"_s,
            filePuzzle(typicalGrid(), awkward,
                {u"Tom & Jerry's <best>"_s, u"Ren\u00e9e \"R\" O'Hara"_s, u"\u00a9 2026 Room 12"_s,
                    u"For class 4B.\nPrint on A4."_s, {}, {.check = false, .timer = false}})},
    };
}

} // namespace velmora::testing
