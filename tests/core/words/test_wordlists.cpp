/*
 * Checks reading word lists from the bottom up: one word folded to the capitals A to Z, one list's
 * text parsed, then several chosen lists merged into an index with a report for each. The later
 * tests cover the user's choices going through the options file and a word being appended to a
 * list on disk. Words, scores and their order are mostly compared as "WORD:score" strings. Tests
 * that need files make their own temporary folder, so none depends on another or on lists
 * installed on the machine.
 */
#include "core/shell/UserOptions.h"
#include "core/words/WordLists.h"
#include "core/words/WordSelection.h"
#include "support/Errors.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
/* "WORD:score" for each word of a list, in its order */
QStringList entries(const WordList& words)
{
    // Order, letters and score go into one string for each word, so a single QCOMPARE on the
    // result checks all three and prints them when they differ.
    QStringList result;
    for (qsizetype i = 0; i < words.size(); ++i)
        result.append(QString::fromLatin1(words.letters(i)) + u':' + QString::number(words.score(i)));
    return result;
}

// Replaces whatever the file held. QVERIFY and QCOMPARE return only from this helper, so after a
// failure the calling test runs on, though it is already marked as failed. The QFile closes when
// it goes out of scope, so the bytes are written out before the caller reads the path.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

/* the words of length in the index, "WORD:score", best first */
QStringList indexed(const WordIndex& index, int length)
{
    // The index is addressed by word length and then by place within that length, so one call sees
    // only the words of a single length.
    QStringList words;
    for (int i = 0; i < index.count(length); ++i)
        words.append(QString::fromLatin1(index.word(length, i)) + u':' + QString::number(index.score(length, i)));
    return words;
}
} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. Some slots share their name with the function they test and hide it inside the
// class, which is why those calls are written with velmora:: in front.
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
        QTest::newRow("typographic apostrophe") << u"don\u2019t"_s << u"DONT"_s;
        // A byte order mark, a soft hyphen and a zero width space: none can be seen in an editor,
        // so none may make a word look invalid.
        QTest::newRow("invisible characters dropped") << u"\uFEFFcross\u00ADword\u200B"_s << u"CROSSWORD"_s;
        // Contrast scowlWord, which turns the same possessive down: in a list of one's own the
        // entry is kept as STUDYS.
        QTest::newRow("a possessive, as the author wrote it") << u"study\u2019s"_s << u"STUDYS"_s;
        QTest::newRow("accents folded") << u"Café crème brûlée"_s << u"CAFECREMEBRULEE"_s;
        QTest::newRow("decomposed accents") << u"Cafe\u0301"_s << u"CAFE"_s;
        // Unicode gives ß, Æ and Ł no decomposition, so stripping combining marks cannot fold them
        // as it can ó and ź. They need replacements of their own, and ß and Æ become two letters
        // each.
        QTest::newRow("letters that do not come apart") << u"Straße Æsop Łódź"_s << u"STRASSEAESOPLODZ"_s;
        // A digit, a foreign letter or a symbol rejects the whole entry. Dropping it as
        // punctuation is dropped would turn R2D2 into the different word RD.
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
        // An empty expected string stands for no value at all, so a returned but empty word fails
        // here as well.
        QCOMPARE(word.has_value(), !expected.isEmpty());
        if (word)
            QCOMPARE(QString::fromLatin1(*word), expected);
    }

    void parseOwnList_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QString>("error"); // what it throws; "" when it reads the text
        const QString noError;

        // A word without a score gets 50. The scores 0 and 100 are both ends of the accepted range
        // and must not be skipped.
        QTest::newRow("word;score and a word alone")
            << QByteArray("alpha;80\nbeta\ngamma;0\ndelta;100\n")
            << QStringList {u"ALPHA:80"_s, u"BETA:50"_s, u"GAMMA:0"_s, u"DELTA:100"_s} << 0 << noError;
        QTest::newRow("spaces around the score, Windows line ends, a last line without one")
            << QByteArray("new york ; 60\r\nlos angeles;55") << QStringList {u"NEWYORK:60"_s, u"LOSANGELES:55"_s} << 0
            << noError;
        QTest::newRow("blank lines are no entries")
            << QByteArray("\n\n   \ncat;70\n\n") << QStringList {u"CAT:70"_s} << 0 << noError;
        // The six skipped lines are a digit in the word, 101 above the range, -1 below it, a score
        // that is no number, a score without a word, and a semicolon with nothing after it. The
        // last shows that an empty score does not fall back to 50.
        QTest::newRow("bad lines skipped and counted")
            << QByteArray("cat;70\nr2d2;60\ndog;101\nemu;-1\nfox;high\n;50\nhen;\nowl;30\n")
            << QStringList {u"CAT:70"_s, u"OWL:30"_s} << 6 << noError;
        // The literal is split because a hex escape takes every hex digit that follows: joined up,
        // \xBF would swallow the letters "caf".
        QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                                    "caf\xC3\xA9;90\n")
                                                      << QStringList {u"CAFE:90"_s} << 0 << noError;
        // The byte EF followed by "v" is no valid UTF-8 sequence. In Windows-1252 it is ï, which
        // folds to I.
        QTest::newRow("a line that is no UTF-8 read as Windows-1252")
            << QByteArray("na\xEFve;40\n") << QStringList {u"NAIVE:40"_s} << 0 << noError;
        QTest::newRow("a semicolon in the word: the last one starts the score")
            << QByteArray("rock;n;roll;75\n") << QStringList {u"ROCKNROLL:75"_s} << 0 << noError;
        // Neither the stray byte order mark nor the line of a zero width space and a soft hyphen
        // adds to the skipped count, and the final "p" counts as a word without a line end.
        QTest::newRow("a line of nothing but invisible characters is blank")
            << QByteArray("owl\r\xEF\xBB\xBF\n\xE2\x80\x8B\xC2\xAD\np") << QStringList {u"OWL:50"_s, u"P:50"_s} << 0
            << noError;
        // The mark does not commit the text to UTF-8: it is dropped, and the line after it is
        // still read as Windows-1252.
        QTest::newRow("a byte order mark before a line that is no UTF-8")
            << QByteArray("\xEF\xBB\xBFna\xEFve;40\n") << QStringList {u"NAIVE:40"_s} << 0 << noError;
        // Shared by both byte orders: two good lines, the second without a score, and two skipped
        // ones, a word with digits and one in another script. The encoder writes no byte order
        // mark by default, so the rows put it in front themselves.
        const QString text = u"caf\u00E9;90\r\nna\u00EFve\nr2d2\n\u65E5;10"_s;
        QTest::newRow("UTF-16 little-endian with its byte order mark")
            << QByteArray("\xFF\xFE") + QStringEncoder(QStringConverter::Utf16LE).encode(text)
            << QStringList {u"CAFE:90"_s, u"NAIVE:50"_s} << 2 << noError;
        QTest::newRow("UTF-16 big-endian with its byte order mark")
            << QByteArray("\xFE\xFF") + QStringEncoder(QStringConverter::Utf16BE).encode(text)
            << QStringList {u"CAFE:90"_s, u"NAIVE:50"_s} << 2 << noError;
        QTest::newRow("UTF-16 without a byte order mark: no word, and why")
            << QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(u"cat;90\ndog;80\n"_s)) << QStringList() << 0
            << u"it seems to be in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte "
               u"order mark"_s;
        // The length is given because the text holds zero bytes, at which the constructor would
        // otherwise stop: 2 bytes of mark, 8 for "cat" and its line end, and 1 for half of a "d"
        // make 11. The half character costs one skipped line, while CAT is kept.
        QTest::newRow("UTF-16 with a word that is cut short") << QByteArray("\xFF\xFE"
                                                                            "c\0a\0t\0\n\0d",
            11) << QStringList {u"CAT:50"_s} << 1 << noError;
    }

    void parseOwnList()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QFETCH(int, skipped);
        QFETCH(QString, error);
        QCOMPARE(testing::errorOf([&] { velmora::parseOwnList(text); }), error);
        // When the parser throws there is no list to compare, so the expected words and count in
        // that row are not looked at.
        if (!error.isEmpty())
            return;
        const ReadList list = velmora::parseOwnList(text);
        QCOMPARE(entries(list.words), expected);
        QCOMPARE(list.skipped, skipped);
    }

    // Stricter than ownListWord: apostrophes and hyphens are dropped, but a space, a full stop or
    // a digit rejects the line.
    void scowlWord_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain") << QByteArray("ability") << u"ABILITY"_s;
        QTest::newRow("apostrophe dropped") << QByteArray("don't") << u"DONT"_s;
        QTest::newRow("hyphen dropped") << QByteArray("co-op") << u"COOP"_s;
        // Only a closing 's rejects the line. Other apostrophes just disappear, as in DONT and
        // OCLOCK.
        QTest::newRow("a possessive skips it") << QByteArray("study's") << u""_s;
        QTest::newRow("a possessive of a name skips it") << QByteArray("Ohio's") << u""_s;
        QTest::newRow("a possessive with a typographic apostrophe skips it")
            << QByteArray("study\xE2\x80\x99s") << u""_s;
        QTest::newRow("a typographic apostrophe dropped") << QByteArray("don\xE2\x80\x99t") << u"DONT"_s;
        QTest::newRow("a contraction in the middle stays") << QByteArray("o'clock") << u"OCLOCK"_s;
        // A capital does not make a word a proper name here. In scowlFiles it is the file a word
        // comes from that decides this.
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
        // The same line goes through the reader of whole files, which must agree with scowlWord:
        // an accepted word is added with the score passed in, a rejected one adds nothing.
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

        // The level is the number that ends the file name: english-words.10 gives CAT 100 - 10 =
        // 90, and american-words.50 gives COLOR 50.
        QTest::newRow("American") << int(Variety::American) << false
                                  << QStringList {u"CAT:90"_s, u"COLOR:50"_s, u"DONT:5"_s};
        QTest::newRow("British") << int(Variety::British) << false
                                 << QStringList {u"CAT:90"_s, u"COLOUR:50"_s, u"DONT:5"_s};
        // OHIO comes from american-upper.50 and PARIS from english-proper-names.60, hence 50 and
        // 40.
        QTest::newRow("American with proper names")
            << int(Variety::American) << true
            << QStringList {u"CAT:90"_s, u"COLOR:50"_s, u"OHIO:50"_s, u"PARIS:40"_s, u"DONT:5"_s};
    }

    void scowlFiles()
    {
        QFETCH(int, variety);
        QFETCH(bool, properNames);
        QFETCH(QStringList, expected);
        // Every row gets the same full set of files, so a file wrongly read for a variety shows up
        // as an extra word.
        QTemporaryDir dir;
        writeFile(dir.filePath(u"english-words.10"_s), "cat\n");
        writeFile(dir.filePath(u"english-words.95"_s), "don't\n");
        writeFile(dir.filePath(u"american-words.50"_s), "color\n");
        writeFile(dir.filePath(u"british-words.50"_s), "colour\n");
        writeFile(dir.filePath(u"english-proper-names.60"_s), "Paris\n");
        writeFile(dir.filePath(u"american-upper.50"_s), "Ohio\n");
        // No row expects DEVON, so American with proper names must leave the British names out.
        writeFile(dir.filePath(u"british-upper.50"_s), "Devon\n");
        // Abbreviations and contractions belong to no row: ETC or ISNT with 90 in the result would
        // mean that the files are picked by level alone.
        writeFile(dir.filePath(u"english-abbreviations.10"_s), "etc\n");
        writeFile(dir.filePath(u"english-contractions.10"_s), "isn't\n");
        WordList words;
        addScowlLists(dir.path(), Variety(variety), properNames, words);
        // Sorted by falling score, then by text, so the test does not depend on the order in which
        // the files are read.
        QStringList found = entries(words);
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
        // Two lines are bad, r2d2 for its digits and owl for a score above 100, which leaves three
        // words. BEE takes the default of 50.
        writeFile(bad, "cat;40\nr2d2\nemu;60\nowl;200\nbee\n");
        const QString empty = dir.filePath(u"empty.txt"_s);
        writeFile(empty, "");
        const QString missing = dir.filePath(u"missing.txt"_s);
        const QString folder = dir.filePath(u"lists"_s);
        QVERIFY(QDir(dir.path()).mkdir(u"lists"_s));
        WordChoices choices;
        // An entry with true stands for SCOWL and has no path; the others name a file. The reports
        // below are checked by their place in this order.
        choices.lists = {{false, bad}, {false, missing}, {false, empty}, {true, QString()}, {false, folder}};
        const ReadWords read = readWordLists(choices, dir.path());

        QCOMPARE(read.reports.size(), std::size_t(5));
        QCOMPARE(read.reports[0].words, 3);
        QCOMPARE(read.reports[0].skipped, 2);
        // the system's own words, as for every file it refuses
        QCOMPARE(read.reports[1].reason(), u"No such file or directory"_s);
        QCOMPARE(read.reports[2].words, 0);
        // An empty file is read without failure. What makes it a problem for the message is its
        // count of no words.
        QVERIFY(!read.reports[2].failure);
        // CAT counts among SCOWL's two words although bad.txt comes earlier and already gave it
        // 40: a report tells what its list holds, not what it added to the index.
        QCOMPARE(read.reports[3].words, 2);
        QCOMPARE(read.reports[3].caption, u"SCOWL (American)"_s);
        QCOMPARE(read.reports[4].reason(), u"Is a directory"_s);
        // the first list decides CAT's score
        QCOMPARE(indexed(*read.index, 3), (QStringList {u"DOG:80"_s, u"EMU:60"_s, u"BEE:50"_s, u"CAT:40"_s}));

        const QString message = listProblems(read.reports);
        QVERIFY2(message.contains(u"\u201C%1\u201D: 2 lines skipped"_s.arg(QDir::toNativeSeparators(bad))),
            qPrintable(message));
        QVERIFY2(message.contains(u"\u201C%1\u201D cannot be read: "_s.arg(missing)), qPrintable(message));
        QVERIFY2(message.contains(u"\u201C%1\u201D holds no words."_s.arg(empty)), qPrintable(message));
        QVERIFY(message.endsWith(u"The suggestions and Autofill use the words that were read."_s));
        // SCOWL was read whole, so the message must not name it among the problems.
        QVERIFY(!message.contains(u"SCOWL"_s));
    }

    // With nothing skipped or failed the message is empty. SCOWL is not among the chosen lists, so
    // its files missing from the folder is no problem to report.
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

    // Untouched choices include SCOWL. With its folder missing there is still an index, only an
    // empty one, and the reason names the folder that was looked for.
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
        // This slot plays two parts. Started as root, it prepares the file below and has
        // runAsNobody run it again as another user; in that second run this branch makes the
        // actual checks on the path handed over.
        if (testing::runningAsNobody()) {
            WordChoices choices;
            choices.lists = {{false, testing::nobodySetting()}};
            const ReadWords read = readWordLists(choices, QString());
            QCOMPARE(read.reports.front().reason(), u"Permission denied"_s);
            QVERIFY(listProblems(read.reports)
                        .startsWith(u"Some word lists could not be used in full:\n\u201C%1\u201D cannot be read: "
                                    u"Permission denied."_s.arg(testing::nobodySetting())));
            return;
        }
        // Only root can switch to another user, so for everyone else the test is skipped rather
        // than failed.
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user");
        QTemporaryDir dir;
        // QTemporaryDir makes a folder that only its owner can enter. Others are let in here so
        // that it is the file's own permissions, not the folder's, that refuse the read.
        QVERIFY(QFile::setPermissions(
            dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        const QString path = dir.filePath(u"private.txt"_s);
        writeFile(path, "secret;90\n");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QByteArray output;
        // The output of the second run becomes the failure message, since its checks are not
        // otherwise seen here.
        QVERIFY2(testing::runAsNobody(u"unreadableList"_s, path, output), output.constData());
    }

    /* the choices as the options file keeps them, and the defaults where it keeps none */
    void choicesKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"options.json"_s);
        // The file does not exist yet, so the choices read first are pure defaults. The variety
        // among them follows the locale.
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

        // The values differ from the defaults checked above, so one that save or fromOptions left
        // out would come back as its default and break the comparison.
        WordChoices chosen;
        chosen.variety = Variety::Australian;
        chosen.properNames = true;
        chosen.minimumScore = 55;
        chosen.lists = {{false, dir.filePath(u"mine.txt"_s)}, {true, QString()}, WordListSource(Language::German),
            WordListSource(Language::Dutch)};
        chosen.bans = {u"OREO"_s, u"ESNE"_s};
        chosen.excludeOffensive = false;
        chosen.allowed = {u"HAOLE"_s};
        chosen.autofillSeconds = 20;
        chosen.save(options);
        QCOMPARE(WordChoices::fromOptions(UserOptions(path)), chosen);

        // Checks the stored form itself, which later runs must still understand: a file is kept as
        // its plain path, SCOWL as "scowl:" and a Debian list as "debian:" with its language code,
        // all in the chosen order.
        QCOMPARE(options.value(u"words").toObject().value(u"lists"_s).toArray(),
            (QJsonArray {dir.filePath(u"mine.txt"_s), u"scowl:"_s, u"debian:de"_s, u"debian:nl"_s}));

        // a hand-edited file: allowed words in any case, with accents, twice; a budget out of range; lists of
        // languages without one of Debian's (English's is "scowl:"); German letters where German's list is the
        // first of Debian's
        const QJsonObject edited {
            {u"allowed"_s, QJsonArray {u"haole"_s, u"Cabrão"_s, u"HAOLE"_s, u"2g1c"_s, u"Möse"_s}},
            {u"autofillSeconds"_s, 100000},
            {u"lists"_s, QJsonArray {u"debian:pl"_s, u"debian:en"_s, u"debian:de"_s, u"scowl:"_s}}};
        options.setValue(u"words", edited);
        const WordChoices read = WordChoices::fromOptions(UserOptions(path));
        QCOMPARE(read.lists, (std::vector<WordListSource> {WordListSource(Language::German), {true, QString()}}));
        // HAOLE appears once, in the place of its first spelling; 2g1c is dropped for its digits,
        // and ö is spelt OE.
        QCOMPARE(read.allowed, (QStringList {u"HAOLE"_s, u"CABRAO"_s, u"MOESE"_s}));
        QCOMPARE(read.autofillSeconds, MaximumAutofillSeconds);
        // The edited object has no such key, so the false saved earlier is gone and the default
        // applies again.
        QVERIFY(read.excludeOffensive);
        // The user's own list lies beside the options file. Options without a file have no folder
        // to put it in, so the path is then empty.
        QCOMPARE(myListPath(options), dir.filePath(u"my-words.txt"_s));
        QCOMPARE(myListPath(UserOptions()), QString());

        // only what differs from the options is written: the rest stays for another copy to set
        const QString second = dir.filePath(u"second.json"_s);
        UserOptions fresh(second);
        // These choices hold all the defaults, yet after one change save may write the bans alone.
        // Writing the rest too would fix today's defaults in the file.
        WordChoices banned = WordChoices::fromOptions(fresh);
        banned.bans = {u"ERNE"_s};
        banned.save(fresh);
        QFile file(second);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object(),
            QJsonDocument::fromJson(R"({"words": {"bans": ["ERNE"]}})").object());
    }

    /* bans typed into the options file by hand, in any case and with accents, are the words they fold to */
    void handEditedBans()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"options.json"_s);
        writeFile(path, R"({"words": {"bans": ["erne", " \u00C9sne ", "ERNE", "r2d2", 7]}})");
        QCOMPARE(WordChoices::fromOptions(UserOptions(path)).bans, (QStringList {u"ERNE"_s, u"ESNE"_s}));
        WordList list;
        list.add("ERNE", 60);
        list.add("OREO", 60);
        // The ban is given in lower case and must still stop OREO. ERNE is offered because this
        // selection knows only the bans passed to it, not those in the options file.
        const WordSelection words(std::make_shared<const WordIndex>(WordIndex::build({list})), 0, {u"oreo"_s});
        QVERIFY(!words.offers("OREO"));
        QVERIFY(words.offers("ERNE"));
    }

    /* Add Word to My List: a line of its own at the end, in the file's encoding, every byte before it kept */
    void addToOwnList_data()
    {
        QTest::addColumn<QByteArray>("before"); // "<none>": no file
        QTest::addColumn<QByteArray>("after"); // "" when refused
        QTest::addColumn<QString>("refusal");
        // Both helpers return bytes without a byte order mark, so each row states for itself
        // whether the file has one.
        const auto le = [](const QString& text) { return QByteArray(QStringEncoder(QStringConverter::Utf16LE)(text)); };
        const auto be = [](const QString& text) { return QByteArray(QStringEncoder(QStringConverter::Utf16BE)(text)); };
        QTest::newRow("no file yet") << QByteArray("<none>") << QByteArray("ZZTOP;70\n") << QString();
        // Without the added line end the two entries would run together as owlZZTOP;70.
        QTest::newRow("a last line without its end")
            << QByteArray("caf\xC3\xA9;90\r\nowl") << QByteArray("caf\xC3\xA9;90\r\nowl\nZZTOP;70\n") << QString();
        QTest::newRow("UTF-16 little-endian")
            << QByteArray("\xFF\xFE") + le(u"caf\u00E9;90\r\n"_s)
            << QByteArray("\xFF\xFE") + le(u"caf\u00E9;90\r\nZZTOP;70\n"_s) << QString();
        QTest::newRow("UTF-16 big-endian, a last line without its end")
            << QByteArray("\xFE\xFF") + be(u"owl"_s) << QByteArray("\xFE\xFF") + be(u"owl\nZZTOP;70\n"_s) << QString();
        // The file ends in a high surrogate without its partner. Its bytes still make whole 16-bit
        // units, so the entry can be added, after a line end that keeps it apart from the broken
        // line.
        QTest::newRow("UTF-16 ending in the first half of a pair")
            << QByteArray("\xFF\xFE") + le(u"owl\n"_s) + QByteArray("\x3D\xD8", 2)
            << QByteArray("\xFF\xFE") + le(u"owl\n"_s) + QByteArray("\x3D\xD8", 2) + le(u"\nZZTOP;70\n"_s) << QString();
        QTest::newRow("UTF-16 without a byte order mark")
            << le(u"owl\n"_s) << QByteArray()
            << u"it seems to be in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order "
               u"mark."_s;
        // The extra byte makes the length odd. Anything appended would be shifted by one byte and
        // read as other characters, so the word is refused.
        QTest::newRow("UTF-16 cut in the middle of a character")
            << QByteArray("\xFF\xFE") + le(u"owl\n"_s) + 'x' << QByteArray()
            << u"it ends in the middle of a character (it is in UTF-16, two bytes a character)."_s;
    }
    void addToOwnList()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"my-words.txt"_s);
        // A missing file and an empty one are different cases, so the marker leaves the path
        // without a file.
        if (before != "<none>")
            writeFile(path, before);
        const QString error = testing::errorOf([&] { velmora::addToOwnList(path, "ZZTOP", 70); });
        QFile file(path);
        // A refusal must name the word and the path, and must leave the file byte for byte as it
        // was.
        if (!refusal.isEmpty()) {
            QCOMPARE(error, u"Velmora could not add ZZTOP to %1: "_s.arg(path) + refusal);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            return;
        }
        QCOMPARE(error, QString());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QCOMPARE(written, after);
        // Reading the result back proves that the new line is a valid entry in the file's
        // encoding, even after a damaged last line.
        QCOMPARE(entries(velmora::parseOwnList(written).words).last(), u"ZZTOP:70"_s);
    }
};

// Starts the tests with a QCoreApplication, so they run without a display.
QTEST_GUILESS_MAIN(TestWordLists)
#include "test_wordlists.moc"
