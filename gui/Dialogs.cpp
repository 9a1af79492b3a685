/*
 * Puts the program's questions, error messages, file choosers and grid-size prompts on screen as
 * modal Qt dialogs, and hands web pages and documents to the desktop's opener. Each call builds
 * its dialog on the stack, runs it to the end and turns the outcome into a plain value, so no
 * state is kept between calls. Giving up is a value too: an empty path from the file choosers, no
 * value from the grid prompts, and Cancel from a question that offers it. Opening a document works
 * the other way round, since there an empty string means success and any other text is the reason
 * it failed.
 */
#include "gui/Dialogs.h"

#include "core/Linux.h"
#include "core/shell/SuggestedFile.h"
#include "gui/GridShapeDialogs.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <cerrno>
#include <cstring>

namespace velmora {

namespace {
QString titleOf(Dialogs::Kind kind)
{
    switch (kind) {
    case Dialogs::Kind::Warning:
        return QCoreApplication::translate("Dialogs", "Warning");
    case Dialogs::Kind::Information:
        return QCoreApplication::translate("Dialogs", "Information");
    case Dialogs::Kind::Confirmation:
        return QCoreApplication::translate("Dialogs", "Confirm");
    }
    // Reached only by a value outside the enumerators. With no default case in the switch, a
    // compiler can warn when a new Kind is left without a title.
    return {};
}

QMessageBox::Icon iconOf(Dialogs::Kind kind)
{
    switch (kind) {
    case Dialogs::Kind::Warning:
        return QMessageBox::Warning;
    case Dialogs::Kind::Information:
        return QMessageBox::Information;
    case Dialogs::Kind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

/* opens the dialog at suggestedPath: in its folder with its name in the name box, or in the folder it names */
void openAt(QFileDialog& dialog, const QString& suggestedPath)
{
    // The slash added to the documents folder sends an empty suggestion into the folder branch
    // below; without it the folder's own name could be taken for a file name.
    const QString path = suggestedPath.isEmpty() ? documentsFolder() + u'/' : suggestedPath;
    const QFileInfo place(path);
    // The slash alone is enough to mean a folder, even one that does not exist; without a slash,
    // the path must be an existing folder.
    if (path.endsWith(u'/') || place.isDir()) {
        dialog.setDirectory(path);
        return;
    }
    // "/home/a/x.puz" opens the folder "/home/a" with "x.puz" in the name box.
    dialog.setDirectory(place.absolutePath());
    dialog.selectFile(place.fileName());
}

/* Texts carry paths and typed messages: markup in them is shown as typed, never interpreted. */
void showPlainText(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
}
} // namespace

// Lets callers pass a reason with or without its full stop: "disk full" becomes "disk full." and
// "disk full." stays as it is. Only a full stop counts, so a message ending in "?" gets one as
// well.
QString errorBoxText(const QString& message)
{
    return message.endsWith(u'.') ? message : message + u'.';
}

// Adds just the buttons the chosen set calls for, runs the box, then finds the answer by comparing
// the clicked button with the pointers kept. A new set needs its own branch here, because one that
// is not listed falls to the last branch and shows OK alone.
Dialogs::Answer QtDialogs::ask(QWidget* parent, Kind kind, const QString& text, Buttons buttons)
{
    QMessageBox box(iconOf(kind), titleOf(kind), text, QMessageBox::NoButton, parent);
    showPlainText(box);
    // A pointer stays null when its button is not offered; the comparisons after the box has
    // closed rely on this.
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* save = nullptr;
    QPushButton* discard = nullptr;
    QPushButton* moreTime = nullptr;
    QPushButton* goToFirst = nullptr;
    QPushButton* carryOn = nullptr;
    if (buttons == Buttons::GoToFirstContinueCancel) {
        // both accept the box, so that they stand in this order
        goToFirst = box.addButton(QCoreApplication::translate("Dialogs", "&Go to First"), QMessageBox::AcceptRole);
        carryOn = box.addButton(QCoreApplication::translate("Dialogs", "&Continue"), QMessageBox::AcceptRole);
        cancel = box.addButton(QCoreApplication::translate("Dialogs", "Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(goToFirst);
    } else if (buttons == Buttons::MoreTimeCancel) {
        moreTime = box.addButton(QCoreApplication::translate("Dialogs", "&More Time"), QMessageBox::AcceptRole);
        cancel = box.addButton(QCoreApplication::translate("Dialogs", "Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(moreTime);
    } else if (buttons == Buttons::YesNoCancel) {
        yes = box.addButton(QCoreApplication::translate("Dialogs", "&Yes"), QMessageBox::YesRole);
        no = box.addButton(QCoreApplication::translate("Dialogs", "&No"), QMessageBox::NoRole);
        cancel = box.addButton(QCoreApplication::translate("Dialogs", "Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(yes);
    } else if (buttons == Buttons::SaveDiscardCancel) {
        save = box.addButton(QCoreApplication::translate("Dialogs", "&Save"), QMessageBox::AcceptRole);
        discard = box.addButton(QCoreApplication::translate("Dialogs", "&Discard"), QMessageBox::DestructiveRole);
        cancel = box.addButton(QCoreApplication::translate("Dialogs", "Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(save);
    } else {
        ok = box.addButton(QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        if (buttons == Buttons::OkCancel)
            cancel = box.addButton(QCoreApplication::translate("Dialogs", "Cancel"), QMessageBox::RejectRole);
    }
    // Escape and closing the window count as Cancel where there is one. In a box with OK alone
    // they count as OK, so such a box can always be dismissed.
    box.setEscapeButton(cancel ? cancel : ok);
    box.exec();

    // This may be null. Each test below therefore checks it first: a null click would otherwise
    // equal the null pointer of a button that was not offered, and a Save/Discard question would
    // answer Ok.
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == ok)
        return Answer::Ok;
    if (clicked && clicked == yes)
        return Answer::Yes;
    if (clicked && clicked == no)
        return Answer::No;
    if (clicked && clicked == save)
        return Answer::Save;
    if (clicked && clicked == discard)
        return Answer::Discard;
    if (clicked && clicked == moreTime)
        return Answer::MoreTime;
    if (clicked && clicked == goToFirst)
        return Answer::GoToFirst;
    if (clicked && clicked == carryOn)
        return Answer::Continue;
    // Reached when Cancel was clicked or no button was recorded; the result is the mildest answer
    // the box offered.
    return cancel ? Answer::Cancel : Answer::Ok;
}

void QtDialogs::showError(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), errorBoxText(message), QMessageBox::NoButton, parent);
    showPlainText(box);
    box.setDefaultButton(box.addButton(QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole));
    box.exec();
}

QString QtDialogs::saveFile(QWidget* parent, const FileType& type, const QString& title, const QString& suggestedPath)
{
    // Qt's own dialog, so that the name is always typed in an editable box and looks the same everywhere.
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(type.filter);
    // Added to a typed name that has no suffix of its own.
    dialog.setDefaultSuffix(type.suffix);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog itself asks before an existing file is chosen, so a path returned from here has
    // already been confirmed for overwriting.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    openAt(dialog, suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::openFile(QWidget* parent, const QString& filter, const QString& title, const QString& suggestedPath)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    openAt(dialog, suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The reasons returned start in lower case and have no full stop, so that a caller can set them
// inside a longer sentence.
QString QtDialogs::openDocument(const QUrl& document)
{
    // The desktop's opener, told the address as one argument (no shell sees it); its exit status says whether a
    // browser took the page. One still running after the wait has started one and stays with it.
    constexpr int OpenerWaitMs = 5000;
    const QByteArray opener = "xdg-open";
    // Set for the whole program because the call below can hold it up for as long as OpenerWaitMs,
    // five seconds. Every override needs its matching restore, so no return may come between the
    // two.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // A local file goes as a path in the file system's own encoding, anything else as a
    // percent-encoded address.
    const os::ProgramRun run = os::runProgram(opener,
        {document.isLocalFile() ? QFile::encodeName(document.toLocalFile()) : document.toEncoded()}, OpenerWaitMs);
    QGuiApplication::restoreOverrideCursor();
    const QString name = QString::fromLatin1(opener);
    switch (run.outcome) {
    case os::ProgramRun::Outcome::Running:
        return {};
    case os::ProgramRun::Outcome::NotStarted:
        // a desktop without xdg-utils: Qt's own ways (a browser it knows of), which tell only whether one started
        if (run.error == ENOENT && QDesktopServices::openUrl(document))
            return {};
        //: %1 the opener's name (xdg-open), %2 the system's reason
        return QCoreApplication::translate("Dialogs", "the program that opens documents, %1, could not be started (%2)")
            .arg(name, QString::fromLocal8Bit(std::strerror(run.error)));
    // Only an opener that has ended has a signal or an exit status to judge, which is done below.
    case os::ProgramRun::Outcome::Ended:
        break;
    }
    // Tested before the exit status, so that an opener killed by a signal is reported as stopped
    // and not as failed or successful.
    if (run.signal != 0)
        return QCoreApplication::translate("Dialogs", "the program that opens documents, %1, was stopped by signal %2")
            .arg(name)
            .arg(run.signal);
    if (run.status != 0)
        return QCoreApplication::translate("Dialogs", "the program that opens documents, %1, failed (exit status %2)")
            .arg(name)
            .arg(run.status);
    return {};
}

// The defaults fill the dialog at the start; the shape is read back only once it has been
// accepted.
std::optional<GridShape> QtDialogs::askNewPuzzle(QWidget* parent, const GridShape& defaults)
{
    NewPuzzleDialog dialog(defaults, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.shape();
}

std::optional<QSize> QtDialogs::askGridSize(QWidget* parent, const QSize& current)
{
    GridSizeDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.gridSize();
}

} // namespace velmora
