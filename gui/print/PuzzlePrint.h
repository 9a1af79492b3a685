#pragma once

#include "core/print/PrintChoice.h"
#include "core/puzzle/Puzzle.h"

#include <QByteArray>
#include <QPageLayout>
#include <QRectF>

class QPagedPaintDevice;

namespace velmora {

/* the sheet for paper: portrait, paper::Margin on every side */
QPageLayout pageLayoutFor(PaperSize paper);

/* the title a printed puzzle carries: the puzzle's title, or "Crossword" when it has none */
QString printedTitle(const Puzzle& puzzle);

/* What PuzzlePrint painted, in millimetres from the top left of the sheet. */
struct PrintedPages {
    int puzzlePages = 0; // the puzzle page and the pages its clue lists go on to; 0 when not printed
    bool answerKey = false; // the answer key's page follows them
    QRectF puzzleGrid; // the grid on the puzzle page
    QRectF clues; // the clue columns' area on the puzzle page, and on the pages it goes on to
    QRectF answerGrid; // the grid on the answer key page

    int pages() const { return puzzlePages + (answerKey ? 1 : 0); }
};

/* The puzzle on paper. The puzzle page: the title, the author, with nameLine a line for the solver's name and the
   date, the used area of the grid (cells without a letter black, void cells without a box, shaded cells grey,
   circled cells with a circle, bars as thick lines, the numbers the squares show in their corners; for a
   diagramless puzzle a blank grid of its size) and under it, in two columns as wide as the grid, the "Across" and
   "Down" lists with their labels, then the puzzle's other lists under their names, with each clue's mark-up
   rendered and the notes when there are any, the copyright at its foot; the lists go on to further pages only when
   they do not fit. The answer key: the same grid with its letters (a rebus square's all), on a page of its own.
   Everything is drawn as vector lines and text. */
class PuzzlePrint {
public:
    PuzzlePrint(const Puzzle& puzzle, PrintParts parts, bool nameLine = false)
        : m_puzzle(puzzle)
        , m_parts(parts)
        , m_nameLine(nameLine)
    {
    }

    /* paints the pages onto device, which holds the sheet's layout, and returns what went where; throws Error when
       the device cannot be painted on. Prints nothing for a grid without letters. */
    PrintedPages paint(QPagedPaintDevice& device) const;

private:
    const Puzzle& m_puzzle;
    PrintParts m_parts;
    bool m_nameLine;
};

/* the puzzle as a PDF document on the sheet of layout, titled with its printedTitle */
QByteArray puzzlePdf(const Puzzle& puzzle, PrintParts parts, const QPageLayout& layout, bool nameLine = false);

} // namespace velmora
