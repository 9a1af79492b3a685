/*
 * Circles, shading and the squares of extra clues all pass through one helper, which drops what
 * lies outside the grid's bounding box and counts the rest from the box's corner.
 */
#include "core/webexport/SinglePageMarks.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
QJsonArray cellsOf(const std::vector<QPoint>& cells, const LetterGrid& grid, const GridSize& size, bool wordCells)
{
    QJsonArray found;
    for (const QPoint& cell : cells) {
        // Marks must also sit on word cells, while a clue's cells need only lie in the box. The
        // box test comes first, so the grid is asked only about squares inside it.
        if (!size.rect().contains(cell.x(), cell.y()) || (wordCells && !grid.isWordCell(cell.x(), cell.y())))
            continue;
        // Row comes first, the reverse of QPoint: with TopRow 2 and LeftCol 3, the point (5, 2)
        // becomes [0, 2].
        found.append(QJsonArray {cell.y() - size.TopRow, cell.x() - size.LeftCol});
    }
    return found;
}
} // namespace

QJsonObject singlePageMarks(const Puzzle& puzzle, const GridSize& size)
{
    QJsonArray lists;
    for (const ExtraClueList& list : puzzle.extraClues) {
        QJsonArray clues;
        for (const ExtraClue& clue : list.clues) {
            clues.append(QJsonObject {{u"number"_s, clue.number}, {u"clue"_s, clue.clue},
                {u"cells"_s, cellsOf(clue.cells, puzzle.grid, size, false)}});
        }
        lists.append(QJsonObject {{u"name"_s, list.name()}, {u"clues"_s, clues}});
    }
    return {{u"circles"_s, cellsOf(puzzle.styles.cellsWith(CellMark::Circle), puzzle.grid, size, true)},
        {u"shaded"_s, cellsOf(puzzle.styles.cellsWith(CellMark::Shade), puzzle.grid, size, true)}, {u"lists"_s, lists}};
}

} // namespace velmora
