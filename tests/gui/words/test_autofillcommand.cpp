#include "core/words/FillScores.h"
#include "core/words/SlotWords.h"
#include "gui/words/AutofillCommand.h"
#include "gui/words/AutofillProgress.h"
#include "gui/words/FillScoreButton.h"
#include "gui/words/SuggestionModel.h"
#include "gui/words/SuggestionsPanel.h"
#include "gui/words/WordListsDialog.h"
#include "support/Controls.h"
#include "support/WordFixtures.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTreeView>

using namespace velmora;
using namespace Qt::StringLiterals;

/* what the author does with the main window */
using Input = std::function<void(TfrmCrossword&)>;
Q_DECLARE_METATYPE(Input)

namespace {
using testing::loadGrid;
using testing::slotWord;
using testing::SmallList;
using testing::ThreeRows;
using testing::typeInto;
using testing::useLists;
using testing::writeList;

/* runs actions inside the first message box that shows from now on (one that a later event opens: a fill's outcome) */
void whenBoxShows(QObject* context, std::function<void(QMessageBox*)> actions)
{
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, actions] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->deleteLater();
        timer->stop();
        actions(box);
        if (box->isVisible())
            box->done(QDialog::Rejected);
    });
    timer->start(20);
}

/* Ctrl+Shift+F, as the author presses it in the grid (a desktop gives the window the keys again after a dialog) */
void pressAutofill(TfrmCrossword& window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(testing::MainWindowControls(window).CWGrid, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
}

/* the context menu of the suggestions' row, and its action named text chosen with a click */
void chooseFromWordMenu(SuggestionsPanel* panel, int row, const QString& text)
{
    QTreeView* lstWords = testing::control<QTreeView>(*panel, u"lstWords"_s);
    const QRect rect = lstWords->visualRect(panel->model()->index(row, 0));
    QTimer::singleShot(0, [text] {
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        for (QAction* action : menu->actions()) {
            if (action->text().remove(u'&') == text) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        menu->close();
        QFAIL(qPrintable(u"no menu entry "_s + text));
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, rect.center(), lstWords->viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(lstWords->viewport(), &event);
}
} // namespace

class TestAutofillCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_fixture = std::make_unique<testing::MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    /* A fill that fails at once, with the real boxes: the progress box never comes up over the outcome, whose OK
       takes the keys. */
    void progressBoxNeverOverTheOutcome()
    {
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, SmallList)}});
        loadGrid(*m_fixture, ThreeRows);
        typeInto(*m_fixture, 0, 2, u"XY"_s);
        TfrmCrossword& window = m_fixture->window();
        m_fixture->dialogs.realBoxes = true;
        QSignalSpy finished(&window.wordTools(), &WordTools::autofillFinished);
        bool boxSeen = false;
        whenBoxShows(this, [&](QMessageBox* box) {
            QVERIFY2(box->text().startsWith(u"No fill exists: "_s), qPrintable(box->text()));
            // well past the progress box's delay
            QTest::qWait(600);
            for (AutofillProgress* progress : window.findChildren<AutofillProgress*>())
                QVERIFY(!progress->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), box);
            boxSeen = true;
            QTest::keyClick(box, Qt::Key_Return);
            QTRY_VERIFY(!box->isVisible());
        });
        pressAutofill(window);
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(boxSeen);
        QCOMPARE(finished[0][0].value<FillOutcome::Kind>(), FillOutcome::Kind::NoFill);
        QVERIFY(!testing::progressBox(window));
        QCOMPARE(window.wordTools().autofillCommand().isRunning(), false);
    }

    /* What the author does right after Autofill starts, before its box shows, is refused, and the fill is placed. */
    void inputRefusedWhileFilling_data()
    {
        QTest::addColumn<Input>("input");
        QTest::newRow("a letter") << Input([](TfrmCrossword& window) {
            QTest::keyClick(testing::MainWindowControls(window).CWGrid, Qt::Key_Q, Qt::NoModifier);
        });
        QTest::newRow("Backspace") << Input([](TfrmCrossword& window) {
            QTest::keyClick(testing::MainWindowControls(window).CWGrid, Qt::Key_Backspace);
        });
        QTest::newRow("Ctrl+Z") << Input([](TfrmCrossword& window) {
            QTest::keyClick(testing::MainWindowControls(window).CWGrid, Qt::Key_Z, Qt::ControlModifier);
        });
        QTest::newRow("a click on another square") << Input([](TfrmCrossword& window) {
            LetterGridWidget* grid = testing::MainWindowControls(window).CWGrid;
            QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(3, 4).center());
        });
    }

    void inputRefusedWhileFilling()
    {
        QFETCH(Input, input);
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, SmallList)}});
        loadGrid(*m_fixture, ThreeRows);
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        typeInto(*m_fixture, 0, 2, u"T"_s);
        ui.CWGrid->setCurrentCell(0, 1);
        const LetterGrid typed = m_fixture->document().grid();
        QSignalSpy finished(&window.wordTools(), &WordTools::autofillFinished);
        pressAutofill(window);
        QVERIFY(window.wordTools().autofillCommand().isRunning());
        input(window);
        QCOMPARE(window.statusBar()->currentMessage(), u"Autofill is running: the grid takes no keys until it ends."_s);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].value<FillOutcome::Kind>(), FillOutcome::Kind::Filled);
        const LetterGrid filled = m_fixture->document().grid();
        QCOMPARE(filled.whiteSquareCount(), 0);
        testing::checkEveryWordListed(filled, window.wordTools().words());
        QVERIFY(slotWord(*m_fixture, 0, 2).startsWith('T'));
        QCOMPARE(m_fixture->document().cursor(), (GridCursor {1, 0, Direction::Across}));
        QCOMPARE(ui.actUndo->text(), u"&Undo Autofill"_s);
        // the keys reach the grid again
        QTest::keyClick(ui.CWGrid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_fixture->document().grid(), typed);
    }

    /* The box shows each better fill as it is found; "Use This Fill" places the best so far, one undo step. */
    void useThisFill()
    {
        WordChoices choices;
        choices.autofillSeconds = 60;
        testing::useChoices(*m_fixture, choices);
        if (m_fixture->window().wordTools().words().index().size() == 0)
            QSKIP("needs Debian's scowl package");
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        loadGrid(*m_fixture, testing::American15, Symmetry::Rotational);
        window.wordTools().setProgressDelay(0);
        QSignalSpy finished(&window.wordTools(), &WordTools::autofillFinished);
        pressAutofill(window);
        QTRY_VERIFY(testing::progressBox(window) && testing::progressBox(window)->isVisible());
        const QPointer<AutofillProgress> box = testing::progressBox(window);
        QPushButton* btnUseFill = testing::control<QPushButton>(*box, u"btnUseFill"_s);
        QLabel* lblBest = testing::control<QLabel>(*box, u"lblBest"_s);
        QCOMPARE(testing::control<QLabel>(*box, u"lblStatus"_s)->text(), u"Filling the grid\u2026"_s);
        // the search goes on improving its fill for the minute it has
        QTRY_VERIFY_WITH_TIMEOUT(!box || btnUseFill->isEnabled(), 30000);
        QVERIFY2(box, "the fill ended before the author could choose it");
        QVERIFY2(lblBest->text().startsWith(u"Best fill so far: lowest score "_s), qPrintable(lblBest->text()));
        QTest::mouseClick(btnUseFill, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished[0][0].value<FillOutcome::Kind>(), FillOutcome::Kind::Filled);
        QCOMPARE(m_fixture->document().grid().whiteSquareCount(), 0);
        testing::checkEveryWordListed(m_fixture->document().grid(), window.wordTools().words());
        QVERIFY2(window.statusBar()->currentMessage().endsWith(u"(the fill you chose)."_s),
            qPrintable(window.statusBar()->currentMessage()));
        QCOMPARE(ui.actUndo->text(), u"&Undo Autofill"_s);
        window.undo();
        QCOMPARE(m_fixture->document().grid().whiteSquareCount(), 15 * 15 - 38);
    }

    /* A fill stopped by its budget says so, names the slot, and More Time runs it again with twice the budget. */
    void budgetAndMoreTime()
    {
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, SmallList)}}, 0);
        // seven slots that cross none: a fill takes a step for each at the least
        QStringList sevenRows;
        for (int row = 0; row < 13; ++row)
            sevenRows.append(row % 2 == 0 ? u"....."_s : u"#####"_s);
        loadGrid(*m_fixture, sevenRows);
        TfrmCrossword& window = m_fixture->window();
        window.wordTools().autofillCommand().setStepBudget(1);
        m_fixture->dialogs.answers = {Dialogs::Answer::MoreTime};
        QSignalSpy finished(&window.wordTools(), &WordTools::autofillFinished);
        pressAutofill(window);
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished[0][0].value<FillOutcome::Kind>(), FillOutcome::Kind::NotFound);
        QCOMPARE(finished[1][0].value<FillOutcome::Kind>(), FillOutcome::Kind::NotFound);
        QCOMPARE(m_fixture->dialogs.asked.size(), 2);
        for (const auto& question : m_fixture->dialogs.asked) {
            QCOMPARE(question.buttons, Dialogs::Buttons::MoreTimeCancel);
            QVERIFY2(question.text.startsWith(u"No fill was found in "_s), qPrintable(question.text));
            QVERIFY2(question.text.contains(u" Across (.....)"_s), qPrintable(question.text));
        }
        // the second run had twice the time, and the author then cancelled: the grid is as it was
        QVERIFY2(
            m_fixture->dialogs.asked[0].text.contains(u" in 3 s."_s), qPrintable(m_fixture->dialogs.asked[0].text));
        QVERIFY2(
            m_fixture->dialogs.asked[1].text.contains(u" in 6 s."_s), qPrintable(m_fixture->dialogs.asked[1].text));
        QCOMPARE(m_fixture->document().grid(), LetterGrid::fromPicture(sevenRows));
        QVERIFY(!m_fixture->document().canUndo());

        // with steps enough, the same command fills
        window.wordTools().autofillCommand().setStepBudget(100000);
        pressAutofill(window);
        QTRY_COMPARE(finished.size(), 3);
        QCOMPARE(finished[2][0].value<FillOutcome::Kind>(), FillOutcome::Kind::Filled);
    }

    /* Fill Again refills the squares of the last fill that the author left alone, one undo step; a word typed or
       placed from the suggestions stays. */
    void fillAgain()
    {
        QByteArray words = SmallList;
        for (const char* word : {"STEAM", "STONE", "SLATE", "SPARE", "SHORE", "SHARE", "SCORE", "SNARE"})
            words += QByteArray(word) + ";90\n";
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, words)}});
        loadGrid(*m_fixture, ThreeRows);
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        WordTools& tools = window.wordTools();
        typeInto(*m_fixture, 0, 4, u"TAROT"_s);
        QSignalSpy finished(&tools, &WordTools::autofillFinished);
        pressAutofill(window);
        QTRY_COMPARE(finished.size(), 1);
        const QByteArray first = slotWord(*m_fixture, 0, 0);
        const QByteArray second = slotWord(*m_fixture, 0, 2);
        const int lowest = std::min(tools.words().index().score(5, tools.words().index().find(first)),
            tools.words().index().score(5, tools.words().index().find(second)));
        // the author empties the second word and places a suggestion there: it is the author's now
        ui.CWGrid->setCurrentCell(2, 4);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(ui.CWGrid, Qt::Key_Backspace);
        QCOMPARE(slotWord(*m_fixture, 0, 2), QByteArray("....."));
        SuggestionsPanel* panel = ui.pnlSuggestions;
        ui.lstWords->setFocus();
        ui.lstWords->setCurrentIndex(panel->model()->index(0, 0));
        QTest::keyClick(ui.lstWords, Qt::Key_Return);
        const QByteArray placed = slotWord(*m_fixture, 0, 2);
        QVERIFY(!placed.contains('.'));

        ui.CWGrid->setFocus();
        QTest::keyClick(ui.CWGrid, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished[1][0].value<FillOutcome::Kind>(), FillOutcome::Kind::Filled);
        const QByteArray again = slotWord(*m_fixture, 0, 0);
        QVERIFY2(again != first && !again.contains('.'), again.constData());
        QVERIFY(tools.words().index().score(5, tools.words().index().find(again)) >= lowest);
        QCOMPARE(slotWord(*m_fixture, 0, 2), placed);
        QCOMPARE(slotWord(*m_fixture, 0, 4), QByteArray("TAROT"));
        QCOMPARE(ui.actUndo->text(), u"&Undo Fill Again"_s);
        window.undo();
        QCOMPARE(slotWord(*m_fixture, 0, 0), first);

        // New forgets the last fill: nothing to fill again
        loadGrid(*m_fixture, ThreeRows);
        QTest::keyClick(ui.CWGrid, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(finished.size(), 2);
        QVERIFY2(m_fixture->dialogs.askedTexts().last().startsWith(u"Fill Again fills the squares of the last "_s),
            qPrintable(m_fixture->dialogs.askedTexts().last()));
    }

    /* Never Here keeps a word out of one slot (its start square and direction) for the later fills of the run, not
       out of the others; New forgets it, and the options file never holds it. */
    void neverHere()
    {
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, SmallList)}}, 0);
        loadGrid(*m_fixture, ThreeRows);
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        SuggestionsPanel* panel = ui.pnlSuggestions;
        ui.CWGrid->setCurrentCell(0, 0);
        QCOMPARE(panel->model()->wordAt(0), QByteArray("CRANE"));
        chooseFromWordMenu(panel, 0, u"Never Here"_s);
        QTRY_COMPARE(window.wordTools().autofillCommand().neverHere().size(), std::size_t(1));

        QSignalSpy finished(&window.wordTools(), &WordTools::autofillFinished);
        pressAutofill(window);
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(slotWord(*m_fixture, 0, 0) != "CRANE");
        // the other slots may take it
        QVERIFY(slotWord(*m_fixture, 0, 2) == "CRANE" || slotWord(*m_fixture, 0, 4) == "CRANE");
        QFile options(m_fixture->optionsPath());
        QVERIFY(options.open(QIODevice::ReadOnly));
        QVERIFY(!options.readAll().contains("CRANE"));

        loadGrid(*m_fixture, ThreeRows);
        QVERIFY(window.wordTools().autofillCommand().neverHere().empty());
        pressAutofill(window);
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(slotWord(*m_fixture, 0, 0), QByteArray("CRANE"));
    }

    /* The status bar shows the entries' lowest score and mean; its list names those under 50 and goes to them. */
    void fillScoreInTheStatusBar()
    {
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, SmallList)}}, 0);
        loadGrid(*m_fixture, ThreeRows);
        const testing::MainWindowControls& ui = m_fixture->ui();
        FillScoreButton* figure = ui.btnFillScore;
        QVERIFY(!figure->isVisible());
        typeInto(*m_fixture, 0, 0, u"CRANE"_s);
        typeInto(*m_fixture, 0, 2, u"ALPHA"_s);
        typeInto(*m_fixture, 0, 4, u"OMEGA"_s);
        QVERIFY(figure->isVisible());
        // 90, 35 and 20
        QCOMPARE(figure->text(), u"Fill: lowest 20, mean 48.3"_s);
        ui.CWGrid->setCurrentCell(0, 0);
        QTest::mouseClick(figure, Qt::LeftButton);
        QMenu* list = testing::control<QMenu>(*figure, u"mnuWeakEntries"_s);
        QTRY_VERIFY(list && list->isVisible());
        QStringList shown;
        for (const QAction* action : list->actions())
            shown.append(action->text());
        QCOMPARE(shown, (QStringList {u"3 Across: OMEGA (20)"_s, u"2 Across: ALPHA (35)"_s}));
        QTest::mouseClick(list, Qt::LeftButton, {}, list->actionGeometry(list->actions()[1]).center());
        QCOMPARE(m_fixture->document().cursor(), (GridCursor {0, 2, Direction::Across}));
        QVERIFY(ui.CWGrid->hasFocus());
    }

    /* Autofill's and Fill Again's keys are commands in a free-form grid too: no character reaches its key rule. */
    void commandKeysInAFreeFormGrid_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+Shift+F") << int(Qt::Key_F);
        QTest::newRow("Ctrl+Shift+G") << int(Qt::Key_G);
    }

    void commandKeysInAFreeFormGrid()
    {
        QFETCH(int, key);
        const testing::MainWindowControls& ui = m_fixture->ui();
        m_fixture->typeAt(0, 0, u"q"_s);
        ui.CWGrid->setCurrentCell(0, 0);
        const LetterGrid before = m_fixture->document().grid();
        QTest::keyClick(ui.CWGrid, Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_fixture->document().grid(), before);
        QCOMPARE(m_fixture->dialogs.askedTexts(),
            QStringList {u"Autofill fills the white squares of a grid with blocks."_s});
    }

    /* The exclusion list in the window: the suggestions show an excluded word marked and last, no fill uses it,
       unless the author allows it by name, puts it into their own list, or turns the list off. */
    void exclusionsInTheWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("excluded") << u""_s << QByteArray("DADO");
        QTest::newRow("allowed by name") << u"allow"_s << QByteArray("DAGO");
        QTest::newRow("in my list") << u"my list"_s << QByteArray("DAGO");
        QTest::newRow("exclusion list off") << u"off"_s << QByteArray("DAGO");
    }

    void exclusionsInTheWindow()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, expected);
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, "DAGO;90\nDADO;50\nDODO;40\n")}});
        loadGrid(*m_fixture, {u"D..O"_s, u"####"_s, u"####"_s});
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        WordTools& tools = window.wordTools();
        SuggestionsPanel* panel = ui.pnlSuggestions;
        ui.CWGrid->setCurrentCell(0, 0);
        const QStringList excludedLast {u"DADO"_s, u"DODO"_s, u"DAGO (excluded)"_s};
        QStringList shown;
        for (int row = 0; row < panel->model()->rowCount(); ++row)
            shown.append(panel->model()->data(panel->model()->index(row, 0)).toString());
        QCOMPARE(shown, excludedLast);
        QVERIFY(ui.CWGrid->deadEnds().empty());

        if (how == u"allow"_s || how == u"off"_s) {
            testing::whenModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<WordListsDialog*>(modal);
                QVERIFY(dialog);
                QCheckBox* chkExclude = testing::control<QCheckBox>(*dialog, u"chkExclude"_s);
                QPlainTextEdit* mmoAllowed = testing::control<QPlainTextEdit>(*dialog, u"mmoAllowed"_s);
                QPushButton* btnOK = testing::control<QPushButton>(*dialog, u"btnOK"_s);
                QVERIFY(chkExclude->isChecked());
                if (how == u"off"_s)
                    QTest::mouseClick(chkExclude, Qt::LeftButton, {}, QPoint(8, chkExclude->height() / 2));
                else
                    QTest::keyClicks(mmoAllowed, u"dago"_s);
                QTest::mouseClick(btnOK, Qt::LeftButton);
            });
            ui.actWordLists->trigger();
            const WordChoices kept = WordChoices::fromOptions(UserOptions(m_fixture->optionsPath()));
            QCOMPARE(kept.excludeOffensive, how != u"off"_s);
            QCOMPARE(kept.allowed, how == u"allow"_s ? QStringList {u"DAGO"_s} : QStringList());
        } else if (how == u"my list"_s) {
            typeInto(*m_fixture, 1, 0, u"AG"_s);
            ui.CWGrid->setCurrentCell(0, 0);
            ui.actAddWord->trigger();
            QTRY_VERIFY(!tools.isReading());
            window.undo();
        }
        if (!how.isEmpty())
            QTRY_COMPARE(panel->model()->data(panel->model()->index(0, 0)).toString(), u"DAGO"_s);
        QSignalSpy finished(&tools, &WordTools::autofillFinished);
        pressAutofill(window);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(slotWord(*m_fixture, 0, 0), expected);
    }

private:
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestAutofillCommand)
#include "test_autofillcommand.moc"
