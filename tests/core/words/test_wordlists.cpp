#include "core/shell/UserOptions.h"
#include "core/words/WordLists.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
/* "WORD:score" for each word of a list, in its order */
QStringList entries(const WordList& words)
{
    QStringList result;
    for (qsizetype i = 0; i < words.size(); ++i)
        result.append(QString::fromLatin1(words.letters(i)) + u':' + QString::number(words.score(i)));
    return result;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

/* the words of length in the index, "WORD:score", best first */
QStringList indexed(const WordIndex& index, int length)
{
    QStringList words;
    for (int i = 0; i < index.count(length); ++i)
        words.append(QString::fromLatin1(index.word(length, i)) + u':' + QString::number(index.score(length, i)));
    return words;
}
} // namespace

class TestWordLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ownListWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // "" for none

        QTest::newRow("lower case") << u"crossword"_s << u"CROSSWORD"_s;
        QTest::newRow("spaces and punctuation dropped") << u" ice-cream, please! "_s << u"ICECREAMPLEASE"_s;
        QTest::newRow("apostrophe") << u"don't"_s << u"DONT"_s;
        QTest::newRow("accents folded") << u"Café crème brûlée"_s << u"CAFECREMEBRULEE"_s;
        QTest::newRow("decomposed accents") << u"Cafe\u0301"_s << u"CAFE"_s;
        QTest::newRow("letters that do not come apart") << u"Straße Æsop Łódź"_s << u"STRASSEAESOPLODZ"_s;
        QTest::newRow("a digit") << u"R2D2"_s << u""_s;
        QTest::newRow("another script") << u"\u65E5\u672C"_s << u""_s;
        QTest::newRow("a symbol") << u"A+B"_s << u""_s;
        QTest::newRow("nothing but punctuation") << u"..."_s << u""_s;
    }

    void ownListWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::optional<QByteArray> word = velmora::ownListWord(text);
        QCOMPARE(word.has_value(), !expected.isEmpty());
        if (word)
            QCOMPARE(QString::fromLatin1(*word), expected);
    }

    void parseOwnList_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("skipped");

        QTest::newRow("word;score and a word alone")
            << QByteArray("alpha;80\nbeta\ngamma;0\ndelta;100\n")
            << QStringList {u"ALPHA:80"_s, u"BETA:50"_s, u"GAMMA:0"_s, u"DELTA:100"_s} << 0;
        QTest::newRow("spaces around the score, Windows line ends, a last line without one")
            << QByteArray("new york ; 60\r\nlos angeles;55") << QStringList {u"NEWYORK:60"_s, u"LOSANGELES:55"_s} << 0;
        QTest::newRow("blank lines are no entries")
            << QByteArray("\n\n   \ncat;70\n\n") << QStringList {u"CAT:70"_s} << 0;
        QTest::newRow("bad lines skipped and counted")
            << QByteArray("cat;70\nr2d2;60\ndog;101\nemu;-1\nfox;high\n;50\nhen;\nowl;30\n")
            << QStringList {u"CAT:70"_s, u"OWL:30"_s} << 6;
        QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                                    "caf\xC3\xA9;90\n")
                                                      << QStringList {u"CAFE:90"_s} << 0;
        QTest::newRow("a line that is no UTF-8 read as Windows-1252")
            << QByteArray("na\xEFve;40\n") << QStringList {u"NAIVE:40"_s} << 0;
        QTest::newRow("a semicolon in the word: the last one starts the score")
            << QByteArray("rock;n;roll;75\n") << QStringList {u"ROCKNROLL:75"_s} << 0;
    }

    void parseOwnList()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QFETCH(int, skipped);
        const ReadList list = velmora::parseOwnList(text);
        QCOMPARE(entries(list.words), expected);
        QCOMPARE(list.skipped, skipped);
        QVERIFY(list.error.isEmpty());
    }

    void scowlWord_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain") << QByteArray("ability") << u"ABILITY"_s;
        QTest::newRow("apostrophe dropped") << QByteArray("don't") << u"DONT"_s;
        QTest::newRow("hyphen dropped") << QByteArray("co-op") << u"COOP"_s;
        QTest::newRow("a possessive skips it") << QByteArray("study's") << u""_s;
        QTest::newRow("a possessive of a name skips it") << QByteArray("Ohio's") << u""_s;
        QTest::newRow("a contraction in the middle stays") << QByteArray("o'clock") << u"OCLOCK"_s;
        QTest::newRow("capitals") << QByteArray("eBook") << u"EBOOK"_s;
        QTest::newRow("accent folded") << QByteArray("fianc\xC3\xA9") << u"FIANCE"_s;
        QTest::newRow("a space skips it") << QByteArray("ad hoc") << u""_s;
        QTest::newRow("a full stop skips it") << QByteArray("e.g") << u""_s;
        QTest::newRow("a digit skips it") << QByteArray("mp3") << u""_s;
    }

    void scowlWord()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, expected);
        const std::optional<QByteArray> word = velmora::scowlWord(line);
        QCOMPARE(word.has_value(), !expected.isEmpty());
        if (word)
            QCOMPARE(QString::fromLatin1(*word), expected);
        WordList added;
        addScowlWords(line + "\n", 42, added);
        QCOMPARE(entries(added), expected.isEmpty() ? QStringList() : QStringList {expected + u":42"_s});
    }

    /* SCOWL's files of the variety, scored 100 - level; upper and proper names only when asked for */
    void scowlFiles_data()
    {
        QTest::addColumn<int>("variety");
        QTest::addColumn<bool>("properNames");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("American") << int(Variety::American) << false
                                  << QStringList {u"CAT:90"_s, u"COLOR:50"_s, u"DONT:5"_s};
        QTest::newRow("British") << int(Variety::British) << false
                                 << QStringList {u"CAT:90"_s, u"COLOUR:50"_s, u"DONT:5"_s};
        QTest::newRow("American with proper names")
            << int(Variety::American) << true
            << QStringList {u"CAT:90"_s, u"COLOR:50"_s, u"OHIO:50"_s, u"PARIS:40"_s, u"DONT:5"_s};
    }

    void scowlFiles()
    {
        QFETCH(int, variety);
        QFETCH(bool, properNames);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        writeFile(dir.filePath(u"english-words.10"_s), "cat\n");
        writeFile(dir.filePath(u"english-words.95"_s), "don't\n");
        writeFile(dir.filePath(u"american-words.50"_s), "color\n");
        writeFile(dir.filePath(u"british-words.50"_s), "colour\n");
        writeFile(dir.filePath(u"english-proper-names.60"_s), "Paris\n");
        writeFile(dir.filePath(u"american-upper.50"_s), "Ohio\n");
        writeFile(dir.filePath(u"british-upper.50"_s), "Devon\n");
        writeFile(dir.filePath(u"english-abbreviations.10"_s), "etc\n");
        writeFile(dir.filePath(u"english-contractions.10"_s), "isn't\n");
        const ReadList list = readScowl(dir.path(), Variety(variety), properNames);
        QVERIFY(list.error.isEmpty());
        QStringList found = entries(list.words);
        std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
            return a.section(u':', 1).toInt() > b.section(u':', 1).toInt()
                || (a.section(u':', 1) == b.section(u':', 1) && a < b);
        });
        QCOMPARE(found, expected);
    }

    /* One list that cannot be read, one empty, one with bad lines: the others still serve, and one message names
       every problem. */
    void listsWithProblems()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(u"english-words.20"_s), "cat\ndog\n");
        const QString bad = dir.filePath(u"bad.txt"_s);
        writeFile(bad, "cat;40\nr2d2\nemu;60\nowl;200\nbee\n");
        const QString empty = dir.filePath(u"empty.txt"_s);
        writeFile(empty, "");
        const QString missing = dir.filePath(u"missing.txt"_s);
        WordChoices choices;
        choices.lists = {{false, bad}, {false, missing}, {false, empty}, {true, QString()}};
        const ReadWords read = readWordLists(choices, dir.path());

        QCOMPARE(read.reports.size(), std::size_t(4));
        QCOMPARE(read.reports[0].words, 3);
        QCOMPARE(read.reports[0].skipped, 2);
        QVERIFY(!read.reports[1].error.isEmpty());
        QCOMPARE(read.reports[2].words, 0);
        QVERIFY(read.reports[2].error.isEmpty());
        QCOMPARE(read.reports[3].words, 2);
        QCOMPARE(read.reports[3].caption, u"SCOWL (American)"_s);
        // the first list decides CAT's score
        QCOMPARE(indexed(*read.index, 3), (QStringList {u"DOG:80"_s, u"EMU:60"_s, u"BEE:50"_s, u"CAT:40"_s}));

        const QString message = listProblems(read.reports);
        QVERIFY2(message.contains(u"\u201C%1\u201D: 2 lines skipped"_s.arg(QDir::toNativeSeparators(bad))),
            qPrintable(message));
        QVERIFY2(message.contains(u"\u201C%1\u201D cannot be read: "_s.arg(missing)), qPrintable(message));
        QVERIFY2(message.contains(u"\u201C%1\u201D holds no words."_s.arg(empty)), qPrintable(message));
        QVERIFY(message.endsWith(u"The suggestions and Autofill use the words that were read."_s));
        QVERIFY(!message.contains(u"SCOWL"_s));
    }

    void everyListReadWhole()
    {
        QTemporaryDir dir;
        const QString mine = dir.filePath(u"mine.txt"_s);
        writeFile(mine, "cat;40\n");
        WordChoices choices;
        choices.lists = {{false, mine}};
        const ReadWords read = readWordLists(choices, dir.path());
        QCOMPARE(listProblems(read.reports), QString());
        QCOMPARE(read.index->size(), 1);
    }

    void scowlMissing()
    {
        QTemporaryDir dir;
        WordChoices choices;
        const ReadWords read = readWordLists(choices, dir.filePath(u"scowl"_s));
        QCOMPARE(read.index->size(), 0);
        const QString message = listProblems(read.reports);
        QVERIFY2(message.contains(u"\u201CSCOWL (American)\u201D cannot be read: %1 does not exist (Debian's package "
                                  u"scowl installs it)."_s.arg(dir.filePath(u"scowl"_s))),
            qPrintable(message));
    }

    /* a list its owner alone may read, as another user reads it */
    void unreadableList()
    {
        if (testing::runningAsNobody()) {
            WordChoices choices;
            choices.lists = {{false, testing::nobodySetting()}};
            const ReadWords read = readWordLists(choices, QString());
            QCOMPARE(read.reports.front().error, u"Permission denied"_s);
            QVERIFY(listProblems(read.reports)
                        .startsWith(u"Some word lists could not be used in full:\n\u201C%1\u201D cannot be read: "
                                    u"Permission denied."_s.arg(testing::nobodySetting())));
            return;
        }
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user");
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(
            dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        const QString path = dir.filePath(u"private.txt"_s);
        writeFile(path, "secret;90\n");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QByteArray output;
        QVERIFY2(testing::runAsNobody(u"unreadableList"_s, path, output), output.constData());
    }

    /* the choices as the options file keeps them, and the defaults where it keeps none */
    void choicesKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"options.json"_s);
        UserOptions options(path);
        const WordChoices defaults = WordChoices::fromOptions(options, QLocale(QLocale::English, QLocale::Canada));
        QCOMPARE(defaults.variety, Variety::Canadian);
        QCOMPARE(defaults.minimumScore, 30);
        QVERIFY(!defaults.properNames);
        QCOMPARE(defaults.lists, (std::vector<WordListSource> {{true, QString()}}));
        QVERIFY(defaults.excludeOffensive);
        QCOMPARE(defaults.allowed, QStringList());
        QCOMPARE(defaults.autofillSeconds, 3);
        QCOMPARE(WordChoices::fromOptions(options, QLocale(QLocale::English, QLocale::UnitedStates)).variety,
            Variety::American);

        WordChoices chosen;
        chosen.variety = Variety::Australian;
        chosen.properNames = true;
        chosen.minimumScore = 55;
        chosen.lists = {{false, dir.filePath(u"mine.txt"_s)}, {true, QString()}};
        chosen.bans = {u"OREO"_s, u"ESNE"_s};
        chosen.excludeOffensive = false;
        chosen.allowed = {u"HAOLE"_s};
        chosen.autofillSeconds = 20;
        chosen.save(options);
        QCOMPARE(WordChoices::fromOptions(UserOptions(path)), chosen);

        // a hand-edited file: allowed words in any case, with accents, twice; a budget out of range
        const QJsonObject edited {{u"allowed"_s, QJsonArray {u"haole"_s, u"Cabrão"_s, u"HAOLE"_s, u"2g1c"_s}},
            {u"autofillSeconds"_s, 100000}};
        options.setValue(u"words", edited);
        const WordChoices read = WordChoices::fromOptions(UserOptions(path));
        QCOMPARE(read.allowed, (QStringList {u"HAOLE"_s, u"CABRAO"_s}));
        QCOMPARE(read.autofillSeconds, MaximumAutofillSeconds);
        QVERIFY(read.excludeOffensive);
        QCOMPARE(myListPath(options), dir.filePath(u"my-words.txt"_s));
        QCOMPARE(myListPath(UserOptions()), QString());
    }
};

QTEST_GUILESS_MAIN(TestWordLists)
#include "test_wordlists.moc"
