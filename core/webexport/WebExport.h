#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/puzzle/LetterGrid.h"
#include "core/puzzle/PuzzleNumbers.h"
#include "core/shell/Messages.h"

#include <QByteArray>
#include <QString>

namespace velmora {

/* the name after the last / of path (the whole path when it holds none) */
QString bareFileName(const QString& path);

/* the bare file name of path as a frame's SRC: every byte of its UTF-8 form but letters, digits and -._~
   is percent-encoded */
QByteArray frameSource(const QString& path);

/* Full paths of the three pages of one export. */
struct ExportFiles {
    QString RootFile;
    QString PuzzleFile;
    QString WelcomeFile;

    bool operator==(const ExportFiles&) const = default;
};

/* the pages for the chosen root file: its path less the last four characters of its name, followed by
   "q.htm" (puzzle) and "w.htm" (welcome); throws Error for a name of four characters or fewer */
ExportFiles exportFilesFor(const QString& rootFile);

/* creates or replaces the file at path with text followed by CR LF, whole or not at all;
   throws FileError("I/O error N: <system text for N>: <path>") with the system's error number N */
void writePage(const QString& path, const QByteArray& text);

/* Everything an export reads: the answer, the two clue tables, the three messages, and the puzzle's own numbers
   and its clues' labels and links (none: numbered the standard way). */
struct ExportInput {
    LetterGrid grid;
    ClueTable across;
    ClueTable down;
    Messages messages;
    CellNumbers numbers {};
    ClueLinks links {};
};

/* the puzzle page of input, without the final CR LF: FindGridSize, then the page's four builders; the clue table and
   the grid show the puzzle's own numbers and labels (shownClueTables) */
QByteArray buildPuzzlePage(const ExportInput& input);

/* builds the three pages and writes them in the order puzzle, welcome, root; returns their paths.
   Throws Error, before anything is written, for a grid without letters, a diagramless grid (the pages would show
   its blocks) or a root name that is too short; a failed write throws and leaves the pages written before it. */
ExportFiles exportToWeb(const ExportInput& input, const QString& rootFile);

} // namespace velmora
