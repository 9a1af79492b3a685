#pragma once

#include <QLocale>

namespace velmora {

/* The paper a puzzle is printed on. */
enum class PaperSize { A4, Letter };

/* What goes on paper: the puzzle (grid and clues), its answer key (the grid with its letters), or both. */
enum class PrintParts { Both, Puzzle, AnswerKey };

/* The author's choice before printing or exporting a PDF. nameLine: a line for the solver's name and the date under
   the puzzle's heading, as a worksheet has. */
struct PrintChoice {
    PaperSize paper = PaperSize::A4;
    PrintParts parts = PrintParts::Both;
    bool nameLine = false;

    bool operator==(const PrintChoice&) const = default;
};

/* whether parts holds the puzzle page, and the answer key page */
inline bool printsPuzzle(PrintParts parts)
{
    return parts != PrintParts::AnswerKey;
}
inline bool printsAnswerKey(PrintParts parts)
{
    return parts != PrintParts::Puzzle;
}

/* the paper of the locale's territory: Letter where it is the common size (the United States, Canada, Mexico and
   some other countries of the Americas, the Philippines), A4 everywhere else and for a locale without a territory */
PaperSize defaultPaper(const QLocale& locale);

/* both parts on the system locale's paper */
PrintChoice defaultPrintChoice();

} // namespace velmora
