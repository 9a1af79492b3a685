#pragma once

// The large puzzle of the benchmarks of the grid editor, the clue panel and print, and clues of any length.
#include "core/puzzle/GridShape.h"
#include "core/puzzle/PuzzleDocument.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

namespace velmora::bench {

using namespace Qt::StringLiterals;

/* a 25 x 25 blocked puzzle with a block pattern of its own (every fifth cell of every other row, with its
   partners; 196 words), its white squares filled with letters and its clue tables filled with clue(direction, i)
   for word i of each direction */
inline Puzzle largePuzzle(const std::function<QString(Direction, std::size_t)>& clue)
{
    PuzzleDocument document;
    document.load(emptyPuzzle({25, 25, GridKind::Blocked, Symmetry::Rotational}));
    for (int row = 1; row < 25; row += 2) {
        for (int col = (row / 2) % 5; col < 25; col += 5)
            document.toggleBlock(col, row);
    }
    std::vector<std::pair<QPoint, QChar>> letters;
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 25; ++col)
            letters.push_back({QPoint(col, row), QChar(u'A' + (col * 7 + row * 3) % 26)});
    }
    document.placeLetters(letters, u"Fill"_s);
    document.addClues();
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        const std::size_t words
            = (direction == Direction::Across ? document.puzzle().across : document.puzzle().down).size();
        for (std::size_t i = 0; i < words; ++i)
            document.setClue(direction, i, clue(direction, i));
    }
    document.commitClues();
    return document.puzzle();
}

/* the same with a clue of a typical length for every word */
inline Puzzle largePuzzle()
{
    return largePuzzle(
        [](Direction, std::size_t i) { return u"A clue of a typical length, number "_s + QString::number(i); });
}

/* about length characters of words, some of them in italics, different for each seed */
inline QString longClue(std::size_t seed, int length)
{
    static const QStringList words = {u"river"_s, u"a"_s, u"mountain"_s, u"of"_s, u"the"_s, u"ancient"_s, u"crossing"_s,
        u"with"_s, u"letters"_s, u"puzzle"_s, u"and"_s, u"teacher's"_s, u"extraordinarily"_s, u"in"_s, u"word"_s,
        u"grid"_s, u"solver"_s, u"clue"_s};
    QString text;
    std::size_t next = seed * 7919 + 13;
    while (text.size() < length) {
        next = next * 1103515245 + 12345;
        const QString& word = words[static_cast<qsizetype>((next >> 16) % static_cast<std::size_t>(words.size()))];
        text += (next >> 8) % 11 == 0 ? u"<i>"_s + word + u"</i> "_s : word + u' ';
    }
    return text;
}

} // namespace velmora::bench
