#include "core/webexport/SinglePage.h"
#include "gui/controls/MessageEdit.h"
#include "gui/shell/Properties.h"
#include "support/Controls.h"
#include "support/Files.h"
#include "support/MainWindow.h"
#include "support/Modal.h"
#include "support/SinglePageData.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using namespace velmora;
using Answer = velmora::Dialogs::Answer;

namespace {
/* types text into widget with one key press a character, as a keyboard does */
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, ch.isLetterOrNumber() ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown),
            Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
    }
}
} // namespace

/* A puzzle's own messages, typed in File > Properties: kept in its file, used by every export of it in place of the
   main window's, each one left empty standing for the main window's. */
class TestPuzzleMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_fixture->typeWords();
        m_fixture->addClues(u"A clue"_s);
    }
    void cleanup() { m_fixture.reset(); }

    void typedInPropertiesAndUsedByEveryExport()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        ui.mmoIntro->setMessage(u"Window welcome"_s);
        ui.mmoIncorrect->setMessage(u"Window wrong"_s);
        ui.mmoCorrect->setMessage(u"Window right"_s);
        testing::whenModal([](QWidget* modal) {
            auto* properties = qobject_cast<TfrmProperties*>(modal);
            QVERIFY(properties);
            QLineEdit* edtTitle = testing::control<QLineEdit>(*properties, u"edtTitle"_s);
            MessageEdit* mmoIntro = testing::control<MessageEdit>(*properties, u"mmoIntro"_s);
            MessageEdit* mmoIncorrect = testing::control<MessageEdit>(*properties, u"mmoIncorrect"_s);
            MessageEdit* mmoCorrect = testing::control<MessageEdit>(*properties, u"mmoCorrect"_s);
            QPushButton* btnOK = testing::control<QPushButton>(*properties, u"btnOK"_s);
            // an empty box shows the main window's message it stands for
            QCOMPARE(mmoIntro->placeholderText(), u"Window welcome"_s);
            QCOMPARE(mmoCorrect->placeholderText(), u"Window right"_s);
            QTRY_COMPARE(QApplication::focusWidget(), edtTitle);
            for (int i = 0; i < 5; ++i) // past the author, copyright, notes and the puzzle's language
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), mmoIntro);
            typeText(mmoIntro, u"Hello Class 4B"_s);
            QTest::keyClick(mmoIntro, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), mmoIncorrect);
            QTest::keyClick(mmoIncorrect, Qt::Key_Tab); // left empty: the window's
            typeText(mmoCorrect, u"<b>Super</b>"_s);
            QTest::mouseClick(btnOK, Qt::LeftButton);
        });
        ui.actProperties->trigger();
        const Messages own {u"Hello Class 4B"_s, QString(), u"<b>Super</b>"_s};
        QCOMPARE(window.document().puzzle().properties.messages, own);
        const Messages used {u"Hello Class 4B"_s, u"Window wrong"_s, u"<b>Super</b>"_s};
        QCOMPARE(window.puzzleMessages(), used);
        QCOMPARE(window.messages(), (Messages {u"Window welcome"_s, u"Window wrong"_s, u"Window right"_s}));

        // the three pages
        m_fixture->exportTo(u"cat.htm"_s);
        QVERIFY(testing::readBytes(m_fixture->filePath(u"catw.htm"_s)).contains("Hello Class 4B"));
        const QByteArray page = testing::readBytes(m_fixture->filePath(u"catq.htm"_s));
        // (the page's script writes "</" as "<\/")
        QVERIFY(page.contains("Feedback = \"Window wrong\"}") && page.contains("{Feedback = \"<b>Super<\\/b>\"}"));

        // the single page
        const QString single = m_fixture->filePath(u"cat.html"_s);
        m_fixture->dialogs.saveNames = {single};
        ui.actExportPage->trigger();
        const QJsonObject data = testing::singlePageDataOf(single);
        QCOMPARE(data.value(u"intro"_s).toString(), used.Intro);
        QCOMPARE(data.value(u"incorrect"_s).toString(), used.Incorrect);
        QCOMPARE(data.value(u"correct"_s).toString(), used.Correct);
        QCOMPARE(m_fixture->dialogs.errors, QStringList());
    }

    // Saved with the puzzle and back on Open; another puzzle has none, and the main window's messages are never
    // changed by them.
    void keptInThePuzzleFile()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        PuzzleProperties properties = window.document().puzzle().properties;
        properties.messages = {u"Own welcome"_s, u"Own wrong"_s, u"Own right"_s};
        window.document().setProperties(properties);
        const QString path = m_fixture->filePath(u"cat.ipuz"_s);
        m_fixture->dialogs.saveNames = {path};
        ui.actSave->trigger();
        QVERIFY(testing::readBytes(path).contains("\"http://velmora.invalid/ipuz/messages\""));

        m_fixture->dialogs.newPuzzles = {GridShape()};
        ui.actNew->trigger();
        QCOMPARE(window.document().puzzle().properties.messages, Messages());
        QCOMPARE(window.puzzleMessages(), window.messages());
        QVERIFY(window.openFile(path));
        QCOMPARE(window.document().puzzle().properties.messages, properties.messages);
        QCOMPARE(window.puzzleMessages(), properties.messages);
        QVERIFY(window.messages() != properties.messages);

        // Undo takes the messages back with the other properties
        PuzzleProperties changed = properties;
        changed.messages.Intro = u"Changed"_s;
        window.document().setProperties(changed);
        ui.actUndo->trigger();
        QCOMPARE(window.document().puzzle().properties.messages, properties.messages);
    }

private:
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestPuzzleMessages)
#include "test_puzzlemessages.moc"
