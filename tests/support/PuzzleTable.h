#pragma once

#include "core/puzzle/Puzzle.h"
#include "support/Puzzles.h"

#include <QList>
#include <QString>

// The puzzles the file tests save and read back, and that other makers' readers read: grids of every shape Velmora
// can hold, with clues and properties that need care in a file.
namespace velmora::testing {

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
        rows.append(QStringLiteral(".........") + QChar(u'A' + row));
    rows.append(QStringLiteral("KLMNOPQRSJ"));
    return LetterGrid::fromRows(rows);
}

inline QList<NamedPuzzle> filePuzzles()
{
    const QStringList awkward {QStringLiteral("Say \"cheese\""), QStringLiteral("C:\\path\\to"),
        QStringLiteral("<i>Hamlet</i> &amp; co"), QStringLiteral("Caf\u00e9 cr\u00e8me \u2013 \u4e2d\u6587 \U0001F600"),
        QStringLiteral("Two\r\nlines"), QString(), QStringLiteral("  spaces around  ")};
    const QStringList numbered {QStringLiteral("First clue"), QStringLiteral("Second clue"), QStringLiteral("Third")};
    return {
        {QStringLiteral("empty"), Puzzle()},
        {QStringLiteral("one-word"), filePuzzle(LetterGrid::fromRows({QStringLiteral("CAT")}), {QStringLiteral("Feline pet")})},
        {QStringLiteral("crowded"), filePuzzle(thirtyAcrossWords(), numbered)},
        {QStringLiteral("full"), filePuzzle(fullGrid(), numbered)},
        {QStringLiteral("edges"), filePuzzle(edgeGrid(), {QStringLiteral("Right edge"), QStringLiteral("Bottom edge")})},
        {QStringLiteral("awkward"),
            filePuzzle(typicalGrid(), awkward,
                {QStringLiteral("Tom & Jerry's <best>"), QStringLiteral("Ren\u00e9e \"R\" O'Hara"),
                    QStringLiteral("\u00a9 2026 Room 12"), QStringLiteral("For class 4B.\nPrint on A4.")})},
    };
}

} // namespace velmora::testing
