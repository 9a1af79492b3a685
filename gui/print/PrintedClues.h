#pragma once

#include "core/print/PageFlow.h"
#include "core/puzzle/Puzzle.h"
#include "gui/print/PrintSheet.h"

#include <QString>
#include <QTextDocument>

#include <memory>
#include <vector>

// The text of a printed puzzle page beside its grid: the clue lists with the notes after them, and the name and date
// line of a worksheet.
namespace velmora::printing {

/* the space above a list's heading, in mm; left out where the heading begins a column */
inline constexpr double HeadingSpace = 3;

/* A block of the clue lists: a heading, or a clue's number and its text (a line of the notes has no number). */
struct ClueBlock {
    QString heading;
    QString number;
    std::unique_ptr<QTextDocument> text;
    FlowBlock flow;
};

/* the lists "Across" and "Down" (each clue's mark-up rendered), then the notes under the heading "Notes" when there
   are any, a block a line; their heights are measured by measureBlocks */
std::vector<ClueBlock> clueBlocks(const Puzzle& puzzle, const Sheet& sheet);

/* lays the blocks out for columns width mm wide and returns their heights */
std::vector<FlowBlock> measureBlocks(std::vector<ClueBlock>& blocks, const Sheet& sheet, double width);

/* paints the block, as measureBlocks laid it out for width, with its top left at at */
void paintClue(QPainter& painter, const Sheet& sheet, const ClueBlock& block, QPointF at, double width);

/* the height of the name and date line, with the space above it */
double nameLineHeight(const Sheet& sheet);

/* "Name:" and "Date:", each followed by a line to write on, across width under the heading (top is its foot) */
void paintNameLine(QPainter& painter, const Sheet& sheet, double top, double width);

} // namespace velmora::printing
