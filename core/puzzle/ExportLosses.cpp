#include "core/puzzle/ExportLosses.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* "1 square", "3 squares" */
QString squares(std::size_t count)
{
    return count == 1 ? u"1 square"_s : u"%1 squares"_s.arg(count);
}

/* the marked cells that are word cells, which the exports show */
std::size_t markedCells(const Puzzle& puzzle, CellMark mark)
{
    std::size_t count = 0;
    for (const QPoint& cell : puzzle.styles.cellsWith(mark))
        count += puzzle.grid.isWordCell(cell.x(), cell.y()) ? 1 : 0;
    return count;
}
} // namespace

QString leftOutQuestion(const Puzzle& puzzle, const QString& format, FormatHolds holds)
{
    QStringList parts;
    if (const std::size_t circles = markedCells(puzzle, CellMark::Circle); circles > 0 && !holds.circles)
        parts.append(u"the circles of "_s + squares(circles));
    if (const std::size_t shaded = markedCells(puzzle, CellMark::Shade); shaded > 0 && !holds.shading)
        parts.append(u"the shading of "_s + squares(shaded));
    if (!holds.extraClues) {
        for (const ExtraClueList& list : puzzle.extraClues) {
            const std::size_t count = list.clues.size();
            parts.append(
                u"the clue list \"%1\" (%2)"_s.arg(list.name(), count == 1 ? u"1 clue"_s : u"%1 clues"_s.arg(count)));
        }
    }
    if (!holds.ownNumbers) {
        if (hasOwnNumbers(puzzle))
            parts.append(u"the puzzle's own numbers (of %1)"_s.arg(squares(squareNumbers(puzzle).size())));
        std::size_t labels = 0;
        for (const ClueLink& link : linksWithin(puzzle.links, puzzle.grid))
            labels += link.label.isEmpty() ? 0 : 1;
        if (labels > 0)
            parts.append(labels == 1 ? u"the label of 1 clue"_s : u"the labels of %1 clues"_s.arg(labels));
    }
    if (puzzle.grid.isDiagramless() && !holds.diagramless)
        parts.append(u"the mark that it is a diagramless puzzle"_s);
    if (parts.isEmpty())
        return {};
    const QString last = parts.takeLast();
    const QString items = parts.isEmpty() ? last : parts.join(u", "_s) + u" and "_s + last;
    return u"%1 cannot hold everything this puzzle has: %2 will be left out. Export it all the same?"_s.arg(
        format, items);
}

} // namespace velmora
