#include "core/Error.h"
#include "core/shell/Settings.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace velmora;

Q_DECLARE_METATYPE(velmora::Messages)

namespace velmora {
/* what QCOMPARE shows of a Messages that differs */
char* toString(const Messages& messages)
{
    return QTest::toString(u"{%1 | %2 | %3}"_s.arg(messages.Intro, messages.Incorrect, messages.Correct));
}
} // namespace velmora

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

/* a byte string that may hold NUL bytes */
template <qsizetype N> QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

/* text in UTF-16 after a byte order mark */
QByteArray utf16(const char16_t* text, bool bigEndian)
{
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    return QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE") + QByteArray(encoder(QStringView(text)));
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

/* bytes 1..255 only: a NUL would end the parse early and test nothing */
QByteArray junk(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(1, 256));
    return bytes;
}

QString longMessage()
{
    const QString piece = u"Clue \"%1\", a=b; \\n #%1 \u00e9\u4e2d\U0001F600\r\n\t"_s;
    QString text;
    for (int i = 0; text.size() < 100000; ++i)
        text += piece.arg(i);
    text.truncate(100000);
    return text;
}

const Messages NewMessages {u"New intro"_s, u"New incorrect"_s, u"New correct"_s};

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathBesideExecutable()
    {
        QCOMPARE(settingsPathFor(u"/opt/velmora"_s), u"/opt/velmora/velmora.ini"_s);
        QCOMPARE(settingsPathFor(u"/"_s), u"/velmora.ini"_s);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("plain") << u"Well done!"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces around") << u"  Well done!   "_s;
        QTest::newRow("only spaces") << u"   "_s;
        QTest::newRow("commas and semicolons") << u"Hello, world; bye,;"_s;
        QTest::newRow("equals signs") << u"=a=b="_s;
        QTest::newRow("quotes inside") << u"Press \"Check\" now"_s;
        QTest::newRow("quoted whole") << u"\"Well done!\""_s;
        QTest::newRow("leading quote") << u"\" only at the start"_s;
        QTest::newRow("trailing quote") << u"only at the end \""_s;
        QTest::newRow("lone quote") << u"\""_s;
        QTest::newRow("looks escaped") << u"\"a\\r\\nb\""_s;
        QTest::newRow("backslashes") << u"C:\\new\\table\\"_s;
        QTest::newRow("comment characters") << u"# not a comment ; nor this"_s;
        QTest::newRow("section line") << u"[Strings]"_s;
        QTest::newRow("key line") << u"Intro=other"_s;
        QTest::newRow("multi-line tag") << u"<<<END"_s;
        QTest::newRow("multi-line tag and end") << u"<<<END\r\nEND\r\n"_s;
        QTest::newRow("CR LF") << u"Line one\r\nLine two"_s;
        QTest::newRow("lone CR") << u"Line one\rLine two"_s;
        QTest::newRow("lone LF") << u"Line one\nLine two"_s;
        QTest::newRow("breaks at the ends") << u"\r\n\r\nmiddle\r\n\n\r"_s;
        QTest::newRow("only a break") << u"\r\n"_s;
        QTest::newRow("tab") << u"a\tb\t"_s;
        QTest::newRow("control characters") << (u"bell\a"_s + QChar(0) + u"\x7f\x1b"_s);
        QTest::newRow("non-ASCII") << u"Bien jou\u00e9 \u2013 \u041c\u043e\u043b\u043e\u0434\u0435\u0446 "
                                      "\u4e2d\u6587 \U0001F600 \u00a0\ufeff"_s;
        QTest::newRow("initial BOM character") << u"\ufeffWell done!"_s;
        QTest::newRow("lone surrogates") << (u"a"_s + QChar(0xD800) + u"b"_s + QChar(0xDC00));
        QTest::newRow("100000 characters") << longMessage();
    }

    void roundTrip()
    {
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = settingsPathFor(dir.path());
        const Messages messages {message, message, message};

        saveMessages(path, messages);
        QCOMPARE(loadMessages(path), messages);
        QCOMPARE(loadMessages(path).Intro.size(), message.size());

        // saving the same messages over the file gives the same file
        const QByteArray first = readBytes(path);
        saveMessages(path, loadMessages(path));
        QCOMPARE(readBytes(path), first);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList {u"velmora.ini"_s});
    }

    void keysKeepTheirOwnMessage()
    {
        QTemporaryDir dir;
        const QString path = settingsPathFor(dir.path());
        saveMessages(path, NewMessages);
        QCOMPARE(loadMessages(path), NewMessages);
    }

    void writtenForm_data()
    {
        QTest::addColumn<Messages>("messages");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("defaults") << Messages::defaults()
                                  << QByteArray("[Strings]\n"
                                                "Intro=Welcome! Click on each box to enter letters in the crossword, "
                                                "then press the \"Check my answers\" button to see if you are right. "
                                                "If you are stuck, you can press the \"cheat\" button to get a free "
                                                "letter.\n"
                                                "Incorrect=Sorry! You still have some mistakes. Wrong letters have "
                                                "been blanked out. Try again!\n"
                                                "Correct=Well done!\n");
        QTest::newRow("quoted only where needed")
            << Messages {u"Hello, world; bye"_s, u"Two\r\nlines \"here\" \\o/"_s, u" padded\t"_s}
            << QByteArray("[Strings]\n"
                          "Intro=Hello, world; bye\n"
                          "Incorrect=\"Two\\r\\nlines \\\"here\\\" \\\\o/\"\n"
                          "Correct=\" padded\\t\"\n");
        QTest::newRow("multi-line tag quoted for other readers") << Messages {u"<<<END"_s, u"<<"_s,
            u"a <<<b"_s} << QByteArray("[Strings]\nIntro=\"<<<END\"\nIncorrect=<<\nCorrect=a <<<b\n");
        QTest::newRow("empty and non-ASCII") << Messages {QString(), u"Caf\u00e9"_s,
            u"\u0001"_s} << QByteArray("[Strings]\nIntro=\nIncorrect=Caf\xc3\xa9\nCorrect=\"\\u0001\"\n");
    }

    void writtenForm()
    {
        QFETCH(Messages, messages);
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = settingsPathFor(dir.path());
        saveMessages(path, messages);
        QCOMPARE(readBytes(path), file);
    }

    void olderFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Messages>("expected");
        const Messages d = Messages::defaults();
        QTest::newRow("plain values") << QByteArray(
            "[Strings]\r\nIntro=Hello, world; bye\r\nIncorrect=a = b # c\r\nCorrect=Say \"hi\"\r\n")
                                      << Messages {u"Hello, world; bye"_s, u"a = b # c"_s, u"Say \"hi\""_s};
        QTest::newRow("spaces around the equals sign")
            << QByteArray("[Strings]\r\nIntro = Hi there \r\nIncorrect=\t x\r\n")
            << Messages {u"Hi there"_s, u"x"_s, d.Correct};
        QTest::newRow("quotes kept") << QByteArray("[Strings]\nIntro=\"Hi\"\nIncorrect=\"a\\qb\"\nCorrect=\"\n")
                                     << Messages {u"\"Hi\""_s, u"\"a\\qb\""_s, u"\""_s};
        QTest::newRow("backslashes kept")
            << QByteArray("[Strings]\nIntro=C:\\new\\table\nIncorrect=\"C:\\new\" he said\nCorrect=\\\"\\r\\n\n")
            << Messages {u"C:\\new\\table"_s, u"\"C:\\new\" he said"_s, u"\\\"\\r\\n"_s};
        QTest::newRow("multi-line tag is a plain value")
            << QByteArray("[Strings]\nIntro=<<<END\nIncorrect=x\nEND\n") << Messages {u"<<<END"_s, u"x"_s, d.Correct};
        QTest::newRow("names in any case")
            << QByteArray("[strings]\nINTRO=a\nincorrect=b\nCoRrEcT=c\n") << Messages {u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("empty values") << QByteArray("[Strings]\nIntro=\nIncorrect=\nCorrect=")
                                      << Messages {QString(), QString(), QString()};
        QTest::newRow("missing keys") << QByteArray("[Strings]\nCorrect=Yes\n")
                                      << Messages {d.Intro, d.Incorrect, u"Yes"_s};
        QTest::newRow("windows-1252") << QByteArray("[Strings]\nIntro=\x93"
                                                    "Bravo\x94 5\x80 caf\xe9\n")
                                      << Messages {u"\u201cBravo\u201d 5\u20ac caf\u00e9"_s, d.Incorrect, d.Correct};
        QTest::newRow("utf-8") << QByteArray("[Strings]\nIntro=caf\xc3\xa9 \xe2\x82\xac\n")
                               << Messages {u"caf\u00e9 \u20ac"_s, d.Incorrect, d.Correct};
        QTest::newRow("same key in other sections")
            << QByteArray("Intro=top\n[Other]\nIntro=no\n[Strings]\nIntro=yes\n[More]\nIntro=no\n")
            << Messages {u"yes"_s, d.Incorrect, d.Correct};
        QTest::newRow("key without equals sign")
            << QByteArray("[Strings]\nIntro\nCorrect=c\n") << Messages {d.Intro, d.Incorrect, u"c"_s};
    }

    void olderFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(Messages, expected);
        QTemporaryDir dir;
        const QString path = settingsPathFor(dir.path());
        writeBytes(path, file);
        QCOMPARE(loadMessages(path), expected);
    }

    void garbledFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Messages>("expected");
        const Messages d = Messages::defaults();
        const Messages abc {u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("empty") << QByteArray() << d;
        QTest::newRow("junk") << junk(4096, 1) << d;
        QTest::newRow("10 MB junk") << junk(10 * 1024 * 1024, 2) << d;
        QTest::newRow("junk with NUL") << bytes("\0\xff\xfe[Strings]\nIntro=x\n") << d;
        QTest::newRow("no section") << QByteArray("Intro=a\nIncorrect=b\nCorrect=c\n") << d;
        QTest::newRow("unclosed section") << QByteArray("[Strings\nIntro=a\n") << d;
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[Strings]\r\nIntro=a\r\nIncorrect=b\r\nCorrect=c\r\n") << abc;
        QTest::newRow("LF") << QByteArray("[Strings]\nIntro=a\nIncorrect=b\nCorrect=c\n") << abc;
        QTest::newRow("CR LF") << QByteArray("[Strings]\r\nIntro=a\r\nIncorrect=b\r\nCorrect=c\r\n") << abc;
        QTest::newRow("CR") << QByteArray("[Strings]\rIntro=a\rIncorrect=b\rCorrect=c") << abc;
        QTest::newRow("junk then section") << junk(2000, 3) + "\n[Strings]\nIntro=a\nIncorrect=b\nCorrect=c\n" << abc;
        // A line with a NUL byte cannot be read; the lines after it can.
        QTest::newRow("NUL in a line") << bytes("[Strings]\nIntro=a\0\nCorrect=c\n")
                                       << Messages {d.Intro, d.Incorrect, u"c"_s};
        QTest::newRow("UTF-16 with BOM") << utf16(
            u"[Strings]\r\nIntro=a\r\nIncorrect=b\r\nCorrect=\u00e7\U0001F600\r\n", false)
                                         << Messages {u"a"_s, u"b"_s, u"\u00e7\U0001F600"_s};
        QTest::newRow("UTF-16 big-endian with BOM")
            << utf16(u"[Strings]\nIntro=a\nIncorrect=b\nCorrect=c\n", true) << abc;
    }

    void garbledFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(Messages, expected);
        QTemporaryDir dir;
        const QString path = settingsPathFor(dir.path());
        writeBytes(path, file);
        QCOMPARE(loadMessages(path), expected);

        // a save over the garbled file still brings the messages back
        saveMessages(path, NewMessages);
        QCOMPARE(loadMessages(path), NewMessages);
    }

    void notAFile()
    {
        QTemporaryDir dir;
        QCOMPARE(loadMessages(settingsPathFor(dir.path())), Messages::defaults());
        QVERIFY(QDir(dir.path()).mkdir(u"velmora.ini"_s));
        QCOMPARE(loadMessages(settingsPathFor(dir.path())), Messages::defaults());
        QCOMPARE(loadMessages(u"/dev/zero"_s), Messages::defaults());
    }

    void saveKeepsOtherContent_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("sections, keys, comments, spacing and CR LF")
            << QByteArray("; Velmora settings\r\n; kept by hand\r\n\r\n"
                          "[Window]\r\n; where it was\r\nLeft=10\r\nTop = 20\r\n\r\n"
                          "[strings]\r\n; the greeting\r\nintro = Old greeting  \r\nExtra=keep, me\r\n"
                          "Correct=\"Old\\tcorrect\"\r\n\r\n"
                          "[Other]\r\nIntro=not ours\r\n\r\n; closing remark\r\n;   and its second line\r\n")
            << QByteArray("; Velmora settings\r\n; kept by hand\r\n\r\n"
                          "[Window]\r\n; where it was\r\nLeft=10\r\nTop = 20\r\n\r\n"
                          "[strings]\r\n; the greeting\r\nintro = New intro  \r\nExtra=keep, me\r\n"
                          "Correct=New correct\r\nIncorrect=New incorrect\r\n\r\n"
                          "[Other]\r\nIntro=not ours\r\n\r\n; closing remark\r\n;   and its second line\r\n");
        QTest::newRow("duplicate keys elsewhere")
            << QByteArray("[Window]\nA = 1\nA=2\n[Strings]\nIntro=old\nIncorrect=old\nCorrect=old\n")
            << QByteArray("[Window]\nA = 1\nA=2\n[Strings]\nIntro=New intro\nIncorrect=New incorrect\n"
                          "Correct=New correct\n");
        // SimpleIni reads the last of several lines of a key, so that line is the one rewritten.
        QTest::newRow("a key twice, two sections of one name")
            << QByteArray("[Strings]\nIntro=first\n[Window]\nTop=1\n[STRINGS]\nintro=second\nCorrect=x")
            << QByteArray("[Strings]\nIntro=first\n[Window]\nTop=1\n[STRINGS]\nintro=New intro\nCorrect=New correct\n"
                          "Incorrect=New incorrect\n");
        QTest::newRow("comments only")
            << QByteArray("# first\n\n# second\n")
            << QByteArray("# first\n\n# second\n\n[Strings]\nIntro=New intro\nIncorrect=New incorrect\n"
                          "Correct=New correct\n");
        QTest::newRow("no line end at the end") << QByteArray("[Window]\r\nTop=20")
                                                << QByteArray("[Window]\r\nTop=20\r\n\r\n[Strings]\r\n"
                                                              "Intro=New intro\r\nIncorrect=New incorrect\r\n"
                                                              "Correct=New correct\r\n");
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[Strings]\nIntro=old\n")
                             << QByteArray("\xEF\xBB\xBF[Strings]\nIntro=New intro\nIncorrect=New incorrect\n"
                                           "Correct=New correct\n");
        QTest::newRow("NUL in a line") << bytes("[Strings]\nIntro=a\0b\n[Window]\nTop=20\n")
                                       << bytes("[Strings]\nIntro=New intro\nIncorrect=New incorrect\n"
                                                "Correct=New correct\nIntro=a\0b\n[Window]\nTop=20\n");
        QTest::newRow("lines SimpleIni cannot read")
            << QByteArray("[Strings\nno equals sign\n=no key\n[ ]\n[Strings]\nCorrect=old\n")
            << QByteArray("[Strings\nno equals sign\n=no key\n[ ]\n[Strings]\nCorrect=New correct\nIntro=New intro\n"
                          "Incorrect=New incorrect\n");
        QTest::newRow("UTF-16 little-endian")
            << utf16(u"[Window]\r\nTop=20\r\n[Strings]\r\nIntro=caf\u00e9\r\n", false)
            << utf16(u"[Window]\r\nTop=20\r\n[Strings]\r\nIntro=New intro\r\nIncorrect=New incorrect\r\n"
                     u"Correct=New correct\r\n",
                   false);
        QTest::newRow("UTF-16 big-endian") << utf16(u"[Strings]\nCorrect=\u2713\n", true)
                                           << utf16(u"[Strings]\nCorrect=New correct\nIntro=New intro\n"
                                                    u"Incorrect=New incorrect\n",
                                                  true);
    }

    void saveKeepsOtherContent()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = settingsPathFor(dir.path());
        writeBytes(path, before);
        saveMessages(path, NewMessages);
        QCOMPARE(readBytes(path), after);
        QCOMPARE(loadMessages(path), NewMessages);
        saveMessages(path, NewMessages);
        QCOMPARE(readBytes(path), after);
    }

    void stableUnderSaves_data()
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
    void stableUnderSaves()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = settingsPathFor(dir.path());
        writeBytes(path, file);

        const Messages messages {u"Hello"_s, u"Not yet"_s, u"Done"_s};
        saveMessages(path, messages);
        const QByteArray first = readBytes(path);
        saveMessages(path, messages);
        QCOMPARE(readBytes(path), first);
        QCOMPARE(loadMessages(path), messages);
    }

    /* a settings file kept elsewhere (a dotfile folder) through a link: the file is rewritten, the link stays; a
       link to another user's file (nobody's, given by root) is not written through */
    void linkIsFollowed_data()
    {
        QTest::addColumn<bool>("foreign");
        QTest::newRow("the user's own file") << false;
        QTest::newRow("another user's file") << true;
    }
    void linkIsFollowed()
    {
        QFETCH(bool, foreign);
        if (foreign && ::geteuid() != 0)
            QSKIP("needs root to give a file to another user");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"dotfiles"_s));
        const QString target = dir.filePath(u"dotfiles/velmora.ini"_s);
        writeBytes(target, "[Window]\nTop=20\n");
        if (foreign)
            QCOMPARE(::chown(QFile::encodeName(target).constData(), testing::NobodyId, testing::NobodyId), 0);
        const QString path = settingsPathFor(dir.path());
        QVERIFY(QFile::link(u"dotfiles/velmora.ini"_s, path));
        try {
            saveMessages(path, NewMessages);
            QVERIFY(!foreign);
        } catch (const Error& error) {
            QVERIFY(foreign);
            QCOMPARE(error.message(), u"Unable to write to "_s + path);
        }
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(loadMessages(target) == NewMessages, !foreign);
        QVERIFY(readBytes(target).startsWith("[Window]\nTop=20\n"));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
