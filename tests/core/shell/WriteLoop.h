#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/shell/Messages.h"
#include "core/webexport/WebExport.h"

using namespace Qt::StringLiterals;

// The two versions write_loop alternates between: different texts of different lengths, so that a file cut
// short or mixed from both is told from either.

inline velmora::Messages writeLoopMessages(int version)
{
    const QString text
        = version == 0 ? u"First version of the message. "_s : u"The second, longer version of the message; "_s;
    return {text.repeated(20 + version * 40), text.repeated(3), text};
}

inline velmora::ExportInput writeLoopPuzzle(int version)
{
    velmora::ExportInput input;
    input.grid
        = velmora::LetterGrid::fromRows(version == 0 ? QStringList {u"CAT"_s, u"O"_s, u"W"_s}
                                                     : QStringList {u"HORSE.DOG"_s, u"E....MOON"_s, u"N......WET"_s});
    velmora::StoredClues none;
    velmora::GenerateClues(input.grid, input.across, input.down, none);
    for (velmora::ClueTable* table : {&input.across, &input.down}) {
        for (velmora::ClueRow& row : *table)
            row.clue = u"A clue for %1, version %2"_s.arg(row.word).arg(version).repeated(version + 1);
    }
    input.messages = writeLoopMessages(version);
    return input;
}
