/*
 * Works out what is shown of the extra clue lists: a list's name from its key, a clue's word from
 * the grid's present letters, and the total of clues.
 */
#include "core/puzzle/ExtraClues.h"

namespace velmora {

QString ExtraClueList::name() const
{
    const qsizetype colon = key.indexOf(u':');
    // Only the first colon splits, and "Diagonal:" leaves nothing after it, so the whole key is
    // shown.
    const QString shown = colon < 0 ? QString() : key.mid(colon + 1).trimmed();
    return shown.isEmpty() ? key : shown;
}

QString extraClueWord(const LetterGrid& grid, const ExtraClue& clue)
{
    QString word;
    for (const QPoint& cell : clue.cells)
        word += grid.isLetter(cell.x(), cell.y()) ? grid.letterAt(cell.x(), cell.y()) : QChar(u'.');
    return word;
}

qsizetype extraClueCount(const ExtraClueLists& lists)
{
    qsizetype count = 0;
    for (const ExtraClueList& list : lists)
        count += static_cast<qsizetype>(list.clues.size());
    return count;
}

} // namespace velmora
