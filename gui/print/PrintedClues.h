#pragma once

#include "core/print/PageFlow.h"
#include "core/puzzle/Puzzle.h"
#include "gui/print/PrintSheet.h"

#include <QString>
#include <QTextDocument>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

// The text of a printed puzzle page beside its grid: the clue lists with the notes after them, and the name and date
// line of a worksheet.
namespace velmora::printing {

/* the space above a list's heading, in mm; left out where the heading begins a column */
inline constexpr double HeadingSpace = 3;

/* A block of the clue lists: a heading, or a clue's number and its text (a line of the notes has no number). Its
   text is read into a document at its first measure, laid out for one width at a time; its height is kept for each
   width it was measured at. */
struct ClueBlock {
    QString heading;
    QString number;
    QString source; // the clue's mark-up, or a line of the notes
    bool rich = true;
    std::unique_ptr<QTextDocument> text;
    double laidOut = -1; // the width (mm) the text is laid out for now
    double numberColumn = -1; // the room (mm) before the text for its number or label, once measured
    std::vector<std::pair<double, double>> heights; // (width, height) of each width measured, in mm
    FlowBlock flow;
};

/* the lists "Across" and "Down" (each clue's mark-up rendered after the label its word shows, shownClueTables), then
   the notes under the heading "Notes" when there are any, a block a line; their heights are measured by
   measureBlocks */
std::vector<ClueBlock> clueBlocks(const Puzzle& puzzle);

/* the blocks' heights for columns width mm wide, each block measured once for a width: every block, or only the
   first ones, as many as their heights add up to more than enough */
std::vector<FlowBlock> measureBlocks(std::vector<ClueBlock>& blocks, const Sheet& sheet, double width,
    double enough = std::numeric_limits<double>::infinity());

/* paints the block laid out for width, with its top left at at */
void paintClue(QPainter& painter, const Sheet& sheet, ClueBlock& block, QPointF at, double width);

/* the height of the name and date line, with the space above it */
double nameLineHeight(const Sheet& sheet);

/* "Name:" and "Date:", each followed by a line to write on, across width under the heading (top is its foot) */
void paintNameLine(QPainter& painter, const Sheet& sheet, double top, double width);

} // namespace velmora::printing
