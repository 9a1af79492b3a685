/*
 * Checks the main window itself: its layout and focus order, typing in the letter grid, the
 * message boxes, and quitting or closing. Each test gets a window of its own from the fixture,
 * with settings that don't exist yet and dialogs that give scripted answers. Input is sent as key,
 * mouse and input-method events, and results are read from the grid, the document's state, the
 * recorded questions and the settings file. Tests that need stored settings close the window first
 * and then restart the fixture on the same or another path.
 */
#include "core/shell/Settings.h"
#include "gui/controls/MessageEdit.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "support/Layout.h"
#include "support/MainWindow.h"
#include "support/Pixels.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

using namespace velmora;
using velmora::testing::ScriptedDialogs;

class TestCrossword : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_window = &m_fixture->window();
        m_dialogs = &m_fixture->dialogs;
    }

    // Destroys the window along with its fixture, which leaves m_window and m_dialogs dangling
    // until the next init sets them.
    void cleanup() { m_fixture.reset(); }

    void layout()
    {
        // Qt keeps the "[*]" placeholder in windowTitle() and shows an asterisk in its place only
        // while the window is marked as modified.
        QCOMPARE(m_window->windowTitle(), u"Velmora[*]"_s);
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(ui().lblWelcome->text(), u"Welcome message:"_s);
        QCOMPARE(ui().lblWrong->text(), u"\"Incorrect\" message:"_s);
        QCOMPARE(ui().Label1->text(), u"\"Correct\" message:"_s);
        const QStringList captions {
            ui().btnAddClues->text(), ui().BitBtn1->text(), ui().btnInfo->text(), ui().btnQuit->text()};
        QCOMPARE(captions, (QStringList {u"Add Clues"_s, u"Export to Web"_s, u"Info"_s, u"Quit"_s}));
        const QColor maroon(0x80, 0x00, 0x00);
        const QColor navy(0x00, 0x00, 0x80);
        // Rectangles are x, y, width and height within the 555 by 433 client area, with a text
        // colour where one is checked. The third button is a pixel wider than the others: it runs
        // from 280 to 409, which leaves a gap of 6 before the last one at 415.
        testing::checkLayout(*ui().clientArea, QSize(555, 433),
            {{ui().lblCrossword, QRect(109, 16, 336, 33), maroon}, {ui().CWGrid, QRect(17, 60, 264, 265)},
                {ui().lblWelcome, QRect(296, 56, 237, 25), maroon}, {ui().mmoIntro, QRect(296, 80, 241, 73)},
                {ui().lblWrong, QRect(296, 160, 237, 25), maroon}, {ui().mmoIncorrect, QRect(296, 188, 241, 53)},
                {ui().Label1, QRect(296, 248, 237, 25), maroon}, {ui().mmoCorrect, QRect(296, 276, 241, 49)},
                {ui().btnAddClues, QRect(11, 343, 128, 37), navy}, {ui().BitBtn1, QRect(146, 343, 128, 37), navy},
                {ui().btnInfo, QRect(280, 343, 129, 37), navy}, {ui().btnQuit, QRect(415, 343, 128, 37), navy},
                {ui().lblCopyright, QRect(29, 396, 497, 25), maroon}});
    }

    void startsCentredWithDefaultsAndGridFocused()
    {
        testing::checkCentred(*m_window);
        QCOMPARE(m_window->messages(), Messages::defaults());
        QCOMPARE(QApplication::focusWidget(), ui().CWGrid);
        QCOMPARE(ui().CWGrid->currentColumn(), 0);
        QCOMPARE(ui().CWGrid->currentRow(), 0);
        QVERIFY(!m_window->document().state().GridModified);
        QVERIFY(!m_window->document().state().CluesComplete);
    }

    // Starts from the focused grid and goes once round all eight controls, back to the grid. Tab
    // therefore has to leave the message boxes and the grid without entering anything.
    void tabFollowsFocusOrder()
    {
        const QList<QWidget*> order {ui().mmoIntro, ui().mmoIncorrect, ui().mmoCorrect, ui().btnAddClues, ui().BitBtn1,
            ui().btnInfo, ui().btnQuit, ui().CWGrid};
        for (QWidget* expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        QVERIFY(!m_window->document().state().GridModified);
    }

    // The rule follows the text of the key: a letter from A to Z in either case is stored in upper
    // case, and other characters empty the cell, control characters included. Delete's 0x7f and
    // keys without text leave it alone. Backspace is the exception, as it empties the cell even
    // without text.
    void keyRule_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("modified");
        // clang-format off
        QTest::newRow("lower-case q") << int(Qt::Key_Q) << "q" << "" << "Q" << true;
        QTest::newRow("upper-case Q") << int(Qt::Key_Q) << "Q" << "A" << "Q" << true;
        // The modified mark follows the key press, not a comparison of contents, so typing the
        // same letter again sets it as well.
        QTest::newRow("same letter again") << int(Qt::Key_A) << "a" << "A" << "A" << true;
        QTest::newRow("space") << int(Qt::Key_Space) << " " << "A" << "" << true;
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << "A" << "" << true;
        QTest::newRow("punctuation") << int(Qt::Key_Period) << "." << "A" << "" << true;
        QTest::newRow("e acute") << int(Qt::Key_Eacute) << "\u00e9" << "A" << "" << true;
        QTest::newRow("sharp s") << int(Qt::Key_ssharp) << "\u00df" << "A" << "" << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << "A" << "" << true;
        // The same key may arrive with or without text, and both forms must give the same result;
        // Delete has two rows for this reason too.
        QTest::newRow("Backspace without text") << int(Qt::Key_Backspace) << "" << "A" << "" << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << "A" << "" << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << "A" << "" << true;
        QTest::newRow("control character") << int(Qt::Key_C) << "\x03" << "A" << "" << true;
        QTest::newRow("Delete as X11 sends it") << int(Qt::Key_Delete) << "\x7f" << "A" << "A" << false;
        QTest::newRow("Delete without text") << int(Qt::Key_Delete) << "" << "A" << "A" << false;
        QTest::newRow("F2") << int(Qt::Key_F2) << "" << "A" << "A" << false;
        // clang-format on
    }

    void keyRule()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, modified);
        LetterGridWidget* grid = ui().CWGrid;
        LetterGrid cells;
        // setCell takes the column first, while setCurrentCell below takes the row first. The Z to
        // the right would reveal a key that reached the wrong cell.
        cells.setCell(3, 4, before);
        cells.setCell(4, 4, u"Z"_s);
        // Loading leaves the grid unmodified, so a mark found later comes from the key press
        // alone.
        m_window->document().load({cells});
        grid->setCurrentCell(4, 3); // row 4, column 3

        // The event is built by hand so that key and text can be combined freely, such as
        // Backspace with no text.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(grid, &press);

        QCOMPARE(grid->cellText(3, 4), after);
        QCOMPARE(m_window->document().state().GridModified, modified);
        // Typing doesn't move the current cell; only arrows, the mouse or code do.
        QCOMPARE(grid->currentColumn(), 3);
        QCOMPARE(grid->currentRow(), 4);
        QCOMPARE(grid->cellText(4, 4), u"Z"_s);
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    // C, A and T fill row 0 with Right between them. Down and Left then lead from column 2 to
    // column 1 of row 1, where the x lands, hence ".X" with a dot for the empty cell.
    void typingWithRealKeysAndArrows()
    {
        LetterGridWidget* grid = ui().CWGrid;
        QTest::keyClicks(grid, u"c"_s);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClicks(grid, u"a"_s);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClicks(grid, u"T"_s);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Left);
        QTest::keyClicks(grid, u"x"_s);
        QCOMPARE(grid->grid(), LetterGrid::fromRows({u"CAT"_s, u".X"_s}));
        QVERIFY(m_window->document().state().GridModified);

        // A click makes the cell under it current, here the one at column 9 of row 9, and the next
        // letter goes there.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(9, 9).center());
        QTest::keyClicks(grid, u"z"_s);
        QCOMPARE(grid->cellText(9, 9), u"Z"_s);
    }

    void currentCellInSelectionColours()
    {
        LetterGridWidget* grid = ui().CWGrid;
        QTest::keyClicks(grid, u"l"_s);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Right);
        // the current cell is now column 2 of row 0; the two letters stand apart, in no word (whose cells would be
        // highlighted)
        QTest::keyClicks(grid, u"h"_s);
        const testing::FieldLook current = lookOf(grid, 2, 0);
        const testing::FieldLook other = lookOf(grid, 0, 0);
        // Anti-aliasing leaves a thin stroke a shade off its colour.
        QCOMPARE(current.background, QColor(0x00, 0x00, 0x80));
        // Stroke pixels are blended with the background, so the text colour may differ a little
        // from pure white; the background is compared exactly.
        QVERIFY2(testing::colourDistance(current.text, Qt::white) <= 32, qPrintable(current.text.name()));
        QCOMPARE(other.background, QColor(Qt::white));
        QVERIFY2(testing::colourDistance(other.text, Qt::black) <= 32, qPrintable(other.text.name()));
    }

    // Input-method text has to follow the same rule as single keys, one character after the other,
    // all in the current cell.
    void inputMethodTextGoesCharacterByCharacter()
    {
        LetterGridWidget* grid = ui().CWGrid;
        // The platform asks the focused control whether it takes input-method text (compose and dead keys),
        // also after the current cell moved and the focus went away and came back.
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Left);
        QTest::keyClick(grid, Qt::Key_Tab);
        // Tab moved on to the first message box, and this brings the focus back to the grid before
        // the queries.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::focusObject(), static_cast<QObject*>(grid));
        QVERIFY(grid->testAttribute(Qt::WA_InputMethodEnabled));
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
        QVERIFY(query.value(Qt::ImEnabled).toBool());
        QVERIFY(QGuiApplication::inputMethod()->queryFocusObject(Qt::ImEnabled, {}).toBool());

        QInputMethodEvent letters;
        letters.setCommitString(u"ab"_s);
        QApplication::sendEvent(grid, &letters);
        // A is written first and B then replaces it, because the current cell stays where it is.
        QCOMPARE(grid->cellText(0, 0), u"B"_s);
        QVERIFY(m_window->document().state().GridModified);

        QInputMethodEvent accented;
        accented.setCommitString(u"q\u00e9"_s);
        QApplication::sendEvent(grid, &accented);
        // Q is stored first, and the accented letter after it empties the cell again.
        QCOMPARE(grid->cellText(0, 0), QString());
    }

    void textBoxesIgnoreEnterAndKeepLineBreaks()
    {
        MessageEdit* box = ui().mmoCorrect;
        box->setFocus();
        // The box starts with a default message, so it is emptied before typing.
        box->setMessage(QString());
        QTest::keyClicks(box, u"Well"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        QTest::keyClicks(box, u" done"_s);
        QCOMPARE(box->message(), u"Well done"_s);

        // The box works with "\n" inside while message() returns "\r\n", and a line break at the
        // end must survive both ways.
        box->setMessage(u"one\r\ntwo\r\n"_s);
        QCOMPARE(box->toPlainText(), u"one\ntwo\n"_s);
        QCOMPARE(box->message(), u"one\r\ntwo\r\n"_s);
    }

    void quitAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Yes") << int(Dialogs::Answer::Yes) << true;
        QTest::newRow("No") << int(Dialogs::Answer::No) << false;
        QTest::newRow("Cancel") << int(Dialogs::Answer::Cancel) << false;
    }

    // Quit closes the window on Yes only. The settings file doesn't exist beforehand, so its
    // presence afterwards shows whether closing wrote it.
    void quitAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        // a letter in the grid, saved: nothing is unsaved, so Quit asks its own question
        QTest::keyClicks(ui().CWGrid, u"w"_s);
        m_dialogs->saveNames = {m_fixture->filePath(u"w.ipuz"_s)};
        // Saving takes the name scripted just before and clears the unsaved state. Changing a
        // message afterwards doesn't bring up a question about saving, as the single recorded
        // question shows.
        m_window->savePuzzleAs();
        ui().mmoIntro->setMessage(u"Hello, class; begin"_s);
        m_dialogs->answers = {Dialogs::Answer(answer)};

        QTest::mouseClick(ui().btnQuit, Qt::LeftButton);

        QCOMPARE(m_dialogs->asked.size(), 1);
        QCOMPARE(m_dialogs->asked[0].kind, Dialogs::Kind::Confirmation);
        QCOMPARE(m_dialogs->asked[0].text, u"Are you sure you want to quit?"_s);
        QCOMPARE(m_dialogs->asked[0].buttons, Dialogs::Buttons::YesNoCancel);
        QCOMPARE(m_window->isVisible(), !closes);
        // No and Cancel must leave no settings behind, only the open window with its letter.
        QCOMPARE(QFile::exists(settingsPath()), closes);
        if (closes)
            QCOMPARE(loadMessages(settingsPath()).Intro, u"Hello, class; begin"_s);
        else
            QCOMPARE(ui().CWGrid->cellText(0, 0), u"W"_s);
    }

    // The close box asks nothing here because the grid is untouched; changed messages are stored
    // silently.
    void closeBoxSavesWithoutAsking()
    {
        ui().mmoIncorrect->setMessage(u"Not yet,\r\ntry \"again\""_s);
        ui().mmoCorrect->setMessage(QString());
        QVERIFY(m_window->close());
        QVERIFY(m_dialogs->asked.isEmpty());
        const Messages saved = loadMessages(settingsPath());
        QCOMPARE(saved.Incorrect, u"Not yet,\r\ntry \"again\""_s);
        // An emptied message is stored as empty and must not turn back into the default on
        // reading, whereas the untouched Intro still equals its default.
        QCOMPARE(saved.Correct, QString());
        QCOMPARE(saved.Intro, Messages::defaults().Intro);

        // A new window on the same settings has to show the same three messages, line breaks and
        // quotes included.
        m_fixture->restart(settingsPath());
        QCOMPARE(m_fixture->window().messages(), saved);
    }

    void unwritableSettingsStillClose()
    {
        // A settings path below a regular file cannot be created, not even by root.
        QFile blocker(m_fixture->filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The path treats a regular file as a folder, which makes creating the settings file fail
        // for any user.
        const QString path = blocker.fileName() + u"/velmora.ini"_s;
        m_fixture->restart(path);
        TfrmCrossword& window = m_fixture->window();
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        // The restart replaced the window but not the dialogs object, so m_dialogs still holds the
        // recorded error.
        QCOMPARE(m_dialogs->errors, QStringList {u"Unable to write to "_s + path});
        // The recorded error has no full stop; errorBoxText adds it for display.
        QCOMPARE(errorBoxText(m_dialogs->errors[0]), u"Unable to write to "_s + path + u'.');
    }

private:
    /* the look of the cell's field inside its lines, as the grid shows it */
    static testing::FieldLook lookOf(LetterGridWidget* grid, int col, int row)
    {
        // The field is shrunk by the line width on each side, so that grid lines are not taken for
        // background or text.
        const int line = LetterGridWidget::LineWidth;
        const QRect field = grid->cellRect(col, row).adjusted(line, line, -line, -line);
        // the grab has device pixels
        const QImage picture = grid->grab().toImage();
        // Cell rectangles are in logical pixels. At a ratio of 2, a corner at (10, 20) lies at
        // (20, 40) in the picture, so both corners are scaled before the look is taken.
        const qreal ratio = picture.devicePixelRatio();
        return testing::lookOf(
            picture, QRect(QPointF(field.topLeft() * ratio).toPoint(), QPointF(field.bottomRight() * ratio).toPoint()));
    }

    QString settingsPath() const { return m_fixture->settingsPath(); }

    /* the main window's controls */
    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }

    std::unique_ptr<testing::MainWindowFixture> m_fixture;
    // Both pointers refer to objects held by the fixture and own nothing. After a restart, tests
    // here fetch the window from the fixture instead of using m_window.
    TfrmCrossword* m_window = nullptr;
    ScriptedDialogs* m_dialogs = nullptr;
};

QTEST_MAIN(TestCrossword)
#include "test_crossword.moc"
