#pragma once

#include "core/puzzle/Puzzle.h"
#include "support/Puzzles.h"

#include <QStringList>

// A teacher's 10 x 10 puzzle for a class, as the README's pictures and the single page's tests use it: nine words
// about nature, none of them in a clue or anywhere in the page's own text.
namespace velmora::testing {

using namespace Qt::StringLiterals;

inline QStringList schoolRows()
{
    return {u"VOLCANO..."_s, u"A.....C..."_s, u"L..FOREST."_s, u"L.....A.H."_s, u"E...CANYON"_s, u"Y.......R."_s,
        u"....ISLAND"_s, u".....N...."_s, u".MEADOW..."_s, u".....W...."_s};
}

/* the answers of schoolRows: 1, 3, 5, 6, 8 across, then 1, 2, 4, 7 down */
inline QStringList schoolAnswers()
{
    return {u"VOLCANO"_s, u"FOREST"_s, u"CANYON"_s, u"ISLAND"_s, u"MEADOW"_s, u"VALLEY"_s, u"OCEAN"_s, u"THORN"_s,
        u"SNOW"_s};
}

inline QStringList schoolAcross()
{
    return {u"A mountain that can erupt with hot <i>lava</i>"_s, u"A large area covered with trees"_s,
        u"A deep gorge cut by a river, like the Grand ..."_s, u"Land with water all around it"_s,
        u"A field of grass and wild flowers"_s};
}

inline QStringList schoolDown()
{
    return {u"Low land between hills or mountains"_s, u"The Pacific is the largest one"_s,
        u"A sharp point on the stem of a rose"_s, u"It falls in winter as white flakes"_s};
}

/* the puzzle with its clues, its properties and its own messages */
inline Puzzle schoolPuzzle()
{
    Puzzle school = asPuzzle(puzzle(schoolRows(), schoolAcross(), schoolDown()),
        {u"The natural world"_s, u"Ms Rivera, Class 4B"_s, u"\u00a9 2026 Greenhill Primary"_s,
            u"Every answer is a word about nature.\nStuck? Cheat gives you one letter."_s});
    school.properties.messages = {u"Welcome, Class 4B! Click a square and type."_s,
        u"Not yet: the wrong letters are gone. Try again!"_s, u"<b>Well done!</b> You know your nature words."_s};
    return school;
}

} // namespace velmora::testing
