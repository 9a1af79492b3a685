/*
 * Builds the question asked before an export that would lose part of a puzzle. Each loss adds one
 * phrase to a list, and only when the puzzle has the thing and the format does not hold it. The
 * phrases are then joined into one sentence, in the order in which they were tested. An empty
 * answer tells the caller that there is nothing to ask.
 */
#include "core/puzzle/ExportLosses.h"

#include "core/language/Language.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

/* the marked cells that are word cells, which the exports show */
std::size_t markedCells(const Puzzle& puzzle, CellMark mark)
{
    std::size_t count = 0;
    // A mark on a cell that is no word cell is not counted, so circles that lie only on such cells
    // raise no question.
    for (const QPoint& cell : puzzle.styles.cellsWith(mark))
        count += puzzle.grid.isWordCell(cell.x(), cell.y()) ? 1 : 0;
    return count;
}
} // namespace

QString leftOutQuestion(const Puzzle& puzzle, const QString& format, FormatHolds holds)
{
    QStringList parts;
    if (const std::size_t circles = markedCells(puzzle, CellMark::Circle); circles > 0 && !holds.circles)
        parts.append(countedText("ExportLosses", QT_TRANSLATE_N_NOOP("ExportLosses", "the circles of %n squares"),
            "the circles of 1 square", static_cast<qsizetype>(circles)));
    if (const std::size_t shaded = markedCells(puzzle, CellMark::Shade); shaded > 0 && !holds.shading)
        parts.append(countedText("ExportLosses", QT_TRANSLATE_N_NOOP("ExportLosses", "the shading of %n squares"),
            "the shading of 1 square", static_cast<qsizetype>(shaded)));
    if (!holds.extraClues) {
        // Each list gets its own phrase, even one with no clues. The name is put in after the
        // count, so a "%n" in a name stays as it is.
        for (const ExtraClueList& list : puzzle.extraClues) {
            const std::size_t count = list.clues.size();
            parts.append(
                countedText("ExportLosses", QT_TRANSLATE_N_NOOP("ExportLosses", "the clue list \"%1\" (%n clues)"),
                    "the clue list \"%1\" (1 clue)", static_cast<qsizetype>(count))
                    .arg(list.name()));
        }
    }
    if (!holds.ownNumbers) {
        if (hasOwnNumbers(puzzle))
            parts.append(countedText("ExportLosses",
                QT_TRANSLATE_N_NOOP("ExportLosses", "the puzzle's own numbers (of %n squares)"),
                "the puzzle's own numbers (of 1 square)", static_cast<qsizetype>(squareNumbers(puzzle).size())));
        // Labels are counted apart from the numbers, since a puzzle can have labelled clues
        // without numbers of its own.
        std::size_t labels = 0;
        for (const ClueLink& link : linksWithin(puzzle.links, puzzle.grid))
            labels += link.label.isEmpty() ? 0 : 1;
        if (labels > 0)
            parts.append(countedText("ExportLosses", QT_TRANSLATE_N_NOOP("ExportLosses", "the labels of %n clues"),
                "the label of 1 clue", static_cast<qsizetype>(labels)));
    }
    if (puzzle.grid.isDiagramless() && !holds.diagramless)
        parts.append(u"the mark that it is a diagramless puzzle"_s);
    if (parts.isEmpty())
        return {};
    // takeLast needs a list that is not empty, which the return above ensures. Phrases a, b and c
    // become "a, b and c"; a single phrase stands alone.
    const QString last = parts.takeLast();
    const QString items = parts.isEmpty()
        ? last
        : QCoreApplication::translate("ExportLosses", "%1 and %2").arg(parts.join(u", "_s), last);
    // Both values go in with one arg call, so a "%1" or "%2" inside a list's name is not taken for
    // a place to fill.
    return QCoreApplication::translate(
        "ExportLosses", "%1 cannot hold everything this puzzle has: %2 will be left out. Export it all the same?")
        .arg(format, items);
}

} // namespace velmora
