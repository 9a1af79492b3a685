#include "core/shell/Settings.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::Messages)

namespace velmora {
/* what QCOMPARE shows of a Messages that differs */
char* toString(const Messages& messages)
{
    return QTest::toString(QStringLiteral("{%1 | %2 | %3}").arg(messages.Intro, messages.Incorrect, messages.Correct));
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
    const QString piece = QStringLiteral("Clue \"%1\", a=b; \\n #%1 \u00e9\u4e2d\U0001F600\r\n\t");
    QString text;
    for (int i = 0; text.size() < 100000; ++i)
        text += piece.arg(i);
    text.truncate(100000);
    return text;
}

const Messages NewMessages {
    QStringLiteral("New intro"), QStringLiteral("New incorrect"), QStringLiteral("New correct")};

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathBesideExecutable()
    {
        QCOMPARE(settingsPathFor(QStringLiteral("/opt/velmora")), QStringLiteral("/opt/velmora/velmora.ini"));
        QCOMPARE(settingsPathFor(QStringLiteral("/")), QStringLiteral("/velmora.ini"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("plain") << QStringLiteral("Well done!");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces around") << QStringLiteral("  Well done!   ");
        QTest::newRow("only spaces") << QStringLiteral("   ");
        QTest::newRow("commas and semicolons") << QStringLiteral("Hello, world; bye,;");
        QTest::newRow("equals signs") << QStringLiteral("=a=b=");
        QTest::newRow("quotes inside") << QStringLiteral("Press \"Check\" now");
        QTest::newRow("quoted whole") << QStringLiteral("\"Well done!\"");
        QTest::newRow("leading quote") << QStringLiteral("\" only at the start");
        QTest::newRow("trailing quote") << QStringLiteral("only at the end \"");
        QTest::newRow("lone quote") << QStringLiteral("\"");
        QTest::newRow("looks escaped") << QStringLiteral("\"a\\r\\nb\"");
        QTest::newRow("backslashes") << QStringLiteral("C:\\new\\table\\");
        QTest::newRow("comment characters") << QStringLiteral("# not a comment ; nor this");
        QTest::newRow("section line") << QStringLiteral("[Strings]");
        QTest::newRow("key line") << QStringLiteral("Intro=other");
        QTest::newRow("multi-line tag") << QStringLiteral("<<<END");
        QTest::newRow("multi-line tag and end") << QStringLiteral("<<<END\r\nEND\r\n");
        QTest::newRow("CR LF") << QStringLiteral("Line one\r\nLine two");
        QTest::newRow("lone CR") << QStringLiteral("Line one\rLine two");
        QTest::newRow("lone LF") << QStringLiteral("Line one\nLine two");
        QTest::newRow("breaks at the ends") << QStringLiteral("\r\n\r\nmiddle\r\n\n\r");
        QTest::newRow("only a break") << QStringLiteral("\r\n");
        QTest::newRow("tab") << QStringLiteral("a\tb\t");
        QTest::newRow("control characters") << (QStringLiteral("bell\a") + QChar(0) + QStringLiteral("\x7f\x1b"));
        QTest::newRow("non-ASCII") << QStringLiteral("Bien jou\u00e9 \u2013 \u041c\u043e\u043b\u043e\u0434\u0435\u0446 "
                                                     "\u4e2d\u6587 \U0001F600 \u00a0\ufeff");
        QTest::newRow("initial BOM character") << QStringLiteral("\ufeffWell done!");
        QTest::newRow("lone surrogates") << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00));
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
            QStringList {QStringLiteral("velmora.ini")});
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
        QTest::newRow("quoted only where needed") << Messages {QStringLiteral("Hello, world; bye"),
            QStringLiteral("Two\r\nlines \"here\" \\o/"), QStringLiteral(" padded\t")}
                                                  << QByteArray("[Strings]\n"
                                                                "Intro=Hello, world; bye\n"
                                                                "Incorrect=\"Two\\r\\nlines \\\"here\\\" \\\\o/\"\n"
                                                                "Correct=\" padded\\t\"\n");
        QTest::newRow("multi-line tag quoted for other readers")
            << Messages {QStringLiteral("<<<END"), QStringLiteral("<<"), QStringLiteral("a <<<b")}
            << QByteArray("[Strings]\nIntro=\"<<<END\"\nIncorrect=<<\nCorrect=a <<<b\n");
        QTest::newRow("empty and non-ASCII") << Messages {QString(), QStringLiteral("Caf\u00e9"),
            QStringLiteral("\u0001")} << QByteArray("[Strings]\nIntro=\nIncorrect=Caf\xc3\xa9\nCorrect=\"\\u0001\"\n");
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
                                      << Messages {QStringLiteral("Hello, world; bye"), QStringLiteral("a = b # c"),
                                             QStringLiteral("Say \"hi\"")};
        QTest::newRow("spaces around the equals sign")
            << QByteArray("[Strings]\r\nIntro = Hi there \r\nIncorrect=\t x\r\n")
            << Messages {QStringLiteral("Hi there"), QStringLiteral("x"), d.Correct};
        QTest::newRow("quotes kept") << QByteArray("[Strings]\nIntro=\"Hi\"\nIncorrect=\"a\\qb\"\nCorrect=\"\n")
                                     << Messages {QStringLiteral("\"Hi\""), QStringLiteral("\"a\\qb\""),
                                            QStringLiteral("\"")};
        QTest::newRow("backslashes kept")
            << QByteArray("[Strings]\nIntro=C:\\new\\table\nIncorrect=\"C:\\new\" he said\nCorrect=\\\"\\r\\n\n")
            << Messages {QStringLiteral("C:\\new\\table"), QStringLiteral("\"C:\\new\" he said"),
                   QStringLiteral("\\\"\\r\\n")};
        QTest::newRow("multi-line tag is a plain value")
            << QByteArray("[Strings]\nIntro=<<<END\nIncorrect=x\nEND\n")
            << Messages {QStringLiteral("<<<END"), QStringLiteral("x"), d.Correct};
        QTest::newRow("names in any case") << QByteArray("[strings]\nINTRO=a\nincorrect=b\nCoRrEcT=c\n")
                                           << Messages {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("empty values") << QByteArray("[Strings]\nIntro=\nIncorrect=\nCorrect=")
                                      << Messages {QString(), QString(), QString()};
        QTest::newRow("missing keys") << QByteArray("[Strings]\nCorrect=Yes\n")
                                      << Messages {d.Intro, d.Incorrect, QStringLiteral("Yes")};
        QTest::newRow("windows-1252") << QByteArray("[Strings]\nIntro=\x93"
                                                    "Bravo\x94 5\x80 caf\xe9\n")
                                      << Messages {QStringLiteral("\u201cBravo\u201d 5\u20ac caf\u00e9"), d.Incorrect,
                                             d.Correct};
        QTest::newRow("utf-8") << QByteArray("[Strings]\nIntro=caf\xc3\xa9 \xe2\x82\xac\n")
                               << Messages {QStringLiteral("caf\u00e9 \u20ac"), d.Incorrect, d.Correct};
        QTest::newRow("same key in other sections")
            << QByteArray("Intro=top\n[Other]\nIntro=no\n[Strings]\nIntro=yes\n[More]\nIntro=no\n")
            << Messages {QStringLiteral("yes"), d.Incorrect, d.Correct};
        QTest::newRow("key without equals sign")
            << QByteArray("[Strings]\nIntro\nCorrect=c\n") << Messages {d.Intro, d.Incorrect, QStringLiteral("c")};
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
        const Messages abc {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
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
        QTest::newRow("NUL in a line")
            << bytes("[Strings]\nIntro=a\0\nCorrect=c\n") << Messages {d.Intro, d.Incorrect, QStringLiteral("c")};
        QTest::newRow("UTF-16 with BOM")
            << utf16(u"[Strings]\r\nIntro=a\r\nIncorrect=b\r\nCorrect=\u00e7\U0001F600\r\n", false)
            << Messages {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("\u00e7\U0001F600")};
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
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("velmora.ini")));
        QCOMPARE(loadMessages(settingsPathFor(dir.path())), Messages::defaults());
        QCOMPARE(loadMessages(QStringLiteral("/dev/zero")), Messages::defaults());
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

        const Messages messages {QStringLiteral("Hello"), QStringLiteral("Not yet"), QStringLiteral("Done")};
        saveMessages(path, messages);
        const QByteArray first = readBytes(path);
        saveMessages(path, messages);
        QCOMPARE(readBytes(path), first);
        QCOMPARE(loadMessages(path), messages);
    }

    /* a settings file kept elsewhere (a dotfile folder) through a link: the file is rewritten, the link stays */
    void linkIsFollowed()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dotfiles")));
        const QString target = dir.filePath(QStringLiteral("dotfiles/velmora.ini"));
        writeBytes(target, "[Window]\nTop=20\n");
        const QString path = settingsPathFor(dir.path());
        QVERIFY(QFile::link(QStringLiteral("dotfiles/velmora.ini"), path));
        saveMessages(path, NewMessages);
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(loadMessages(target), NewMessages);
        QVERIFY(readBytes(target).startsWith("[Window]\nTop=20\n"));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
