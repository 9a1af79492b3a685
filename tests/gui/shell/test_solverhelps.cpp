#include "gui/shell/Properties.h"
#include "support/Controls.h"
#include "support/Files.h"
#include "support/MainWindow.h"
#include "support/Modal.h"
#include "support/SinglePageData.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
/* the object of the file's JSON under name */
QJsonObject member(const QByteArray& json, const QString& name)
{
    return QJsonDocument::fromJson(json).object().value(name).toObject();
}
} // namespace

/* "Solvers may:" in File > Properties, by the keyboard in the real dialog: a teacher turns helps off, and the puzzle's
   file and its single page keep them off. */
class TestSolverHelps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_fixture->typeWords();
        m_fixture->addClues(u"A clue"_s);
    }
    void cleanup() { m_fixture.reset(); }

    void turnedOffByKeysKeptInTheFileAndThePage()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        testing::whenModal([](QWidget* modal) {
            auto* properties = qobject_cast<TfrmProperties*>(modal);
            QVERIFY(properties);
            QLineEdit* edtTitle = testing::control<QLineEdit>(*properties, u"edtTitle"_s);
            QCheckBox* chkCheck = testing::control<QCheckBox>(*properties, u"chkCheck"_s);
            QCheckBox* chkReveal = testing::control<QCheckBox>(*properties, u"chkReveal"_s);
            QCheckBox* chkAutocheck = testing::control<QCheckBox>(*properties, u"chkAutocheck"_s);
            QCheckBox* chkCheat = testing::control<QCheckBox>(*properties, u"chkCheat"_s);
            QCheckBox* chkTimer = testing::control<QCheckBox>(*properties, u"chkTimer"_s);
            const QList<QCheckBox*> boxes {chkCheck, chkReveal, chkAutocheck, chkCheat, chkTimer};
            for (QCheckBox* box : boxes)
                QVERIFY2(box->isChecked(), qPrintable(box->text())); // all allowed in a new puzzle
            QTRY_COMPARE(QApplication::focusWidget(), edtTitle);
            for (int i = 0; i < 8; ++i) // past the title, author, copyright, notes, language and the three messages
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), chkCheck);
            QTest::keyClick(chkCheck, Qt::Key_Space);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), chkCheat);
            QTest::keyClick(chkCheat, Qt::Key_Space);
            // a box's mnemonic clicks it (animated: the click comes a moment later) and gives it the focus
            QTest::keyClick(chkCheat, Qt::Key_M, Qt::AltModifier); // "see the ti&mer"
            QTRY_VERIFY(!chkTimer->isChecked());
            QCOMPARE(QApplication::focusWidget(), chkTimer);
            QTest::keyClick(chkTimer, Qt::Key_R, Qt::AltModifier); // "&reveal": off, then on again
            QTRY_VERIFY(!chkReveal->isChecked());
            QTest::keyClick(chkReveal, Qt::Key_Space);
            QCOMPARE((QList<bool> {chkCheck->isChecked(), chkReveal->isChecked(), chkAutocheck->isChecked(),
                         chkCheat->isChecked(), chkTimer->isChecked()}),
                (QList<bool> {false, true, true, false, false}));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // OK, the default button
        });
        ui.actProperties->trigger();
        const SolverHelps off {.check = false, .cheat = false, .timer = false};
        QCOMPARE(window.document().puzzle().properties.helps, off);

        // the file: only the helps turned off
        const QString path = m_fixture->filePath(u"class.ipuz"_s);
        m_fixture->dialogs.saveNames = {path};
        ui.actSave->trigger();
        QCOMPARE(member(testing::readBytes(path), u"http://velmora.invalid/ipuz/solving"_s),
            (QJsonObject {{u"check"_s, false}, {u"cheat"_s, false}, {u"timer"_s, false}}));

        // the single page of the puzzle, opened again from its file
        m_fixture->dialogs.newPuzzles = {GridShape()};
        ui.actNew->trigger();
        QCOMPARE(window.document().puzzle().properties.helps, SolverHelps());
        QVERIFY(window.openFile(path));
        QCOMPARE(window.document().puzzle().properties.helps, off);
        const QString single = m_fixture->filePath(u"class.html"_s);
        m_fixture->dialogs.saveNames = {single};
        ui.actExportPage->trigger();
        QCOMPARE(testing::singlePageDataOf(single).value(u"solving"_s).toObject(),
            (QJsonObject {{u"autocheck"_s, true}, {u"cheat"_s, false}, {u"check"_s, false}, {u"reveal"_s, true},
                {u"timer"_s, false}}));
        QCOMPARE(m_fixture->dialogs.errors, QStringList());

        // the dialog shows them as the file has them; Cancel keeps them, whatever was typed
        testing::whenModal([](QWidget* modal) {
            auto* properties = qobject_cast<TfrmProperties*>(modal);
            QVERIFY(properties);
            QLineEdit* edtTitle = testing::control<QLineEdit>(*properties, u"edtTitle"_s);
            QCheckBox* chkCheck = testing::control<QCheckBox>(*properties, u"chkCheck"_s);
            QCheckBox* chkReveal = testing::control<QCheckBox>(*properties, u"chkReveal"_s);
            QCheckBox* chkTimer = testing::control<QCheckBox>(*properties, u"chkTimer"_s);
            QVERIFY(!chkCheck->isChecked() && chkReveal->isChecked() && !chkTimer->isChecked());
            QTRY_COMPARE(QApplication::focusWidget(), edtTitle);
            QTest::keyClick(edtTitle, Qt::Key_H, Qt::AltModifier); // "c&heck squares and words"
            QTRY_VERIFY(chkCheck->isChecked());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        ui.actProperties->trigger();
        QCOMPARE(window.document().puzzle().properties.helps, off);
    }

private:
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestSolverHelps)
#include "test_solverhelps.moc"
