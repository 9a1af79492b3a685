#pragma once

#include "core/puzzle/GridShape.h"

#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

namespace velmora {

/* A kind of file the program saves or opens, as its file dialog offers it. */
struct FileType {
    QString filter; // the dialog's name filter, e.g. "Web pages (*.htm)"
    QString suffix; // added to a name typed without one, e.g. "htm"; "" for none
};

/* The program's modal questions (but for those of printing: PrintDialogs), behind one interface so that tests can
   answer them. */
class Dialogs {
public:
    enum class Kind { Warning, Information, Confirmation };
    /* MoreTimeCancel: Autofill's "More Time" and Cancel; GoToFirstContinueCancel: an export's "Go to First" (the
       first word it warns of), "Continue" and Cancel */
    enum class Buttons { Ok, OkCancel, YesNoCancel, SaveDiscardCancel, MoreTimeCancel, GoToFirstContinueCancel };
    enum class Answer { Ok, Cancel, Yes, No, Save, Discard, MoreTime, GoToFirst, Continue };

    virtual ~Dialogs() = default;

    /* shows a modal box titled "Warning", "Information" or "Confirm"; Escape and the close box answer Cancel
       (or OK where OK is the only button) */
    virtual Answer ask(QWidget* parent, Kind kind, const QString& text, Buttons buttons) = 0;
    /* the application's error box: the message and a full stop (see errorBoxText), titled "Velmora", an error icon and
     * OK */
    virtual void showError(QWidget* parent, const QString& message) = 0;
    /* a save dialog titled title ("Export PDF") for type, opening at suggestedPath: a file's path (its folder, its
       name in the name box) or a folder's, ending in "/" ("": the user's Documents folder). It asks before an
       existing file is replaced. Returns the chosen path, or an empty string when the author cancels */
    virtual QString saveFile(QWidget* parent, const FileType& type, const QString& title, const QString& suggestedPath)
        = 0;
    /* an open dialog titled title for files of filter ("Crossword puzzles (*.ipuz)"), opening at suggestedPath as
       saveFile does; returns the chosen path of an existing file, or an empty string when the author cancels */
    virtual QString openFile(QWidget* parent, const QString& filter, const QString& title, const QString& suggestedPath)
        = 0;
    /* opens a document (a file, or a page at an http URL) with its associated application, waiting a few seconds
       for the opener to tell how it went; returns an empty string on success (or an opener still at work), else a
       plain text of why the system could not open it */
    virtual QString openDocument(const QUrl& document) = 0;
    /* File > New: the size, kind and symmetry of the new grid, offering defaults; nothing when the author cancels */
    virtual std::optional<GridShape> askNewPuzzle(QWidget* parent, const GridShape& defaults) = 0;
    /* Grid > Size: the grid's new width and height, offering the current ones; nothing when the author cancels */
    virtual std::optional<QSize> askGridSize(QWidget* parent, const QSize& current) = 0;
};

/* The real boxes and dialogs. */
class QtDialogs : public Dialogs {
public:
    Answer ask(QWidget* parent, Kind kind, const QString& text, Buttons buttons) override;
    void showError(QWidget* parent, const QString& message) override;
    QString saveFile(
        QWidget* parent, const FileType& type, const QString& title, const QString& suggestedPath) override;
    QString openFile(
        QWidget* parent, const QString& filter, const QString& title, const QString& suggestedPath) override;
    QString openDocument(const QUrl& document) override;
    std::optional<GridShape> askNewPuzzle(QWidget* parent, const GridShape& defaults) override;
    std::optional<QSize> askGridSize(QWidget* parent, const QSize& current) override;
};

/* the error box's text: the message followed by a full stop, unless it already ends with one */
QString errorBoxText(const QString& message);

/* The application's title: it titles the error box. */
inline QString applicationTitle()
{
    using namespace Qt::StringLiterals;
    return u"Velmora"_s;
}

} // namespace velmora
