// Inputs on which fuzz/fuzz_settings and fuzz/fuzz_pages found faults.
#include "puzzle/ClueTables.h"
#include "puzzle/GridAnalysis.h"
#include "shell/Settings.h"
#include "webexport/PuzzlePage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool startsWithTag(const QByteArray& lower, qsizetype pos, QByteArrayView tag)
{
    if (!QByteArrayView(lower).sliced(pos).startsWith(tag) || pos + tag.size() >= lower.size())
        return false;
    return QByteArrayView("\t\n\f\r />").contains(lower[pos + tag.size()]);
}

/* Where an HTML parser ends the script element whose text starts at pos (the "<" of the end tag it takes), after
   the script data, escaped and double escaped states of the HTML tokenizer; -1 when it never ends. */
qsizetype browserScriptEnd(const QByteArray& page, qsizetype pos)
{
    const QByteArray lower = page.toLower();
    enum class State { Data, Escaped, DoubleEscaped } state = State::Data;
    while (pos < lower.size()) {
        const QByteArrayView rest = QByteArrayView(lower).sliced(pos);
        if (state != State::Data && rest.startsWith("-->")) {
            state = State::Data;
            pos += 3;
        } else if (state == State::Data && rest.startsWith("<!--")) {
            state = State::Escaped;
            pos += 2; // its dashes can close it at once, as in "<!-->"
        } else if (startsWithTag(lower, pos, "</script")) {
            if (state != State::DoubleEscaped)
                return pos;
            state = State::Escaped;
            pos += 8;
        } else if (state == State::Escaped && startsWithTag(lower, pos, "<script")) {
            state = State::DoubleEscaped;
            pos += 7;
        } else {
            ++pos;
        }
    }
    return -1;
}
} // namespace

class TestFuzzRegressions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settingsFileStableUnderSaves_data();
    void settingsFileStableUnderSaves();
    void feedbackMessageCannotHoldThePageInItsScript_data();
    void feedbackMessageCannotHoldThePageInItsScript();
};

void TestFuzzRegressions::settingsFileStableUnderSaves_data()
{
    QTest::addColumn<QByteArray>("file");
    // A section line without its closing bracket, then a key: SimpleIni took "A\nx" for the section's name, and
    // every save wrote one more "x]" line.
    QTest::newRow("section line without bracket") << QByteArray("[A\nx=1\n");
    QTest::newRow("unclosed Strings section") << QByteArray("[Strings\nIntro=x\n[Other]\nkey=kept\n");
    // Lines SimpleIni drops (no equals sign, no key name, an empty section name) left blank lines that the next
    // save wrote differently.
    QTest::newRow("dropped lines") << QByteArray("[Strings\nIntro\n=\nIncorrect5<<<END\nsecond\nEMD\n[]\n=x\n"
                                                 "[Strings]\x9bIntro=again\nInibm37tro=twice\n");
    QTest::newRow("empty section name") << QByteArray("[ ]\nx=1\n\n[Strings]\nIntro=x\n");
    // After a blank first line a leading comment belonged to the first section, in the saved file to the file.
    QTest::newRow("blank line before a comment") << QByteArray("\nCot\n[Winow]\nx=1\n\n[strings]\nintro = H\n");
    QTest::newRow("blank lines before a comment") << QByteArray(" \r\n\t\n; note\n[Other]\nx=1\n");
    QTest::newRow("indented first comment") << QByteArray(" ;comment\n[[Strings]\nIntro=x\n[Window]\nx=1\n");
    // A CR, then a byte order mark that is not at the start of the file: the first and the second save differed.
    QTest::newRow("CR then a byte order mark") << QByteArray("\x0D\xEF\xBB\xBF\x20\x3B\x3D");
}

/* Saving the same messages twice leaves the file as the first save wrote it, and reading gives them back. */
void TestFuzzRegressions::settingsFileStableUnderSaves()
{
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = settingsPathFor(dir.path());
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), file.size());
    out.close();

    const Messages messages {u"Hello"_s, u"Not yet"_s, u"Done"_s};
    saveMessages(path, messages);
    const QByteArray first = readAll(path);
    saveMessages(path, messages);
    QCOMPARE(readAll(path), first);
    QCOMPARE(loadMessages(path), messages);
}

void TestFuzzRegressions::feedbackMessageCannotHoldThePageInItsScript_data()
{
    QTest::addColumn<QString>("incorrect");
    QTest::addColumn<QString>("correct");
    // "<!--" puts the HTML tokenizer into the script's escaped state and "<script" then into the double escaped
    // one, where the page's own "</SCRIPT>" no longer ends the script: the whole body became script text.
    QTest::newRow("incorrect") << u"<!--<script>"_s << u"Well done!"_s;
    QTest::newRow("correct, upper case") << u"Sorry!"_s << u"<!-- <SCRIPT >"_s;
    QTest::newRow("apart, slash") << u"a <!-- b"_s << u"c <Script/ d"_s;
}

void TestFuzzRegressions::feedbackMessageCannotHoldThePageInItsScript()
{
    QFETCH(QString, incorrect);
    QFETCH(QString, correct);
    const LetterGrid grid = LetterGrid::fromRows({u"CAT"_s});
    ClueTable across;
    ClueTable down;
    StoredClues none;
    GenerateClues(grid, across, down, none);
    const GridSize size = FindGridSize(grid);
    const QByteArray page = MakePage(
        MakeLetterArray(size.LetterList), MakeClueTable(across, down), MakeGridTable(grid, size), incorrect, correct);

    const QByteArray open = "<SCRIPT LANGUAGE=\"JavaScript\">";
    const qsizetype start = page.indexOf(open);
    QVERIFY(start >= 0);
    const qsizetype ownEnd = page.indexOf("}}}</SCRIPT></HEAD>");
    QVERIFY(ownEnd > start);
    QCOMPARE(browserScriptEnd(page, start + open.size()), ownEnd + 3);
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "test_fuzz_regressions.moc"
