// The main window's and the clue editor's layouts as the author meets them: the room a larger window or puzzle
// gives goes to the grid first, no two controls overlap, the messages of a grid with blocks in their panel, the
// panels as the author left them, the cells' numbers clear of their letters.
#include "core/puzzle/PuzzleDocument.h"
#include "core/shell/UserOptions.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "support/MainWindow.h"
#include "support/Pixels.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {
/* the rectangle of widget in window's coordinates */
QRect inWindow(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

/* the bounding box of the pixels inside field for which ink says yes; null when there are none */
template <class Ink> QRect inkBox(const QRect& field, Ink ink)
{
    QRect box;
    for (int y = field.top(); y <= field.bottom(); ++y) {
        for (int x = field.left(); x <= field.right(); ++x) {
            if (ink(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QStringList rowsOf(int size, QChar letter)
{
    return QStringList(size, QString(size, letter));
}

QJsonObject optionsFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}
} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_fixture = std::make_unique<testing::MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    /* a larger window gives its room to the grid first: the messages get wider only once the grid's cells fill its
       height, and whatever the size, every control shows whole, apart from the others */
    void extraRoomGoesToTheGridFirst_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QSize>("grown");
        const QSize grown[] = {{300, 0}, {0, 300}, {150, 200}, {40, 120}, {600, 500}};
        for (const QSize& by : grown) {
            QTest::addRow("free-form 10 x 10, %d x %d more", by.width(), by.height()) << 10 << false << by;
            QTest::addRow("blocked 15 x 15, %d x %d more", by.width(), by.height()) << 15 << true << by;
        }
        QTest::newRow("free-form 13 x 13, taller") << 13 << false << QSize(0, 240);
    }

    void extraRoomGoesToTheGridFirst()
    {
        QFETCH(int, size);
        QFETCH(bool, blocked);
        QFETCH(QSize, grown);
        newPuzzle(size, blocked);
        const int pitchBefore = ui().CWGrid->cellRect(1, 0).left() - ui().CWGrid->cellRect(0, 0).left();
        const int messagesBefore = ui().mmoIntro->width();
        const QSize wanted = m_fixture->window().size() + grown;
        m_fixture->window().resize(wanted);
        QTRY_COMPARE(m_fixture->window().size(), wanted);
        QTest::qWait(10);
        checkControlsApart();

        const LetterGrid& grid = ui().CWGrid->grid();
        const QRect first = ui().CWGrid->cellRect(0, 0);
        const QRect last = ui().CWGrid->cellRect(grid.width() - 1, grid.height() - 1);
        const int pitch = ui().CWGrid->cellRect(1, 0).left() - first.left();
        QVERIFY(pitch >= pitchBefore);
        // the cells fill the grid's height or its width, to within one cell
        const int spareHeight = ui().CWGrid->height() - (last.bottom() - first.top() + 1);
        const int spareWidth = ui().CWGrid->width() - (last.right() - first.left() + 1);
        QVERIFY2(spareHeight < pitch || spareWidth < pitch, qPrintable(u"%1, %2"_s.arg(spareHeight).arg(spareWidth)));
        if (!blocked && ui().mmoIntro->width() > messagesBefore) {
            // the messages took width only because the grid had all the width its height lets it use
            QVERIFY2(spareHeight < pitch, qPrintable(QString::number(spareHeight)));
            QVERIFY(spareWidth >= 0);
        }
        if (!blocked && grown.height() > 0)
            QVERIFY(ui().mmoIntro->height() > 73);
    }

    /* a larger puzzle makes the window grow until its cells are as large as the 10 x 10's at start, where the screen
       has the room */
    void largerPuzzlesGetTheDesignedCells_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("blocked 13 x 13") << 13 << true;
        QTest::newRow("blocked 15 x 15") << 15 << true;
        QTest::newRow("blocked 21 x 21") << 21 << true;
        QTest::newRow("blocked 25 x 25") << 25 << true;
        QTest::newRow("free-form 15 x 15") << 15 << false;
        QTest::newRow("blocked 5 x 5") << 5 << true;
    }

    void largerPuzzlesGetTheDesignedCells()
    {
        QFETCH(int, size);
        QFETCH(bool, blocked);
        const int designed = ui().CWGrid->cellRect(1, 0).left() - ui().CWGrid->cellRect(0, 0).left();
        newPuzzle(size, blocked);
        const QRect screen = m_fixture->window().screen()->availableGeometry();
        QTRY_VERIFY(screen.contains(m_fixture->window().frameGeometry()));
        const int pitch = ui().CWGrid->cellRect(1, 0).left() - ui().CWGrid->cellRect(0, 0).left();
        const QRect frame = m_fixture->window().frameGeometry();
        const bool screenFull = frame.width() >= screen.width() - 2 || frame.height() >= screen.height() - 2;
        QVERIFY2(pitch >= designed || screenFull,
            qPrintable(u"%1 against %2 in %3 x %4"_s.arg(pitch).arg(designed).arg(frame.width()).arg(frame.height())));
        checkControlsApart();
    }

    /* in a grid with blocks the three messages are in the Solver Messages panel, the same boxes with what the author
       typed; back in a free-form grid they are in their designed places again */
    void messagesMoveIntoTheirPanelAndBack()
    {
        QVERIFY(!ui().dckMessages->isVisible());
        QTest::keyClick(ui().mmoIntro, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(ui().mmoIntro, u" Have fun"_s);
        const Messages typed = m_fixture->window().messages();
        QVERIFY(typed.Intro.endsWith(u" Have fun"_s));

        newPuzzle(15, true);
        QVERIFY(ui().dckMessages->isVisible());
        for (QWidget* control : {static_cast<QWidget*>(ui().lblWelcome), static_cast<QWidget*>(ui().mmoIntro),
                 static_cast<QWidget*>(ui().mmoIncorrect), static_cast<QWidget*>(ui().mmoCorrect)}) {
            QVERIFY(ui().dckMessages->isAncestorOf(control));
            QVERIFY(control->isVisible());
        }
        QCOMPARE(m_fixture->window().messages(), typed);
        // the boxes keep their behaviour: typing and their own undo
        ui().mmoCorrect->setFocus();
        QTest::keyClick(ui().mmoCorrect, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(ui().mmoCorrect, u"!"_s);
        QCOMPARE(m_fixture->window().messages().Correct, typed.Correct + u"!"_s);
        QTest::keyClick(ui().mmoCorrect, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_fixture->window().messages().Correct, typed.Correct);
        // Tab goes from the grid through the messages to the buttons, as in the designed window
        QWidget* order[] = {ui().mmoIntro, ui().mmoIncorrect, ui().mmoCorrect, ui().btnAddClues};
        QWidget* focus = ui().mmoIntro;
        focus->setFocus();
        for (std::size_t i = 1; i < std::size(order); ++i) {
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
            QCOMPARE(focus, order[i]);
        }
        checkControlsApart();

        newPuzzle(10, false);
        QVERIFY(!ui().dckMessages->isVisible());
        QCOMPARE(ui().mmoIntro->parentWidget(), ui().clientArea);
        QCOMPARE(m_fixture->window().messages(), typed);
        checkControlsApart();
    }

    /* the panel collapses to its title and opens again by a click on it; the next start shows it as the author left
       it, and the options file keeps what another copy wrote meanwhile */
    void messagesPanelStaysAsLeft()
    {
        newPuzzle(15, true);
        const int open = ui().dckMessages->height();
        QTest::mouseClick(ui().btnSolverMessages, Qt::LeftButton);
        QTRY_VERIFY(!ui().mmoIntro->isVisible());
        QTRY_VERIFY(ui().dckMessages->height() < open / 2);
        // the lists above take the room
        QVERIFY(ui().dckMessages->isVisible());
        QCOMPARE(optionsFile(m_fixture->optionsPath()).value(u"solverMessagesCollapsed"_s), QJsonValue(true));

        // another copy's choice, written meanwhile
        UserOptions other(m_fixture->optionsPath());
        other.setMoveOnAfterLetter(true);
        m_fixture->restart(m_fixture->settingsPath());
        newPuzzle(15, true);
        QVERIFY(ui().dckMessages->isVisible());
        QVERIFY(!ui().mmoIntro->isVisible());
        QTest::mouseClick(ui().btnSolverMessages, Qt::LeftButton);
        QTRY_VERIFY(ui().mmoIntro->isVisible());
        const QJsonObject file = optionsFile(m_fixture->optionsPath());
        QCOMPARE(file.value(u"solverMessagesCollapsed"_s), QJsonValue(false));
        QCOMPARE(file.value(u"moveOnAfterLetter"_s), QJsonValue(true));
    }

    /* the panels at the right keep the width the author gave them, in the next run too */
    void panelsKeepTheirWidth()
    {
        newPuzzle(15, true);
        QMainWindow& window = m_fixture->window();
        QTRY_VERIFY(ui().dckClues->width() > 0);
        // a window with room for the client area and the panels to give each other
        const QSize wider = window.size() + QSize(150, 0);
        window.resize(wider);
        QTRY_COMPARE(window.size(), wider);
        const int before = ui().dckClues->width();
        // the panels made 60 pixels wider, as a drag of their edge does (the offscreen platform passes such a drag
        // over)
        window.resizeDocks({ui().dckClues}, {before + 60}, Qt::Horizontal);
        QTRY_VERIFY(ui().dckClues->width() > before + 40);
        const int dragged = ui().dckClues->width();
        QTRY_COMPARE(optionsFile(m_fixture->optionsPath()).value(u"panelsWidth"_s).toInt(), dragged);

        m_fixture->restart(m_fixture->settingsPath());
        newPuzzle(15, true);
        // as wide as the screen lets the window be beside the client area
        const QRect screen = m_fixture->window().screen()->availableGeometry();
        QTRY_VERIFY(ui().dckClues->width() == dragged
            || (m_fixture->window().frameGeometry().width() >= screen.width() - 2
                && ui().dckClues->width() > before - 10));
    }

    /* a cell's number and its letter never touch, at every size of cell that shows numbers */
    void numbersClearOfLetters_data()
    {
        QTest::addColumn<QChar>("letter");
        for (const QChar letter : {u'W', u'M', u'J', u'Q', u'T'})
            QTest::addRow("%c", char(letter.unicode())) << letter;
    }

    void numbersClearOfLetters()
    {
        QFETCH(QChar, letter);
        constexpr int Size = 12;
        PuzzleDocument document;
        LetterGridWidget grid(document);
        const auto picture = [&](const QStringList& rows, int pitch) {
            document.load({LetterGrid::fromPicture(rows), {}, {}, {}, Symmetry::None});
            // the cursor away from the cells looked at
            document.setCursor({Size - 1, Size - 1, Direction::Across});
            grid.resize(Size * pitch + LetterGridWidget::LineWidth, Size * pitch + LetterGridWidget::LineWidth);
            return grid.grab().toImage();
        };
        const QColor white(Qt::white);
        for (int pitch = LetterGridWidget::NumberedPitch; pitch <= 48; ++pitch) {
            const QImage empty = picture(rowsOf(Size, u'.'), pitch);
            const QImage full = picture(rowsOf(Size, letter), pitch);
            // the first row's cells are numbered 1 to 12, the first column's 1 and 13 to 23
            for (const QPoint cell : {QPoint(0, 0), QPoint(9, 0), QPoint(11, 0), QPoint(0, 11)}) {
                const QRect field = grid.cellRect(cell.x(), cell.y())
                                        .adjusted(LetterGridWidget::LineWidth, LetterGridWidget::LineWidth,
                                            -LetterGridWidget::LineWidth, -LetterGridWidget::LineWidth);
                const QRect number = inkBox(
                    field, [&](int x, int y) { return testing::colourDistance(empty.pixelColor(x, y), white) > 120; });
                const QRect letterInk = inkBox(field, [&](int x, int y) {
                    return testing::colourDistance(full.pixelColor(x, y), empty.pixelColor(x, y)) > 120;
                });
                const QString where = u"pitch %1, cell %2, %3"_s.arg(pitch).arg(cell.x()).arg(cell.y());
                QVERIFY2(!number.isNull() && !letterInk.isNull(), qPrintable(where));
                QVERIFY2(!number.intersects(letterInk), qPrintable(where));
                QVERIFY2(field.contains(letterInk), qPrintable(where));
            }
        }
    }

    /* the clue editor as designed at its first size; larger, its tables take the room and the Definitions column
       the width */
    void clueEditorGrowsWithItsWindow()
    {
        TfrmAddClues& editor = m_fixture->editor();
        testing::ClueEditorControls controls = m_fixture->editorControls();
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QRect across = controls.AcrossGrid->geometry();
        const QRect down = controls.DownGrid->geometry();
        const int definitions = controls.AcrossGrid->columnWidth(2);
        editor.resize(editor.size() + QSize(200, 300));
        QTRY_COMPARE(controls.AcrossGrid->width(), across.width() + 200);
        for (QTableView* table : {controls.AcrossGrid, controls.DownGrid}) {
            QVERIFY(table->height() > across.height() + 100);
            QCOMPARE(table->columnWidth(2), definitions + 200);
        }
        QVERIFY(!controls.AcrossGrid->geometry().intersects(controls.DownGrid->geometry()));
        QVERIFY(!controls.DownGrid->geometry().intersects(controls.btnOK->geometry()));
        QVERIFY(editor.rect().contains(controls.btnOK->geometry()));
        QVERIFY(std::abs(controls.btnOK->geometry().center().x() - editor.rect().center().x()) <= 1);
        QCOMPARE(controls.DownGrid->geometry().left(), down.left());
        editor.hide();
    }

private:
    void newPuzzle(int size, bool blocked)
    {
        m_fixture->dialogs.newPuzzles
            = {GridShape {size, size, blocked ? GridKind::Blocked : GridKind::FreeForm, Symmetry::Rotational}};
        ui().actNew->trigger();
        QTest::qWait(20);
    }

    /* every control shown in the window is inside it and overlaps no other; the panels overlap neither the client
       area nor each other */
    void checkControlsApart()
    {
        QMainWindow& window = m_fixture->window();
        const QList<QWidget*> controls {ui().lblCrossword, ui().CWGrid, ui().lblWelcome, ui().mmoIntro, ui().lblWrong,
            ui().mmoIncorrect, ui().Label1, ui().mmoCorrect, ui().btnAddClues, ui().BitBtn1, ui().btnInfo, ui().btnQuit,
            ui().lblCopyright};
        QList<QWidget*> panels {ui().clientArea, ui().dckClues, ui().dckCurrentClue, ui().dckMessages};
        if (ui().pnlSuggestions)
            panels.append(ui().pnlSuggestions);
        for (const QList<QWidget*>& group : {controls, panels}) {
            for (qsizetype i = 0; i < group.size(); ++i) {
                if (!group[i]->isVisible())
                    continue;
                const QRect place = inWindow(group[i], &window);
                QVERIFY2(window.rect().contains(place), qPrintable(group[i]->objectName()));
                for (qsizetype j = i + 1; j < group.size(); ++j) {
                    const QRect overlap = place & inWindow(group[j], &window);
                    // a label may touch the box below it that it names, as designed
                    const bool touching = qobject_cast<QLabel*>(group[i]) && overlap.height() <= 1;
                    QVERIFY2(!group[j]->isVisible() || overlap.isEmpty() || touching,
                        qPrintable(group[i]->objectName() + u" and "_s + group[j]->objectName()));
                }
            }
        }
        const LetterGrid& grid = ui().CWGrid->grid();
        QVERIFY(ui().CWGrid->rect().contains(ui().CWGrid->cellRect(grid.width() - 1, grid.height() - 1)));
    }

    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }

    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestWindowLayout)
#include "test_windowlayout.moc"
