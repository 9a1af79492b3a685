#pragma once

#include "gui/Dialogs.h"

namespace velmora {

class PuzzleDocument;
class UserOptions;

/* The program's questions for one puzzle: every question goes to the dialogs given, and the file dialogs know the
   puzzle. One that its caller opens at no path of its own (a first export in this run, Save As of a new puzzle)
   opens where suggestedFile puts it: in the folder of the puzzle's file, else in the folder last used (kept in the
   user's options), else in the user's Documents folder, named after the puzzle's file or its title. The folder of
   every file chosen becomes the folder last used. */
class PuzzleDialogs : public Dialogs {
public:
    /* dialogs asks; document and options must outlive this object */
    PuzzleDialogs(Dialogs& dialogs, const PuzzleDocument& document, UserOptions& options);

    /* where a dialog for a file with suffix ("htm"; "" for an open dialog) opens when its caller gives no path */
    QString suggestedPath(const QString& suffix) const;

    Answer ask(QWidget* parent, Kind kind, const QString& text, Buttons buttons) override;
    void showError(QWidget* parent, const QString& message) override;
    QString saveFile(
        QWidget* parent, const FileType& type, const QString& title, const QString& suggestedPath) override;
    QString openFile(
        QWidget* parent, const QString& filter, const QString& title, const QString& suggestedPath) override;
    QString openDocument(const QUrl& document) override;
    std::optional<GridShape> askNewPuzzle(QWidget* parent, const GridShape& defaults) override;
    std::optional<QSize> askGridSize(QWidget* parent, const QSize& current) override;

private:
    /* path was chosen in a file dialog ("" when it was cancelled) */
    void chosen(const QString& path);

    Dialogs& m_dialogs;
    const PuzzleDocument& m_document;
    UserOptions& m_options;
};

} // namespace velmora
