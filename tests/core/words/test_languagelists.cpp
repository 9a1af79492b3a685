#include "core/words/Autofill.h"
#include "core/words/LanguageLists.h"
#include "core/words/SlotWords.h"
#include "core/words/WordLists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(velmora::Language)

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

/* "WORD:score" for each word of a list, in its order */
QStringList listed(const WordList& words)
{
    QStringList result;
    for (qsizetype i = 0; i < words.size(); ++i)
        result.append(QString::fromLatin1(words.letters(i)) + u':' + QString::number(words.score(i)));
    return result;
}

/* the score of word in the index; -1 when it holds none */
int scoreOf(const WordIndex& index, QByteArrayView word)
{
    const int number = index.find(word);
    return number < 0 ? -1 : index.score(static_cast<int>(word.size()), number);
}

/* the words of every slot of grid once letters are in, sorted */
QStringList filledWords(LetterGrid grid, const FillOutcome& outcome)
{
    for (const auto& [cell, letter] : outcome.letters)
        grid.setCell(cell.x(), cell.y(), QString(letter));
    QStringList words;
    for (const Slot& slot : wordSlots(grid))
        words.append(QString::fromLatin1(slotPattern(grid, slot)));
    words.sort();
    return words;
}
} // namespace

class TestLanguageLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* entries of Debian's lists as the grid takes them, and which ones are proper names */
    void entries_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("properName");
        QTest::addColumn<QString>("expected"); // "" for none

        const auto row = [](Language language, const QString& entry, bool properName, const QString& expected) {
            QTest::newRow(qPrintable(languageCode(language) + u": "_s + entry))
                << language << entry << properName << expected;
        };
        row(Language::German, u"Haus"_s, false, u"HAUS"_s);
        row(Language::German, u"Äpfel"_s, false, u"AEPFEL"_s);
        row(Language::German, u"Straße"_s, false, u"STRASSE"_s);
        row(Language::German, u"Make-up"_s, false, u"MAKEUP"_s);
        row(Language::German, u"ABC"_s, true, u"ABC"_s);
        row(Language::German, u"GHz"_s, true, u"GHZ"_s);
        row(Language::German, u"3fach"_s, false, u""_s);
        row(Language::French, u"aujourd'hui"_s, false, u"AUJOURDHUI"_s);
        row(Language::French, u"aujourd\u2019hui"_s, false, u"AUJOURDHUI"_s);
        row(Language::French, u"aujourd'"_s, false, u""_s);
        row(Language::French, u"chef-d'œuvre"_s, false, u"CHEFDOEUVRE"_s);
        row(Language::French, u"c.-à-d."_s, false, u""_s);
        row(Language::Spanish, u"pingüino"_s, false, u"PINGUINO"_s);
        row(Language::Italian, u"città"_s, false, u"CITTA"_s);
        row(Language::Italian, u"l'abate"_s, false, u""_s);
        row(Language::Italian, u"po'"_s, false, u""_s);
        row(Language::Italian, u"Adamo"_s, true, u"ADAMO"_s);
        row(Language::Dutch, u"à la carte"_s, false, u"ALACARTE"_s);
        row(Language::Dutch, u"camera's"_s, false, u"CAMERAS"_s);
        row(Language::Dutch, u"06-dealer"_s, false, u""_s);
        row(Language::Dutch, u"CO\u2082"_s, true, u""_s);
        row(Language::Dutch, u"Agnes'"_s, true, u""_s);
        row(Language::Dutch, u"IJsland"_s, true, u"IJSLAND"_s);
        row(Language::Dutch, u"koningin Beatrix"_s, true, u"KONINGINBEATRIX"_s);
        row(Language::Portuguese, u"ação"_s, false, u"ACAO"_s);
        row(Language::Portuguese, u"Açores"_s, true, u"ACORES"_s);
    }

    void entries()
    {
        QFETCH(Language, language);
        QFETCH(QString, entry);
        QFETCH(bool, properName);
        QFETCH(QString, expected);
        QCOMPARE(isProperName(entry, language), properName);
        const std::optional<QByteArray> word = languageListWord(entry, language);
        QCOMPARE(word.has_value(), !expected.isEmpty());
        if (word)
            QCOMPARE(QString::fromLatin1(*word), expected);
    }

    /* a list's text: every word scoring 50, the proper names only when asked for, the entries that give no word
       counted */
    void parseLanguageList()
    {
        const QByteArray text = "Haus\nH\xC3\xA4user\nABC\r\nStra\xC3\x9F"
                                "e\n3fach\n\nA4-Blatt\nGHz";
        const ReadList plain = velmora::parseLanguageList(text, Language::German, false);
        QCOMPARE(listed(plain.words), (QStringList {u"HAUS:50"_s, u"HAEUSER:50"_s, u"STRASSE:50"_s}));
        QCOMPARE(plain.passedOver, 1);
        QCOMPARE(plain.skipped, 0);
        const ReadList withNames = velmora::parseLanguageList(text, Language::German, true);
        QCOMPARE(listed(withNames.words),
            (QStringList {u"HAUS:50"_s, u"HAEUSER:50"_s, u"ABC:50"_s, u"STRASSE:50"_s, u"GHZ:50"_s}));
        QCOMPARE(withNames.passedOver, 2);
        // in French a capitalised entry is a name
        QCOMPARE(listed(velmora::parseLanguageList("Paris\npari\n", Language::French, false).words),
            QStringList {u"PARI:50"_s});
    }

    /* Debian's lists beside the author's: a missing package is named and the others serve; the author's list
       scores its words and is folded in the language of the first of Debian's lists */
    void readWithTheAuthorsList_data()
    {
        QTest::addColumn<bool>("scowlFirst");
        QTest::addColumn<QString>("ownWord"); // "Käse;70" as the author's list gives it
        QTest::newRow("the German list first: German letters") << false << u"KAESE"_s;
        QTest::newRow("SCOWL first: English letters") << true << u"KASE"_s;
    }

    void readWithTheAuthorsList()
    {
        QFETCH(bool, scowlFirst);
        QFETCH(QString, ownWord);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"scowl"_s));
        writeFile(dir.filePath(u"scowl/english-words.10"_s), "cheese\n");
        writeFile(dir.filePath(u"ngerman"_s), "K\xC3\xA4se\nBrot\nHaus\n");
        const QString mine = dir.filePath(u"my-words.txt"_s);
        writeFile(mine, "K\xC3\xA4se;70\nBrot;20\n");
        WordChoices choices;
        choices.lists = {{false, mine}, WordListSource(Language::German), WordListSource(Language::French)};
        if (scowlFirst)
            choices.lists.insert(choices.lists.begin() + 1, {true, QString()});
        const ReadWords read = readWordLists(choices, dir.filePath(u"scowl"_s), nullptr, QString(), dir.path());

        const WordIndex& index = *read.index;
        QCOMPARE(scoreOf(index, ownWord.toLatin1()), 70);
        QCOMPARE(scoreOf(index, "KAESE"), scowlFirst ? 50 : 70);
        QCOMPARE(scoreOf(index, "BROT"), 20);
        QCOMPARE(scoreOf(index, "HAUS"), 50);
        QCOMPARE(scoreOf(index, "CHEESE"), scowlFirst ? 90 : -1);

        const ListReport& german = read.reports[scowlFirst ? 2 : 1];
        QCOMPARE(german.caption, u"German (wngerman)"_s);
        QCOMPARE(german.words, 3);
        QVERIFY(!german.failure);
        const ListReport& french = read.reports.back();
        QCOMPARE(french.caption, u"French (wfrench)"_s);
        const QString message = listProblems(read.reports);
        QCOMPARE(message,
            u"Some word lists could not be used in full:\n\u201CFrench (wfrench)\u201D cannot be read: %1 does not "
            u"exist (Debian's package wfrench installs it).\nThe suggestions and Autofill use the words that were "
            u"read."_s.arg(dir.filePath(u"french"_s)));
    }

    /* the entries a list passes over are no problem of the author's: no message names them */
    void passedOverIsNoProblem()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(u"dutch"_s), "fiets\n06-dealer\nCO\xE2\x82\x82\n");
        WordChoices choices;
        choices.properNames = true;
        choices.lists = {WordListSource(Language::Dutch)};
        const ReadWords read = readWordLists(choices, QString(), nullptr, QString(), dir.path());
        QCOMPARE(read.reports.front().words, 1);
        QCOMPARE(read.reports.front().passedOver, 2);
        QCOMPARE(listProblems(read.reports), QString());
    }

    /* which languages the choices' lists are in, and the one the author's lists are folded in */
    void choiceLanguages_data()
    {
        QTest::addColumn<std::vector<WordListSource>>("lists");
        QTest::addColumn<Language>("own");
        QTest::addColumn<std::set<Language>>("languages");

        const WordListSource mine(false, u"/home/a/my-words.txt"_s);
        const WordListSource scowl(true, QString());
        const WordListSource german(Language::German);
        const WordListSource french(Language::French);
        QTest::newRow("SCOWL alone") << std::vector {scowl} << Language::English << std::set {Language::English};
        QTest::newRow("an own list alone") << std::vector {mine} << Language::English << std::set {Language::English};
        QTest::newRow("an own list above German's")
            << std::vector {mine, german, scowl} << Language::German << std::set {Language::English, Language::German};
        QTest::newRow("French and German")
            << std::vector {french, german} << Language::French << std::set {Language::German, Language::French};
    }

    void choiceLanguages()
    {
        QFETCH(std::vector<WordListSource>, lists);
        QFETCH(Language, own);
        QFETCH(std::set<Language>, languages);
        WordChoices choices;
        choices.lists = lists;
        QCOMPARE(ownListLanguage(choices), own);
        QCOMPARE(velmora::choiceLanguages(choices), languages);
    }

    /* a German and a French grid filled from lists written as Debian's are: only their folded letters fill
       them, and with every word scoring 50 Autofill shows at once that no better fill exists */
    void autofillInTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("expected"); // every slot's word, sorted

        // äst, grau, Idee, leer across and agil, Erde, säe, Tür down (or the other way round); unfolded, äst, säe
        // and Tür would be AST, SAE and TUR, a letter too short
        QTest::newRow("German") << Language::German
                                << QByteArray("\xC3\xA4st\ngrau\nIdee\nleer\nagil\nErde\ns\xC3\xA4"
                                              "e\nT\xC3\xBCr\n"
                                              "Ast\nTor\nGHz\nAST\n")
                                << QStringList {u"...."_s, u"...."_s, u"...."_s, u"...."_s}
                                << QStringList {u"AEST"_s, u"AGIL"_s, u"ERDE"_s, u"GRAU"_s, u"IDEE"_s, u"LEER"_s,
                                       u"SAEE"_s, u"TUER"_s};
        // âme, gît, île across and agi, mil, été down (or the other way round); "Ami" is a name
        QTest::newRow("French") << Language::French
                                << QByteArray("\xC3\xA2me\ng\xC3\xAEt\n\xC3\xAEle\nagi\nmil\n\xC3\xA9t\xC3\xA9\nAmi\n"
                                              "aujourd'\n")
                                << QStringList {u"..."_s, u"..."_s, u"..."_s}
                                << QStringList {u"AGI"_s, u"AME"_s, u"ETE"_s, u"GIT"_s, u"ILE"_s, u"MIL"_s};
    }

    void autofillInTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QByteArray, list);
        QFETCH(QStringList, picture);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        writeFile(dir.filePath(languageListFile(language)), list);
        WordChoices choices;
        choices.lists = {WordListSource(language)};
        const ReadWords read = readWordLists(choices, QString(), nullptr, QString(), dir.path());
        const WordSelection words(read.index, choices.minimumScore, {});
        const LetterGrid grid = LetterGrid::fromPicture(picture);
        const FillOutcome outcome = autofill(words, grid, FillRequest());
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        QCOMPARE(outcome.stop, FillOutcome::Stop::Proven);
        QCOMPARE(outcome.score.lowest, 50);
        QCOMPARE(outcome.score.mean, 50.0);
        QCOMPARE(filledWords(grid, outcome), expected);
    }

    /* among words of one score (every word of Debian's lists scores 50), the suggestions and Autofill take first
       the word that leaves its crossing the most words: the Z words, whose down slot keeps five, before the B
       words, whose down slot keeps two, though B comes first in the alphabet */
    void equalScoresPreferTheCrossings()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(u"ngerman"_s), "B\xC3\xA4r\nBett\nZahn\nZoll\nZelt\nZiel\nZopf\n");
        WordChoices choices;
        choices.lists = {WordListSource(Language::German)};
        const ReadWords read = readWordLists(choices, QString(), nullptr, QString(), dir.path());
        const WordSelection words(read.index, 30, {});
        const LetterGrid grid = LetterGrid::fromPicture({u"...."_s, u".###"_s, u".###"_s, u".###"_s});

        QStringList suggested;
        for (const Suggestion& suggestion : suggestionsFor(words, grid, *slotAt(grid, 0, 0, Direction::Across))) {
            suggested.append(u"%1 %2"_s.arg(
                QString::fromLatin1(words.index().word(4, suggestion.word)), QString::number(suggestion.crossingLeft)));
        }
        QCOMPARE(suggested,
            (QStringList {u"ZAHN 5"_s, u"ZELT 5"_s, u"ZIEL 5"_s, u"ZOLL 5"_s, u"ZOPF 5"_s, u"BAER 2"_s, u"BETT 2"_s}));

        // the first fill, whichever seed picks among the five Z words
        for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
            FillRequest request;
            request.seed = seed;
            const FillOutcome outcome = autofill(words, grid, request,
                [](const FillFound* found) { return found ? FillCommand::UseBest : FillCommand::Go; });
            QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
            const QStringList filled = filledWords(grid, outcome);
            QVERIFY2(filled[0].startsWith(u'Z') && filled[1].startsWith(u'Z'), qPrintable(filled.join(u' ')));
        }
    }
};

QTEST_GUILESS_MAIN(TestLanguageLists)
#include "test_languagelists.moc"
