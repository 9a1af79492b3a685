#pragma once

#include "core/Json.h"
#include "core/language/Language.h"
#include "core/puzzle/CellStyles.h"
#include "core/puzzle/ClueTables.h"
#include "core/puzzle/ExtraClues.h"
#include "core/puzzle/LetterGrid.h"
#include "core/puzzle/PuzzleNumbers.h"
#include "core/puzzle/Symmetry.h"
#include "core/shell/Messages.h"

#include <QString>
#include <QStringView>

namespace velmora {

/* What the solvers of the single web page may do besides typing, "Check my answers" and Check of the whole puzzle
   (File > Properties, "Solvers may"): a teacher turns a help off for a class. All allowed unless the author says
   otherwise. */
struct SolverHelps {
    bool check = true; // Check of a square and of a word
    bool reveal = true; // Reveal of a square, a word and the puzzle
    bool autocheck = true;
    bool cheat = true; // the Cheat button: the first empty square's letter
    bool timer = true; // the timer, and the time beside the correct message

    bool operator==(const SolverHelps&) const = default;
};

/* What the author tells about a puzzle (File > Properties): the four texts are plain text, "" when not set; the
   puzzle's own feedback messages are the author's mark-up, each blank one standing for the main window's; the
   puzzle's language, of its words and of its single page's and printed sheet's own texts. */
struct PuzzleProperties {
    QString title;
    QString author;
    QString copyright;
    QString notes;
    Messages messages {};
    SolverHelps helps {};
    Language language = Language::English;

    bool operator==(const PuzzleProperties&) const = default;
};

/* A puzzle as its files hold it: the grid, its clue tables as "Add Clues" fills them (a clue of each word, as the
   author typed it: HTML mark-up), its properties, the symmetry its blocks and bars keep (None for free-form grids),
   the circles and shading of its cells, the clue lists of another tool's file that are neither Across nor Down, its
   own numbers and its clues' labels and links, and the .ipuz file it was opened from. The tables' numbers are the
   standard ones (the numbered scan's) whatever numbers the puzzle shows: squareNumber and clueLabel tell those. */
struct Puzzle {
    LetterGrid grid {};
    ClueTable across {};
    ClueTable down {};
    PuzzleProperties properties {};
    Symmetry symmetry = Symmetry::None;
    CellStyles styles {};
    ExtraClueLists extraClues {};
    /* the puzzle's own cell numbers, kept exactly as its file gives them; empty when it is numbered the standard way
       (then Velmora numbers it anew at every change) */
    CellNumbers numbers {};
    /* the clues' labels and linked clues, by word; a link whose word is gone is passed over (linksWithin) */
    ClueLinks links {};
    /* the opened .ipuz file's JSON object, {} for a new puzzle or one from a .puz file: Save writes what Velmora
       shows over it and keeps everything else (ipuzBytes) */
    JsonObject original {};

    bool operator==(const Puzzle&) const = default;
};

/* the puzzle's grid, its tables as "Add Clues" makes them of it and its properties: what a puzzle file or an export
   holds of it. Tables that list the grid's words stay as they are; otherwise each word keeps the clue the tables
   hold for its letters (so a word that stands twice keeps each of its clues while the grid is unchanged). */
Puzzle withTablesFromGrid(const Puzzle& puzzle);

/* why the grid cannot go into a page, a .puz or print yet, a sentence for the author: white squares without a letter
   ("4 white squares have no letter yet.") or no letter at all (noLettersReason(action) and what to do); "" when it
   can */
QString unfinishedGridReason(const LetterGrid& grid, QStringView action = u"export");

/* "The grid holds no letters, so there is no crossword to <action>" ("export", "print"), without a full stop */
QString noLettersReason(QStringView action);

/* throws Error(noLettersReason("export")) for a grid without a letter, which no export can hold */
void requireLetters(const LetterGrid& grid);

/* returns whether every word of the puzzle's grid has a clue (withTablesFromGrid), a word that a linked clue goes on
   in counting as clued; a grid without words has */
bool everyWordHasClue(const Puzzle& puzzle);

/* returns whether the puzzle shows numbers of its own rather than the standard ones */
inline bool hasOwnNumbers(const Puzzle& puzzle)
{
    return !puzzle.numbers.isEmpty();
}
/* the number the square (col, row) shows: its own number in a puzzle with its own, else the standard one; "" for
   none */
QString squareNumber(const Puzzle& puzzle, int col, int row);
/* the numbers the puzzle's squares show: its own, or the standard ones (for many squares at once) */
CellNumbers shownNumbers(const Puzzle& puzzle);
/* every square that shows a number, in reading order, with its number */
std::vector<std::pair<QPoint, QString>> squareNumbers(const Puzzle& puzzle);
/* the link of a word's clue, nullptr when it has none */
const ClueLink* clueLinkOf(const Puzzle& puzzle, const WordRef& word);
/* what the clue of a word shows in place of a number: its link's label, else its start square's number */
QString clueLabel(const Puzzle& puzzle, const WordRef& word);
/* the word whose linked clue goes on in word, nothing when none does */
std::optional<WordRef> continuedFrom(const Puzzle& puzzle, const WordRef& word);
/* the clue of a word that goes on from another's (a format that needs a clue for every word): "See 8 Across", the
   first word's number as its start square shows it */
QString seeClue(const Puzzle& puzzle, const WordRef& first);
/* the word of the direction whose start square shows the number (squareNumber), nothing when none does */
std::optional<Slot> wordNumbered(const Puzzle& puzzle, Direction direction, const QString& number);

/* What the clue views show of a row of a clue table beside its clue. */
struct ShownClue {
    QString label {}; // in place of the number: clueLabel of the row's word (the row's number where no word has it)
    /* for a word that a linked clue goes on in: the number the clue's first word shows and its direction, which the
       views show as "See 8 Across" (seeClue); "" for any other word */
    QString seeNumber {};
    Direction seeDirection = Direction::Across;

    bool operator==(const ShownClue&) const = default;
};
/* the rows of the puzzle's table of the direction as the clue views show them, in the table's order */
std::vector<ShownClue> shownClues(const Puzzle& puzzle, Direction direction);

} // namespace velmora
