#include "gui/controls/MessageEdit.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "support/Files.h"
#include "support/MainWindow.h"

#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
// The text a box already holds when more is typed, pasted or composed: its last block begins with a lone CR.
const QString Before = u"Before\r"_s;

enum class Entry { Set, Typed, Pasted, Composed };

void paste(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

/* one key event for each character, with the character as its text */
void type(QWidget* box, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

QString longRun()
{
    return u"abcdefghijklmnopqrstuvwxyz0123456789"_s.repeated(280);
}

struct Sample {
    const char* name;
    QString text;
    bool typeable; // by a keyboard, one key for each character
    QByteArray page; // the text in the welcome page
};

QList<Sample> samples()
{
    return {{"no-break space", u"a\u00a0b"_s, true, "a&#160;b"},
        {"line separator", u"one\u2028two"_s, true, "one&#8232;two"},
        {"paragraph separator", u"one\u2029two"_s, true, "one&#8233;two"},
        {"emoji", u"Great \U0001F389 work"_s, true, "Great &#127881; work"},
        {"combining and joined", u"e\u0301 \U0001F469\u200D\U0001F4BB"_s, true, "e&#769; &#128105;&#8205;&#128187;"},
        {"lone CR", u"one\rtwo"_s, false, "one\rtwo"}, {"lone LF", u"one\ntwo"_s, false, "one\ntwo"},
        {"CR LF", u"one\r\ntwo"_s, false, "one\r\ntwo"}, {"tab", u"one\ttwo"_s, false, "one\ttwo"},
        {"line break at the end", u"Well done\r\n"_s, false, "Well done\r\n"},
        {"breaks in a row at both ends", u"\r\n\r\r\ntext\n\n\u2029"_s, false, "\r\n\r\r\ntext\n\n&#8233;"},
        {"U+FDD0 and U+FDD1", u"a\uFDD0b\uFDD1c"_s, false, "a&#64976;b&#64977;c"},
        {"long run", longRun(), false, longRun().toLatin1()},
        {"long text of words", u"word\u00a0 "_s.repeated(2000), false, QByteArray("word&#160; ").repeated(2000)}};
}
} // namespace

Q_DECLARE_METATYPE(Entry)

/* The message boxes give back exactly what the author set, typed or pasted, and show it wrapped at words. */
class TestMessageEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_box = std::make_unique<MessageEdit>();
        m_box->resize(241, 73);
        m_box->show();
        QVERIFY(QTest::qWaitForWindowActive(m_box.get()));
    }

    void cleanup()
    {
        m_box.reset();
        m_window.reset();
    }

    void givesBackTheText_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("text");
        const std::pair<Entry, const char*> entries[]
            = {{Entry::Set, "set"}, {Entry::Typed, "typed"}, {Entry::Pasted, "pasted"}, {Entry::Composed, "composed"}};
        for (const Sample& sample : samples()) {
            for (const auto& [entry, how] : entries) {
                if (entry != Entry::Typed || sample.typeable)
                    QTest::addRow("%s, %s", sample.name, how) << entry << sample.text;
            }
        }
    }

    /* set, typed (where a keyboard can), pasted or composed by an input method after the text of Before; then
       copied out again */
    void givesBackTheText()
    {
        QFETCH(Entry, entry);
        QFETCH(QString, text);
        const QString expected = entry == Entry::Set ? text : Before + text + u'!';
        m_box->setMessage(entry == Entry::Set ? text : Before);
        QTest::keyClick(m_box.get(), Qt::Key_End, Qt::ControlModifier);
        if (entry == Entry::Typed)
            type(m_box.get(), text);
        if (entry == Entry::Pasted)
            paste(m_box.get(), text);
        if (entry == Entry::Composed) {
            QInputMethodEvent composing(u"wor"_s, {});
            QApplication::sendEvent(m_box.get(), &composing);
            QInputMethodEvent committed;
            committed.setCommitString(text);
            QApplication::sendEvent(m_box.get(), &committed);
            for (QTextBlock block = m_box->document()->firstBlock(); block.isValid(); block = block.next())
                QVERIFY(block.layout()->preeditAreaText().isEmpty());
        }
        if (entry != Entry::Set)
            QTest::keyClicks(m_box.get(), u"!"_s);
        QCOMPARE(m_box->message(), expected);

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(m_box.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_box.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    void survivesExportSaveAndRestart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("page");
        for (const Sample& sample : samples())
            QTest::newRow(sample.name) << sample.text << sample.page;
    }

    /* pasted into the real main window's welcome message: exported into the welcome page, saved at close and
       shown again by the next window on the same settings file */
    void survivesExportSaveAndRestart()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, page);
        m_box.reset();
        testing::MainWindowFixture fixture;
        TfrmCrossword* window = &fixture.window();
        MessageEdit* mmoIntro = fixture.ui().mmoIntro;
        mmoIntro->setFocus();
        QTest::keyClick(mmoIntro, Qt::Key_A, Qt::ControlModifier);
        paste(mmoIntro, text);
        QCOMPARE(mmoIntro->message(), text);

        fixture.typeAt(0, 0, u"cat"_s);
        fixture.addClues(u"Pet"_s);
        fixture.exportTo(u"cross.htm"_s);
        QCOMPARE(fixture.dialogs.errors, QStringList());
        const QByteArray welcome = testing::readBytes(fixture.filePath(u"crossw.htm"_s));
        QVERIFY2(welcome.contains("<b>" + page + "</b>"), welcome.left(300).constData());

        fixture.dialogs.answers = {Dialogs::Answer::Discard}; // the puzzle itself is not kept
        QVERIFY(window->close());
        QCOMPARE(fixture.dialogs.errors, QStringList());
        fixture.restart(fixture.settingsPath());
        QCOMPARE(fixture.ui().mmoIntro->message(), text);
    }

    void wrapsAtWordBoundaries_data() { boxes_data(); }

    /* the main window's box lays a text of words wider than itself out on several lines, broken after spaces */
    void wrapsAtWordBoundaries()
    {
        MessageEdit* box = windowBox();
        const QString words = u"Well done, class: every word of this message fits on a line of its own box"_s;
        box->setMessage(words);
        const QTextBlock block = box->document()->firstBlock();
        box->document()->documentLayout()->blockBoundingRect(block); // lays the block out
        const QTextLayout* layout = block.layout();
        QVERIFY(layout->lineCount() > 1);
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int start = layout->lineAt(i).textStart();
            QVERIFY2(words.at(start - 1) == u' ' && words.at(start) != u' ', qPrintable(words.mid(start)));
        }
    }

    void longRunFitsTheWidth_data() { boxes_data(); }

    /* a run too long for a line is broken where it must be: all of it shows within the box's width */
    void longRunFitsTheWidth()
    {
        MessageEdit* box = windowBox();
        box->setMessage(u"See "_s + longRun() + u" and more"_s);
        int lines = 0;
        for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next()) {
            box->document()->documentLayout()->blockBoundingRect(block);
            for (int i = 0; i < block.layout()->lineCount(); ++i)
                QVERIFY(block.layout()->lineAt(i).naturalTextWidth() <= box->viewport()->width());
            lines += block.layout()->lineCount();
        }
        QVERIFY(lines > longRun().size() / 40);
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    }

    /* a paragraph long enough to be held in several blocks edits as one */
    void longParagraphEditsAsOne()
    {
        const QString text = longRun();
        m_box->setMessage(text);
        QTextDocument* document = m_box->document();
        QVERIFY(document->blockCount() > 1);
        const int join = document->findBlockByNumber(1).position(); // the second block's first position
        const int offset = join - 1; // its place in the message
        auto keysAt = [&](int position, const QList<Qt::Key>& keys) {
            m_box->setMessage(text);
            QTextCursor cursor = m_box->textCursor();
            cursor.setPosition(position);
            m_box->setTextCursor(cursor);
            for (Qt::Key key : keys)
                QTest::keyClick(m_box.get(), key);
        };
        keysAt(join, {Qt::Key_Backspace});
        QCOMPARE(m_box->message(), QString(text).remove(offset - 1, 1));
        keysAt(join - 1, {Qt::Key_Delete});
        QCOMPARE(m_box->message(), QString(text).remove(offset, 1));
        keysAt(join - 1, {Qt::Key_Right, Qt::Key_Exclam});
        QCOMPARE(m_box->message(), QString(text).insert(offset + 1, u'!'));
        keysAt(join + 1, {Qt::Key_Left, Qt::Key_Left, Qt::Key_Exclam});
        QCOMPARE(m_box->message(), QString(text).insert(offset - 1, u'!'));
        QTest::keyClick(m_box.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_box->message(), text);

        // emptied blocks go: no empty line shows where the message has no line break
        QTextCursor cursor = m_box->textCursor();
        cursor.setPosition(join);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        const int removed = cursor.selectedText().size();
        m_box->setTextCursor(cursor);
        QTest::keyClick(m_box.get(), Qt::Key_Delete);
        QCOMPARE(m_box->message(), QString(text).remove(offset, removed));
        for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
            QVERIFY(block.length() > 1);

        QTest::keyClick(m_box.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_box.get(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(m_box->message(), QString());
        paste(m_box.get(), text + text);
        QCOMPARE(m_box->message(), text + text);
    }

    /* the blocks of a long paragraph begin between characters, never inside one */
    void longRunsAreCutBetweenCharacters()
    {
        const QString text = u"e\u0301"_s.repeated(3000) + u"\U0001F469\u200D\U0001F4BB"_s.repeated(1000);
        m_box->setMessage(text);
        QVERIFY(m_box->document()->blockCount() > 2);
        for (QTextBlock block = m_box->document()->firstBlock(); block.isValid(); block = block.next()) {
            const QChar first = block.text().at(0);
            QVERIFY(!first.isLowSurrogate() && first.category() != QChar::Mark_NonSpacing && first != u'\u200D');
        }
        QCOMPARE(m_box->message(), text);
    }

private:
    void boxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("mmoIntro") << 0;
        QTest::newRow("mmoIncorrect") << 1;
        QTest::newRow("mmoCorrect") << 2;
    }

    /* the box of the data row's "box" in a main window shown for the test */
    MessageEdit* windowBox()
    {
        QFETCH(int, box);
        m_box.reset();
        m_window = std::make_unique<testing::MainWindowFixture>();
        const testing::MainWindowControls& ui = m_window->ui();
        return std::array {ui.mmoIntro, ui.mmoIncorrect, ui.mmoCorrect}[box];
    }

    std::unique_ptr<MessageEdit> m_box;
    std::unique_ptr<testing::MainWindowFixture> m_window;
};

QTEST_MAIN(TestMessageEdit)
#include "test_messageedit.moc"
