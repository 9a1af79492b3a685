#pragma once

#include "core/formats/Refusals.h"
#include "core/puzzle/Puzzle.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace velmora {

class Dialogs;
class PuzzleDocument;

/* File > Open, Save and Save As for the document's puzzle, and the question before unsaved work is left. Failures
   are shown in the error box here, so that a caller that asked to save learns only whether it was saved. */
class PuzzleFiles {
    Q_DECLARE_TR_FUNCTIONS(velmora::PuzzleFiles)

public:
    /* origin: what the files name as the program that wrote them */
    PuzzleFiles(Dialogs& dialogs, PuzzleDocument& document, QString origin);

    /* the file's name for the window's title and the save question; "" before any file */
    QString fileName() const;
    /* the file a new file of the puzzle is offered as, with suffix: beside the opened one, with its name */
    QString suggestedPath(const QString& suffix) const;

    /* when the puzzle has unsaved changes, asks "Save changes to NAME?" ("Save changes to NAME.puz as a new .ipuz
       file?" after opening a .puz file; Save / Discard / Cancel) and saves on Save;
       returns whether the caller may go on: nothing to save, saved, or discarded */
    bool maybeSave(QWidget* parent);
    /* saves to the puzzle's file (Save As before there is one); returns whether the puzzle was saved. A puzzle too
       large for Open is not written (the error box says why). The first Save of an opened file that had to replace
       a value to hold the clues (replacedValuesMessage) tells of it in an information box. */
    bool save(QWidget* parent);
    bool saveAs(QWidget* parent);

    /* the open dialog's choice of a puzzle file; "" when cancelled */
    QString choose(QWidget* parent);
    /* the puzzle in the file at path, .ipuz or .puz, or nothing when it cannot be opened (the error box says why)
       or the author declines a damaged file; a solution unscrambled and clues that matched no word are told in an
       information box. The
       document is not changed. */
    struct Opened {
        Puzzle puzzle;
        bool saveable = false; // an .ipuz file, which Save may write back to
    };
    std::optional<Opened> read(QWidget* parent, const QString& path);
    /* asks whether to open the file at path with its accented letters folded: "cafe.ipuz holds letters with
       accents, ...: É as E (row 1, column 4). Open it with ...?" */
    static QString foldedLettersQuestion(const QString& path, const std::vector<FoldedLetter>& folded);

private:
    bool write(QWidget* parent, const QString& path);

    Dialogs& m_dialogs;
    PuzzleDocument& m_document;
    const QString m_origin;
    // the opened file whose replaced values were told of
    std::optional<JsonObject> m_toldOf;
};

} // namespace velmora
