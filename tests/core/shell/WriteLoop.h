#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/shell/Messages.h"
#include "core/webexport/WebExport.h"

// The two versions write_loop alternates between: different texts of different lengths, so that a file cut
// short or mixed from both is told from either.

inline velmora::Messages writeLoopMessages(int version)
{
    const QString text = version == 0 ? QStringLiteral("First version of the message. ")
                                      : QStringLiteral("The second, longer version of the message; ");
    return {text.repeated(20 + version * 40), text.repeated(3), text};
}

inline velmora::ExportInput writeLoopPuzzle(int version)
{
    velmora::ExportInput input;
    input.grid = velmora::LetterGrid::fromRows(version == 0 ? QStringList{QStringLiteral("CAT"), QStringLiteral("O"),
                                                                  QStringLiteral("W")}
                                                            : QStringList{QStringLiteral("HORSE.DOG"),
                                                                  QStringLiteral("E....MOON"),
                                                                  QStringLiteral("N......WET")});
    velmora::StoredClues none;
    velmora::GenerateClues(input.grid, input.across, input.down, none);
    for (velmora::ClueTable* table : {&input.across, &input.down}) {
        for (velmora::ClueRow& row : *table)
            row.clue = QStringLiteral("A clue for %1, version %2").arg(row.word).arg(version).repeated(version + 1);
    }
    input.messages = writeLoopMessages(version);
    return input;
}
