/*
 * Checks how offensive words are kept out of fills yet still shown to the author. The first tests
 * look at the word vectors defaultExclusions() returns and at how fillExclusions() trims such a
 * vector by the author's choices. The later ones put words into a WordSelection and watch what
 * suggestionsFor, deadEndSlots and autofill do with them. A banned word is neither offered nor
 * counted; an excluded one is offered, marked and counted, but no fill may use it. Grids are drawn
 * as rows of text in which '.' is an open square and '#' a block. The last tests cover telling the
 * author's own words apart on reading, and the scores of finished entries.
 */
#include "core/words/Autofill.h"
#include "core/words/Exclusions.h"
#include "core/words/FillScores.h"
#include "core/words/SlotWords.h"
#include "core/words/WordLists.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace velmora;
using namespace Qt::StringLiterals;

// Registers the enum with Qt's meta-type system, through which QTest stores and fetches typed
// column values. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(velmora::Language)

namespace {
// Builds a selection from words held in memory, so that a test needs no files. Bans and exclusions
// are both a QStringList: a call that swaps them still compiles, but tests something else.
WordSelection selectionOf(const std::vector<std::pair<QByteArray, int>>& words, const QStringList& bans = {},
    const QStringList& excluded = {}, int minimumScore = 0)
{
    WordList list;
    for (const auto& [word, score] : words)
        list.add(word, score);
    // The constructor takes the minimum score before the two lists, unlike this helper, which puts
    // it last because its callers leave it at 0.
    return WordSelection(std::make_shared<const WordIndex>(WordIndex::build({list})), minimumScore, bans, excluded);
}

/* "WORD score leaves" for each suggestion, "WORD* ..." for an excluded one */
QStringList described(const WordSelection& words, int length, const std::vector<Suggestion>& suggestions)
{
    // A suggestion holds only a word's number among the words of one length, so length must be
    // that of the slot the suggestions were made for. An excluded SCALE scoring 80 that leaves its
    // crossings 2 words becomes "SCALE* 80 2".
    QStringList rows;
    for (const Suggestion& suggestion : suggestions) {
        rows.append(u"%1%2 %3 %4"_s.arg(QString::fromLatin1(words.index().word(length, suggestion.word)),
            suggestion.excluded ? u"*"_s : QString(), QString::number(words.index().score(length, suggestion.word)),
            QString::number(suggestion.crossingLeft)));
    }
    return rows;
}
} // namespace

// QTest pairs each test with its data by name: the rows of defaultList_data() drive defaultList(),
// and so on. Renaming one of a pair without the other leaves the test without its rows. QFETCH
// likewise finds a column by the name of its variable.
class TestExclusions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* the lists built into the program, folded as an author's list is */
    void defaultList_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<bool>("listed");

        // slurs and obscenities that default fills of real patterns held
        for (const char* word : {"DAGO", "HAOLE", "CUNT", "WHORE", "CLIT", "ASS"})
            QTest::newRow(word) << QByteArray(word) << true;
        QTest::newRow("French, cuss") << QByteArray("CONNASSE") << true;
        QTest::newRow("Portuguese, accent folded") << QByteArray("CABRAO") << true;
        QTest::newRow("German, LDNOOBW") << QByteArray("ARSCHLOCH") << true;
        QTest::newRow("Dutch, LDNOOBW, spaces dropped") << QByteArray("AARDAPPELSAFGIETEN") << true;
        QTest::newRow("English, space dropped") << QByteArray("ARSEBANDIT") << true;
        QTest::newRow("rated below 2 by cuss and not in LDNOOBW") << QByteArray("ABORTION") << false;
        QTest::newRow("a plain word") << QByteArray("CRANE") << false;
    }

    void defaultList()
    {
        QFETCH(QByteArray, word);
        QFETCH(bool, listed);
        const std::vector<QByteArray>& words = defaultExclusions();
        // A floor rather than an exact count: it catches an empty or cut-off list and still lets
        // the lists change.
        QVERIFY(words.size() > 3000);
        // The binary search below is only valid on a sorted range. Sorting also puts equal words
        // side by side, which is what lets adjacent_find, on the next line, prove that there are
        // no duplicates.
        QVERIFY(std::is_sorted(words.begin(), words.end()));
        QVERIFY(std::adjacent_find(words.begin(), words.end()) == words.end());
        // Grid words are made of A to Z alone, so an entry that kept a space, an accent or a
        // lower-case letter could never match one and would exclude nothing.
        QVERIFY(std::all_of(words.begin(), words.end(), [](const QByteArray& w) {
            return !w.isEmpty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        }));
        QCOMPARE(std::binary_search(words.begin(), words.end(), word), listed);
    }

    /* the exclusions of lists in each language: English lists take every language's words, as they always have;
       another language's lists take that language's, folded as its lists are, and English's, but not the other
       languages', which hold plain words of theirs */
    void languageExclusions_data()
    {
        QTest::addColumn<std::set<Language>>("languages");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<bool>("excluded");

        // The typed parameter lets rows write a set as {Language::French} or {}; a bare braced
        // list could not be streamed into the row with <<.
        const auto row = [](const char* name, std::set<Language> languages, const char* word, bool excluded) {
            QTest::newRow(name) << languages << QByteArray(word) << excluded;
        };
        const std::set<Language> english {Language::English};
        const std::set<Language> german {Language::German};
        row("en: English", english, "DAGO", true);
        row("en: German", english, "ARSCHLOCH", true);
        row("en: French", english, "CONNASSE", true);
        // One word has two foldings: English lists turn its ö into O and give MOSE, German ones
        // turn it into OE and give MOESE. The German rows below check both, because excluding MOSE
        // there would take away a plain German word.
        row("en: German, its umlaut dropped as English lists drop it", english, "MOSE", true);
        row("de: German", german, "ARSCHLOCH", true);
        row("de: German, folded as German lists are", german, "MOESE", true);
        row("de: its umlaut dropped, a plain word", german, "MOSE", false);
        row("de: English", german, "DILDO", true);
        row("de: French's BITTE is German's 'please'", german, "BITTE", false);
        row("de: French's VIER is German's 'four'", german, "VIER", false);
        row("fr: French", {Language::French}, "BITTE", true);
        row("fr: English", {Language::French}, "DAGO", true);
        row("fr: German", {Language::French}, "ARSCHLOCH", false);
        row("es: Spanish", {Language::Spanish}, "GILIPOLLAS", true);
        row("pt: Italian's ANO is Portuguese's 'year'", {Language::Portuguese}, "ANO", false);
        row("pt: Portuguese, accent folded", {Language::Portuguese}, "CABRAO", true);
        row("it: Italian", {Language::Italian}, "STRONZO", true);
        row("it: Italian, ANO", {Language::Italian}, "ANO", true);
        row("nl: Dutch, spaces dropped", {Language::Dutch}, "BAGGERSCHIJTEN", true);
        // Exclusions add up over the languages: BITTE passes for German alone, but is excluded as
        // soon as a French list is used beside the German one.
        row("de and fr: both", {Language::German, Language::French}, "BITTE", true);
        row("de and fr: both, German folded", {Language::German, Language::French}, "MOESE", true);
        // English exclusions come along with another language, not by themselves: with no language
        // at all even DAGO is absent.
        row("none", {}, "DAGO", false);
    }

    void languageExclusions()
    {
        QFETCH(std::set<Language>, languages);
        QFETCH(QByteArray, word);
        QFETCH(bool, excluded);
        const std::vector<QByteArray> words = defaultExclusions(languages);
        // Several languages' words are joined here, and each non-English language brings the
        // English ones too, so order and uniqueness have to be checked again for the combined
        // vector.
        QVERIFY(std::is_sorted(words.begin(), words.end()));
        QVERIFY(std::adjacent_find(words.begin(), words.end()) == words.end());
        QCOMPARE(std::binary_search(words.begin(), words.end(), word), excluded);
    }

    /* the exclusions a fill keeps: none when off; the author's allowed words and own list pass */
    void fillExclusions_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QStringList>("allowed");
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<QStringList>("expected");

        // The lists are compared element by element, so the expected words must stand in the order
        // of the vector passed in, which is alphabetical.
        QTest::newRow("on") << true << QStringList() << QStringList() << QStringList {u"CUNT"_s, u"DAGO"_s, u"HAOLE"_s};
        QTest::newRow("off") << false << QStringList() << QStringList() << QStringList();
        QTest::newRow("allowed by name") << true << QStringList {u"HAOLE"_s} << QStringList()
                                         << QStringList {u"CUNT"_s, u"DAGO"_s};
        // CRANE is in the own list but not among the exclusions, so it must change nothing; only
        // DAGO drops out.
        QTest::newRow("in the author's own list")
            << true << QStringList() << QStringList {u"DAGO"_s, u"CRANE"_s} << QStringList {u"CUNT"_s, u"HAOLE"_s};
    }

    void fillExclusions()
    {
        QFETCH(bool, on);
        QFETCH(QStringList, allowed);
        QFETCH(QStringList, own);
        QFETCH(QStringList, expected);
        WordChoices choices;
        choices.excludeOffensive = on;
        choices.allowed = allowed;
        std::set<QByteArray> ownWords;
        for (const QString& word : own)
            ownWords.insert(word.toLatin1());
        // The qualifier is needed: inside the class the plain name finds this test method, which
        // hides the free function.
        QCOMPARE(velmora::fillExclusions(choices, {"CUNT", "DAGO", "HAOLE"}, ownWords), expected);
    }

    /* an excluded word is no fill's, but it is offered and counts for the dead ends; a ban is neither */
    void excludedStillCounts()
    {
        // DAGO is excluded, DADO banned and DODO plain. ZZZZ is excluded without being in the
        // index, which must do no harm. "D..O" therefore counts two words, DAGO and DODO, though
        // three in the index have that shape.
        const WordSelection words
            = selectionOf({{"DAGO", 90}, {"DADO", 60}, {"DODO", 40}}, {u"DADO"_s}, {u"DAGO"_s, u"ZZZZ"_s});
        QCOMPARE(words.countMatches("D..O"), 2);
        QVERIFY(words.offers("DAGO"));
        QVERIFY(!words.offers("DADO"));
        const int dago = words.index().find("DAGO");
        const int dado = words.index().find("DADO");
        QVERIFY(words.isExcluded(4, dago));
        QVERIFY(!words.isExcluded(4, dado));
        // Reads one flag from a bit set that keeps 64 word numbers to an element: number 70 is bit
        // 6 of element 1. An empty span stands for no bit set and must not be indexed.
        const auto bit = [](std::span<const std::uint64_t> bits, int number) {
            return !bits.empty() && (bits[static_cast<std::size_t>(number / 64)] >> (number % 64) & 1) != 0;
        };
        // The unfillable set joins exclusions and bans, while the banned set holds bans alone. The
        // difference is what lets DAGO be counted and offered and still stay out of fills.
        QVERIFY(bit(words.unfillable(4), dago));
        QVERIFY(bit(words.unfillable(4), dado));
        QVERIFY(!bit(words.banned(4), dago));
        // No word of three letters is excluded or banned, and for such a length the span is empty
        // rather than full of zeros.
        QVERIFY(words.unfillable(3).empty());

        // a slot that only DAGO fits is no dead end
        const LetterGrid grid = LetterGrid::fromPicture({u"DA.O"_s, u"####"_s, u"####"_s});
        QVERIFY(deadEndSlots(words, grid).empty());
        const std::vector<Suggestion> found = suggestionsFor(words, grid, *slotAt(grid, 0, 0, Direction::Across));
        // DADO fits "DA.O" as well, so a single result also shows that the ban holds here.
        QCOMPARE(found.size(), std::size_t(1));
        QVERIFY(found[0].excluded);
        QVERIFY(!found[0].deadEnd);
    }

    /* grids whose best fill, or whose only fill, holds an offensive word: no fill uses one */
    void noExcludedWordInAFill_data()
    {
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("list"); // "WORD:score"
        QTest::addColumn<QStringList>("expected"); // the fill's words, slot by slot; empty: no fill exists

        // An across and a down slot of four letters that share only the corner square.
        const QStringList corner {u"...."_s, u".###"_s, u".###"_s, u".###"_s};
        QTest::newRow("DAGO") << QStringList {u"DA.O"_s, u"####"_s, u"####"_s}
                              << QStringList {u"DAGO:90"_s, u"DADO:50"_s} << QStringList {u"DADO"_s};
        QTest::newRow("HAOLE") << QStringList {u"H...E"_s, u"#####"_s, u"#####"_s}
                               << QStringList {u"HAOLE:90"_s, u"HORSE:40"_s} << QStringList {u"HORSE"_s};
        QTest::newRow("WHORE") << QStringList {u"W...E"_s, u"#####"_s, u"#####"_s}
                               << QStringList {u"WHORE:90"_s, u"WHOLE:30"_s} << QStringList {u"WHOLE"_s};
        // All four words begin with C, so each fits either slot. Going by score alone the fill
        // would take CUNT and CLIT; with both excluded, COLT goes across and CART down.
        QTest::newRow("CUNT and CLIT crossing")
            << corner << QStringList {u"CUNT:95"_s, u"CLIT:94"_s, u"COLT:40"_s, u"CART:35"_s}
            << QStringList {u"COLT"_s, u"CART"_s};
        QTest::newRow("nothing else fits")
            << QStringList {u"CU.T"_s, u"####"_s, u"####"_s} << QStringList {u"CUNT:90"_s} << QStringList();
    }

    void noExcludedWordInAFill()
    {
        QFETCH(QStringList, picture);
        QFETCH(QStringList, list);
        QFETCH(QStringList, expected);
        std::vector<std::pair<QByteArray, int>> words;
        // Splits "DAGO:90" at the colon into the word and its score. A score that is no number
        // would silently become 0.
        for (const QString& entry : list)
            words.emplace_back(entry.section(u':', 0, 0).toLatin1(), entry.section(u':', 1).toInt());
        // The default choices must have the exclusion of offensive words switched on: with it off
        // the list would be empty and DAGO at 90 would beat DADO at 50.
        const WordSelection selection
            = selectionOf(words, {}, velmora::fillExclusions(WordChoices(), defaultExclusions(), {}));
        LetterGrid grid = LetterGrid::fromPicture(picture);
        FillRequest request;
        request.stepBudget = 100000;
        const FillOutcome outcome = autofill(selection, grid, request);
        // An empty expectation means that no fill exists. The slot and pattern checked here are
        // those of the "CU.T" row, so another row without a fill would need its own values.
        if (expected.isEmpty()) {
            QCOMPARE(outcome.kind, FillOutcome::Kind::NoFill);
            QCOMPARE(slotName(*outcome.failed), u"1 Across"_s);
            QCOMPARE(outcome.failedPattern, QByteArray("CU.T"));
            return;
        }
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        // The outcome holds only cells and letters, so they are written into the grid to read
        // whole words back from its slots, crossings included.
        for (const auto& [cell, letter] : outcome.letters)
            grid.setCell(cell.x(), cell.y(), QString(letter));
        QStringList filled;
        for (const Slot& slot : wordSlots(grid)) {
            const QByteArray word = slotPattern(grid, slot);
            // The begin and the end come from two separate calls, so this relies on
            // defaultExclusions() returning the same vector each time, not a copy.
            QVERIFY2(!std::binary_search(defaultExclusions().begin(), defaultExclusions().end(), word), word);
            filled.append(QString::fromLatin1(word));
        }
        // The order counts: expected must list the words as wordSlots() gives the slots, in the
        // corner grid the across word before the down word.
        QCOMPARE(filled, expected);
    }

    /* the order of the suggestions and what each leaves its crossings */
    void suggestionOrder_data()
    {
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("excluded");
        QTest::addColumn<QStringList>("expected");

        // 1 Across's second and fourth squares are crossed by three-letter downs that end in A and in T: "..A"
        // is CIA, CPA, TEA or RIA, "..T" LOT, LIT or TOT, so SCALE leaves two words to each, STALE one (TEA) to
        // the first, SPARE none, TRITE one to each
        const QStringList crossed {u"....."_s, u"#.#.#"_s, u"#A#T#"_s};
        // The last number is the smaller of the two crossings' counts. STALE leaves "T.A" one
        // word, TEA, and "L.T" two, LOT and LIT, so it shows 1. SCALE leaves two to each, and
        // SPARE none, as nothing fits "P.A" or "R.T".
        QTest::newRow("same score: the more the crossings keep, the sooner")
            << crossed << QStringList()
            << QStringList {u"SCALE 80 2"_s, u"STALE 80 1"_s, u"SPARE 80 0"_s, u"TRITE 60 1"_s};
        // Exclusion outweighs the score: SCALE at 80 falls below TRITE at 60, but keeps its own
        // score and crossing count.
        QTest::newRow("excluded words last, whatever their score")
            << crossed << QStringList {u"SCALE"_s}
            << QStringList {u"STALE 80 1"_s, u"SPARE 80 0"_s, u"TRITE 60 1"_s, u"SCALE* 80 2"_s};
        QTest::newRow("no crossing: -1, alphabetical within a score")
            << QStringList {u"....."_s, u"#####"_s, u"#####"_s} << QStringList()
            << QStringList {u"SCALE 80 -1"_s, u"SPARE 80 -1"_s, u"STALE 80 -1"_s, u"TRITE 60 -1"_s};
    }

    void suggestionOrder()
    {
        QFETCH(QStringList, picture);
        QFETCH(QStringList, excluded);
        QFETCH(QStringList, expected);
        const WordSelection words
            = selectionOf({{"SCALE", 80}, {"SPARE", 80}, {"STALE", 80}, {"TRITE", 60}, {"CIA", 50}, {"CPA", 50},
                              {"TEA", 50}, {"RIA", 50}, {"LOT", 50}, {"LIT", 50}, {"TOT", 50}},
                {}, excluded);
        const LetterGrid grid = LetterGrid::fromPicture(picture);
        const Slot slot = *slotAt(grid, 0, 0, Direction::Across);
        const std::vector<Suggestion> found = suggestionsFor(words, grid, slot);
        QCOMPARE(described(words, 5, found), expected);
        // Only a count of 0 is a dead end. The -1 of a slot without crossings must not be taken
        // for one, so a test for "less than 1" would be wrong.
        for (const Suggestion& suggestion : found)
            QCOMPARE(suggestion.deadEnd, suggestion.crossingLeft == 0);
    }

    /* the words of the author's own list are told apart when read, for the exclusions */
    void ownWordsRead()
    {
        QTemporaryDir dir;
        const QString mine = dir.filePath(u"my-words.txt"_s);
        const QString other = dir.filePath(u"other.txt"_s);
        // The first element spells out std::pair to fix the type of the list; the second can then
        // be a plain braced pair.
        for (const auto& [path, text] : {std::pair {mine, QByteArray("dago;50\nOwl\n")}, {other, "whore;60\n"}}) {
            // The file is closed when this variable goes out of scope at the end of each pass, so
            // its bytes are on disk before the lists are read.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(text), text.size());
        }
        WordChoices choices;
        choices.lists = {{false, other}, {false, mine}};
        // The extra parentheses keep the macro from splitting its arguments at the comma between
        // the braces. "dago;50" and "Owl" come back as DAGO and OWL, with the score removed and
        // the letters in capitals; WHORE, from the other list, is left out.
        QCOMPARE(readWordLists(choices, dir.path(), nullptr, mine).ownWords, (std::set<QByteArray> {"DAGO", "OWL"}));
        // Without the path of the own list no word counts as the author's, even though the same
        // two files are read.
        QCOMPARE(readWordLists(choices, dir.path()).ownWords, std::set<QByteArray>());
    }

    /* the entries of the grid and their scores, for the status bar */
    void entryScores()
    {
        // ARE is listed so that the second column, A, R and an open square, has a word that would
        // fit. It must still not be reported before its last letter is in.
        const WordSelection words = selectionOf({{"CAT", 80}, {"ORE", 40}, {"COT", 30}, {"ARE", 60}, {"TEE", 45}});
        // the third row and the second column have an open square: they are no entries yet
        const LetterGrid grid = LetterGrid::fromPicture({u"CAT"_s, u"ORE"_s, u"T.E"_s});
        const std::vector<ScoredEntry> entries = scoredEntries(words, grid);
        QStringList shown;
        for (const ScoredEntry& entry : entries)
            shown.append(u"%1 %2 %3"_s.arg(slotName(entry.slot), QString::fromLatin1(entry.word)).arg(entry.score));
        // Across entries come before down entries. The third column starts at the square numbered
        // 3 and reads T, E, E.
        QCOMPARE(
            shown, (QStringList {u"1 Across CAT 80"_s, u"4 Across ORE 40"_s, u"1 Down COT 30"_s, u"3 Down TEE 45"_s}));
        QStringList weak;
        for (const ScoredEntry& entry : weakEntries(entries))
            weak.append(QString::fromLatin1(entry.word));
        // The weakest come first: 30, 40, 45. CAT at 80 is not weak and is left out.
        QCOMPARE(weak, (QStringList {u"COT"_s, u"ORE"_s, u"TEE"_s}));
        // a word of no list scores 0, and a free-form grid has no entries
        const std::vector<ScoredEntry> unlisted
            = scoredEntries(words, LetterGrid::fromPicture({u"XYZ"_s, u"###"_s, u"###"_s}));
        QCOMPARE(unlisted.size(), std::size_t(1));
        QCOMPARE(unlisted[0].score, 0);
        // The score alone cannot tell an unlisted word from one listed with 0, which is why the
        // entry carries this flag.
        QVERIFY(!unlisted[0].listed);
        QVERIFY(entries[0].listed);
        QVERIFY(scoredEntries(words, LetterGrid::fromPicture({u"CAT"_s}, GridKind::FreeForm)).empty());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// the class because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_GUILESS_MAIN(TestExclusions)
#include "test_exclusions.moc"
