/*
 * Opens the program's message boxes and file dialogs for real, and checks both what they show and
 * what they return. A test first hands testing::whenModal a callback, then makes a QtDialogs call
 * that blocks; the callback looks at the open dialog, copies its state into the test's locals and
 * dismisses it with a key or a click. The call then returns and the comparisons run on the copies.
 * Message boxes share whenBox and answerBox for this, with SeenBox carrying the record. The
 * document opener shows no dialog, so its test swaps PATH for a folder holding a script and reads
 * what that script was given.
 */
#include "core/shell/SuggestedFile.h"
#include "gui/Dialogs.h"
#include "support/Modal.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

using namespace Qt::StringLiterals;

using namespace velmora;

/* The real boxes and the real save dialog, as the author sees them. */
class TestDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every row pairs one box with one way of answering it, so the same box appears in several
    // rows. The first entry of captions has to be the default button, because boxes() takes it
    // from there.
    void boxes_data()
    {
        // Enum values travel as plain int and boxes() casts them back. The values streamed into a
        // row must follow the order and types of these columns.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("captions");
        // Either a button's caption, or one of the words Escape, Return and close, which answerBox
        // treats as a key or as closing the window.
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        const QStringList okCancel {u"OK"_s, u"Cancel"_s};
        // The ampersand marks the keyboard mnemonic and is part of what QAbstractButton::text()
        // returns, so it has to appear both here and in the press column.
        const QStringList yesNoCancel {u"&Yes"_s, u"&No"_s, u"Cancel"_s};
        const int warning = int(Dialogs::Kind::Warning);
        const int information = int(Dialogs::Kind::Information);
        const int confirmation = int(Dialogs::Kind::Confirmation);
        QTest::newRow("warning OK") << warning << int(Dialogs::Buttons::OkCancel) << "Warning"
                                    << int(QMessageBox::Warning) << okCancel << "OK" << int(Dialogs::Answer::Ok);
        QTest::newRow("warning Cancel") << warning << int(Dialogs::Buttons::OkCancel) << "Warning"
                                        << int(QMessageBox::Warning) << okCancel << "Cancel"
                                        << int(Dialogs::Answer::Cancel);
        // Escape and closing the window both have to come back as Cancel, the same answer as
        // pressing the Cancel button.
        QTest::newRow("warning Escape") << warning << int(Dialogs::Buttons::OkCancel) << "Warning"
                                        << int(QMessageBox::Warning) << okCancel << "Escape"
                                        << int(Dialogs::Answer::Cancel);
        QTest::newRow("warning closed") << warning << int(Dialogs::Buttons::OkCancel) << "Warning"
                                        << int(QMessageBox::Warning) << okCancel << "close"
                                        << int(Dialogs::Answer::Cancel);
        QTest::newRow("warning Return") << warning << int(Dialogs::Buttons::OkCancel) << "Warning"
                                        << int(QMessageBox::Warning) << okCancel << "Return"
                                        << int(Dialogs::Answer::Ok);
        // With a single button there is no Cancel to fall back on: QMessageBox takes the lone
        // button as its escape button, so Escape answers Ok.
        QTest::newRow("warning OK only") << warning << int(Dialogs::Buttons::Ok) << "Warning"
                                         << int(QMessageBox::Warning) << QStringList {u"OK"_s} << "Escape"
                                         << int(Dialogs::Answer::Ok);
        const QStringList saveDiscardCancel {u"&Save"_s, u"&Discard"_s, u"Cancel"_s};
        // Three buttons and two keys for one box: Escape must give the same answer as Cancel, and
        // Return the same as the default button, Save.
        for (const auto& [press, answer] : {std::pair {"&Save", Dialogs::Answer::Save},
                 std::pair {"&Discard", Dialogs::Answer::Discard}, std::pair {"Cancel", Dialogs::Answer::Cancel},
                 std::pair {"Escape", Dialogs::Answer::Cancel}, std::pair {"Return", Dialogs::Answer::Save}}) {
            // The press string serves twice, as the end of the row's name and as the press column.
            // For "&Discard" the row is called "save question &Discard".
            QTest::addRow("save question %s", press)
                << warning << int(Dialogs::Buttons::SaveDiscardCancel) << "Warning" << int(QMessageBox::Warning)
                << saveDiscardCancel << press << int(answer);
        }
        const QStringList goToFirstContinueCancel {u"&Go to First"_s, u"&Continue"_s, u"Cancel"_s};
        // Go to First is the default here, so Return must answer GoToFirst and not Continue.
        for (const auto& [press, answer] : {std::pair {"&Go to First", Dialogs::Answer::GoToFirst},
                 std::pair {"&Continue", Dialogs::Answer::Continue}, std::pair {"Cancel", Dialogs::Answer::Cancel},
                 std::pair {"Escape", Dialogs::Answer::Cancel}, std::pair {"Return", Dialogs::Answer::GoToFirst}}) {
            QTest::addRow("missing clues %s", press)
                << warning << int(Dialogs::Buttons::GoToFirstContinueCancel) << "Warning" << int(QMessageBox::Warning)
                << goToFirstContinueCancel << press << int(answer);
        }
        QTest::newRow("information OK only Return")
            << information << int(Dialogs::Buttons::Ok) << "Information" << int(QMessageBox::Information)
            << QStringList {u"OK"_s} << "Return" << int(Dialogs::Answer::Ok);
        QTest::newRow("information Yes") << information << int(Dialogs::Buttons::YesNoCancel) << "Information"
                                         << int(QMessageBox::Information) << yesNoCancel << "&Yes"
                                         << int(Dialogs::Answer::Yes);
        QTest::newRow("information No") << information << int(Dialogs::Buttons::YesNoCancel) << "Information"
                                        << int(QMessageBox::Information) << yesNoCancel << "&No"
                                        << int(Dialogs::Answer::No);
        QTest::newRow("confirm Cancel") << confirmation << int(Dialogs::Buttons::YesNoCancel) << "Confirm"
                                        << int(QMessageBox::Question) << yesNoCancel << "Cancel"
                                        << int(Dialogs::Answer::Cancel);
        QTest::newRow("confirm Return") << confirmation << int(Dialogs::Buttons::YesNoCancel) << "Confirm"
                                        << int(QMessageBox::Question) << yesNoCancel << "Return"
                                        << int(Dialogs::Answer::Yes);
        QTest::newRow("confirm Escape") << confirmation << int(Dialogs::Buttons::YesNoCancel) << "Confirm"
                                        << int(QMessageBox::Question) << yesNoCancel << "Escape"
                                        << int(Dialogs::Answer::Cancel);
    }

    // Runs one row: the box is recorded and answered from inside ask(), and everything is compared
    // after ask() has returned.
    void boxes()
    {
        QFETCH(int, kind);
        QFETCH(int, buttons);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QStringList, captions);
        QFETCH(QString, press);
        QFETCH(int, answer);

        // Markup in a message is shown as typed, as in a folder named "<i>folder</i>".
        const QString text = u"Export into <i>folder</i> anyway?"_s;
        SeenBox seen;
        // Must come before ask(), which doesn't return until the box is closed; set up afterwards,
        // nothing would be there to answer it.
        whenBox(seen, press);
        QtDialogs dialogs;
        const auto got = dialogs.ask(nullptr, Dialogs::Kind(kind), text, Dialogs::Buttons(buttons));

        QCOMPARE(seen.title, title);
        // text is the string the box was given and shown is what its label presents. Were the
        // label to interpret the markup, text would still match while shown would read "Export
        // into folder anyway?".
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.shown, text);
        QCOMPARE(seen.format, int(Qt::PlainText));
        QCOMPARE(seen.icon, icon);
        // Has to be read before the sort below: {"OK", "Cancel"} sorts to {"Cancel", "OK"}, and
        // first() would then name the wrong button.
        const QString defaultCaption = captions.first(); // OK, or Yes
        // The order of a box's buttons depends on the platform's layout, so both lists are sorted
        // and just the set of captions is compared.
        seen.captions.sort();
        captions.sort();
        QCOMPARE(seen.captions, captions);
        QCOMPARE(int(got), answer);
        // Guards against an answer that matches by chance while the press itself did not close the
        // box.
        QVERIFY2(seen.closedByPress, "the box stayed open");
        QCOMPARE(seen.defaultCaption, defaultCaption);
    }

    // Checks showError's box and, through errorBoxText, how the message is punctuated.
    void errorBox()
    {
        SeenBox seen;
        whenBox(seen, u"OK"_s);
        // The message goes in without a full stop and is expected to come out with one. The markup
        // in the folder's name must survive as typed, as in boxes().
        QtDialogs().showError(nullptr, u"Unable to write to /x/<i>folder</i>/velmora.ini"_s);
        QCOMPARE(seen.title, u"Velmora"_s);
        QCOMPARE(seen.text, u"Unable to write to /x/<i>folder</i>/velmora.ini."_s);
        QCOMPARE(seen.shown, seen.text);
        QCOMPARE(seen.format, int(Qt::PlainText));
        QCOMPARE(seen.icon, int(QMessageBox::Critical));
        QCOMPARE(seen.captions, QStringList {u"OK"_s});
        // A message that already ends a sentence gets no second full stop.
        QCOMPARE(errorBoxText(u"open the file  \"/x/a.htm\"."_s), u"open the file  \"/x/a.htm\"."_s);
    }

    void saveDialog_data()
    {
        QTest::addColumn<QString>("suggested"); // under the test's folder; "DOCUMENTS" for none
        // Resolved by the under lambda in saveDialog(): an empty string stands for the temporary
        // folder itself.
        QTest::addColumn<QString>("folder");
        // What the name field should hold when the dialog opens; empty when the suggestion names a
        // folder and no file.
        QTest::addColumn<QString>("name");
        QTest::newRow("a file's path") << u"cross.htm"_s << QString() << u"cross.htm"_s;
        // The trailing slash marks the suggestion as a folder: the dialog should open inside it
        // and leave the name empty, rather than open its parent and offer "sub" as a file name.
        QTest::newRow("a folder") << u"sub/"_s << u"sub"_s << QString();
        QTest::newRow("nothing: the Documents folder") << u"DOCUMENTS"_s << u"DOCUMENTS"_s << QString();
    }

    /* Qt's own save dialog with its title, opening in the folder suggested with the name suggested */
    void saveDialog()
    {
        QFETCH(QString, suggested);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The folder has to exist before the dialog is asked to open in it.
        QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
        // Turns a column's value into a real path: "DOCUMENTS" gives the Documents folder, an
        // empty string the temporary folder, and "sub" the path of sub inside it.
        const auto under = [&dir](const QString& path) {
            return path == u"DOCUMENTS" ? documentsFolder() : path.isEmpty() ? dir.path() : dir.filePath(path);
        };
        // Filled in by the callback while the dialog is open, because the dialog can no longer be
        // asked once saveFile() has returned.
        QStringList filters;
        QString suffix;
        bool confirmsOverwrite = false;
        QString title;
        QString opened;
        QString offered;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            opened = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            // This is the object name Qt's own file dialog gives its name field.
            auto* edit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
            QVERIFY(edit);
            offered = edit->text();
            // Typed without an extension on purpose: the dialog's default suffix has to turn it
            // into mycrossword.htm.
            edit->setText(u"mycrossword"_s);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        // The "DOCUMENTS" row passes an empty suggestion, not the word itself, so the choice of
        // folder is left to saveFile().
        const QString chosen = QtDialogs().saveFile(nullptr, {u"Web pages (*.htm)"_s, u"htm"_s}, u"Export to Web"_s,
            suggested == u"DOCUMENTS" ? QString() : under(suggested));
        QCOMPARE(title, u"Export to Web"_s);
        // Both sides go through QDir's absolutePath() so that a trailing slash can't make equal
        // folders differ.
        QCOMPARE(opened, QDir(under(folder)).absolutePath());
        QVERIFY(opened != QDir::currentPath());
        QCOMPARE(offered, name);
        QCOMPARE(filters, QStringList {u"Web pages (*.htm)"_s});
        QCOMPARE(suffix, u"htm"_s);
        QVERIFY(confirmsOverwrite);
        QCOMPARE(chosen, QDir(under(folder)).filePath(u"mycrossword.htm"_s));
    }

    // A cancelled save dialog returns an empty string, which is how a caller tells it from a
    // chosen path.
    void saveDialogCancelled()
    {
        testing::whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QCOMPARE(QtDialogs().saveFile(nullptr, {u"Web pages (*.htm)"_s, u"htm"_s}, u"Export to Web"_s, QString()),
            QString());
    }

    void openDialog()
    {
        QTemporaryDir dir;
        QFile puzzle(dir.filePath(u"monday.ipuz"_s));
        // Opening for writing creates the empty file. It has to exist because the dialog is in
        // ExistingFile mode and would refuse a name that isn't there.
        QVERIFY(puzzle.open(QIODevice::WriteOnly));
        puzzle.close();
        QStringList filters;
        QString title;
        QString opened;
        QString offered;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            opened = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
            QVERIFY(name);
            // Read before the field is overwritten below, so that it shows what the dialog offered
            // by itself.
            offered = name->text();
            QVERIFY(dialog->fileMode() == QFileDialog::ExistingFile);
            name->setText(u"monday.ipuz"_s);
            QTest::keyClick(name, Qt::Key_Return);
        });
        const QString chosen = QtDialogs().openFile(
            nullptr, u"Crossword puzzles (*.ipuz)"_s, u"Open Puzzle"_s, dir.filePath(u"monday.ipuz"_s));
        QCOMPARE(title, u"Open Puzzle"_s);
        QCOMPARE(opened, QDir(dir.path()).absolutePath());
        QCOMPARE(offered, u"monday.ipuz"_s);
        QCOMPARE(filters, QStringList {u"Crossword puzzles (*.ipuz)"_s});
        QCOMPARE(chosen, puzzle.fileName());
    }

    /* the desktop's opener (xdg-open, here a stand-in found first on PATH) is given the document as one argument
       and waited for: its exit status says whether the document opened */
    void openDocument_data()
    {
        QTest::addColumn<QString>("program"); // the stand-in's name; "" for no opener at all
        QTest::addColumn<QString>("opener"); // its script's last line
        // The message openDocument() should return; an empty one means the document was opened.
        QTest::addColumn<QString>("why");
        QTest::newRow("opened") << u"xdg-open"_s << u"exit 0"_s << QString();
        // The exit status chosen by the script has to turn up in the message: exit 4 gives "(exit
        // status 4)".
        QTest::newRow("failed") << u"xdg-open"_s << u"exit 4"_s
                                << u"the program that opens documents, xdg-open, failed (exit status 4)"_s;
        QTest::newRow("no opener") << QString() << QString()
                                   << u"the program that opens documents, xdg-open, could not be started (No such file "
                                      "or directory)"_s;
        // without xdg-utils, a browser Qt knows of
        QTest::newRow("no xdg-open, a browser") << u"firefox"_s << u"exit 0"_s << QString();
    }
    void openDocument()
    {
        QFETCH(QString, program);
        QFETCH(QString, opener);
        QFETCH(QString, why);
        if (program == u"firefox"_s && QGuiApplication::platformName() == u"offscreen"_s)
            QSKIP("the offscreen platform opens no URL itself: test_dialogs_x11 runs this");
        QTemporaryDir dir;
        const QString bin = dir.filePath(u"bin"_s);
        QVERIFY(QDir().mkpath(bin));
        const QString argument = dir.filePath(u"argument"_s);
        if (!program.isEmpty()) {
            QFile script(bin + u'/' + program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // printf %s adds no newline, so the file holds exactly the bytes of the argument. The
            // row's opener line comes last and sets the script's exit status.
            script.write(
                "#!/bin/sh\nprintf %s \"$1\" > '" + QFile::encodeName(argument) + "'\n" + opener.toUtf8() + "\n");
            // Closing flushes the script to disk; Linux also refuses to execute a file that is
            // still open for writing.
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        // A failing QCOMPARE or QVERIFY returns from the function at once, so the guard is what
        // puts PATH back on each way out.
        const auto restore = qScopeGuard([path] { qputenv("PATH", path); });
        // the stand-in alone (its shell is named by its first line, printf is the shell's own)
        qputenv("PATH", QFile::encodeName(bin));

        // The address holds an escaped space and a $(...) that a shell would run if the address
        // were pasted into a command line. Passed as one plain argument, it arrives unchanged and
        // equals page.toEncoded().
        const QUrl page(u"http://127.0.0.1:8123/my%20cross.htm?x=$(touch%20planted)"_s);
        QCOMPARE(QtDialogs().openDocument(page), why);
        if (!program.isEmpty()) {
            // a browser Qt starts is not waited for
            QTRY_VERIFY(QFile::exists(argument));
            QFile told(argument);
            QVERIFY(told.open(QIODevice::ReadOnly));
            QCOMPARE(told.readAll(), page.toEncoded());
        }
    }

private:
    /* what a message box showed */
    struct SeenBox {
        QString title;
        QString text;
        // -1 is not a value of QMessageBox::Icon, so a box that was never recorded can't pass the
        // comparison. The text format below starts at -1 for the same reason.
        int icon = -1;
        QStringList captions;
        QString defaultCaption;
        int format = -1; // the box's text format
        QString shown; // the text its label shows, as a screen reader reads it
        bool closedByPress = false;
    };

    /* records the next message box into seen, then answers it by pressing press */
    static void whenBox(SeenBox& seen, const QString& press)
    {
        // press is captured by value because the callback runs after whenBox has returned. seen is
        // captured by reference, so the caller must keep it alive until the box is closed.
        testing::whenModal([&seen, press](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.format = box->textFormat();
            // The object name Qt gives the label that holds a message box's text. If it isn't
            // found, readable stays null and the check below fails.
            auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
            QAccessibleInterface* readable = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
            QVERIFY(readable);
            seen.shown = readable->text(QAccessible::Name);
            for (QAbstractButton* button : box->buttons())
                seen.captions.append(button->text());
            // A box may have no default button; the caption then stays empty and the comparison in
            // boxes() fails instead of a null pointer being followed.
            if (box->defaultButton())
                seen.defaultCaption = box->defaultButton()->text();
            // Comes after the recording, since answering closes the box, and before the visibility
            // check, which relies on the box being hidden as soon as it is answered.
            answerBox(box, press);
            seen.closedByPress = !box->isVisible();
        });
    }

    // Escape, Return and close are tried first and anything else is looked up as a caption, so a
    // button with one of those three captions could not be pressed by name.
    static void answerBox(QMessageBox* box, const QString& press)
    {
        if (press == u"Escape") {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        if (press == u"Return") { // typed into the control that has the focus, as the author does
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            return;
        }
        if (press == u"close") {
            // Closing a QMessageBox counts as pressing its escape button, which is why the
            // "warning closed" row expects Cancel.
            box->close();
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            // The match is exact, mnemonic included: "&Yes" finds the button and "Yes" does not.
            if (button->text() == press) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        // Reached when no button has the caption; the failure is recorded but the box has not been
        // answered.
        QFAIL("no such button");
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
