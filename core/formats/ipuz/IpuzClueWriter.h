#pragma once

#include "core/Json.h"
#include "core/formats/ipuz/IpuzGridWriter.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "core/puzzle/Puzzle.h"

#include <QList>

// The "clues" object Save writes: the clues Velmora shows over the lists of the file it opened.
namespace velmora::ipuz {

/* the "clues" object: each entry of the opened file's lists where it was, with the number and clue of the word it
   went to (dropped when that word is gone), one it did not place as it was; a word's clue that no entry held added
   in number order to the first list of its direction, or where there is none, in a new list in place of the
   direction's first value that is no list ("Across": {}), which goes to replaced; the extra lists with the clues as
   typed */
JsonObject clueListsOf(const Puzzle& saved, const WriteBase& base, QList<ReplacedValue>& replaced);

} // namespace velmora::ipuz
