#include "core/Error.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/webexport/AnswerScramble.h"
#include "core/webexport/SinglePage.h"
#include "support/BlockedPuzzles.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/JsonRead.h"
#include "support/KindsPuzzles.h"
#include "support/Puzzles.h"
#include "support/SchoolPuzzle.h"
#include "support/SmallDisk.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

using namespace velmora;
using namespace Qt::StringLiterals;

using velmora::testing::errorOf;
using velmora::testing::ioError;

namespace {
// Must match the page's opening tag byte for byte, since split finds the data block by it.
constexpr QByteArrayView DataStart = "<script type=\"application/json\" id=\"puzzle-data\">";

/* a puzzle of the grid drawn by rows whose tables "Add Clues" filled, clue i of each list on row i */
Puzzle puzzleOf(const QStringList& rows, const QStringList& across, const QStringList& down,
    const PuzzleProperties& properties = {})
{
    const ExportInput input = testing::puzzle(rows, across, down);
    return {input.grid, input.across, input.down, properties};
}

/* CAT and DOG across (1, 2), COW and DOE down (1, 2) */
Puzzle smallPuzzle(const QStringList& across = {u"Pet"_s, u"Barker"_s}, const QStringList& down = {u"Moo"_s, u"Deer"_s})
{
    // The words share their first letters: C starts CAT and COW, both number 1, and D starts DOG
    // and DOE, both number 2.
    return puzzleOf({u"CAT.DOG"_s, u"O...O"_s, u"W...E"_s}, across, down);
}

/* the page split at its data block: what comes before, the block, what comes after */
struct PageParts {
    // Ends with the opening tag of the data block, so a change in that tag shows up here.
    QByteArray before;
    QByteArray data;
    // Begins with the end tag of the data block and runs to the end of the page.
    QByteArray after;
};

PageParts split(const QByteArray& page)
{
    const qsizetype start = page.indexOf(DataStart) + DataStart.size();
    const qsizetype end = page.indexOf("</script>", start);
    // When the opening tag is missing, indexOf gives -1 and start falls one short of the tag's
    // length, which this test catches. The whole page is then returned as the first part, with no
    // data.
    if (start < DataStart.size() || end < 0)
        return {page, {}, {}};
    return {page.left(start), page.mid(start, end - start), page.mid(end)};
}

QJsonObject parsed(const QByteArray& data)
{
    QJsonParseError error {};
    const QJsonDocument document = testing::readJson(data, &error);
    [&] { QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString())); }();
    return document.object();
}

/* the answer of each square the data block holds (a rebus square's letters, a diagramless page's "." blocks),
   unscrambled as the page's script does */
QStringList squareAnswers(const QJsonObject& data)
{
    QList<int> codes;
    QList<qsizetype> lengths;
    for (const QJsonValue& code : data.value(u"answers"_s).toArray()) {
        const QJsonArray letters = code.isArray() ? code.toArray() : QJsonArray {code};
        for (const QJsonValue& letter : letters)
            codes.append(letter.toInt(-1));
        lengths.append(letters.size());
    }
    const AnswerSymbols symbols
        = data.value(u"diagramless"_s).toBool() ? AnswerSymbols::LettersAndBlock : AnswerSymbols::Letters;
    const QString all = unscrambleAnswers(codes, static_cast<quint32>(data.value(u"seed"_s).toInteger()), symbols);
    QStringList answers;
    qsizetype at = 0;
    for (const qsizetype length : lengths) {
        answers.append(all.mid(at, length));
        at += length;
    }
    return answers;
}

/* the letters the data block holds, in reading order */
QString answersOf(const QJsonObject& data)
{
    return squareAnswers(data).join(QString());
}

/* the letters of the grid in reading order */
QString lettersOf(const LetterGrid& grid)
{
    // Rows form the outer loop, which gives the order in which the data block stores its answers.
    QString letters;
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col)
            letters += grid.cell(col, row);
    }
    return letters;
}

/* the puzzle with the clue "Clue N" for its Nth word: no clue names a word */
Puzzle withPlainClues(Puzzle puzzle)
{
    // The count runs on from the across to the down table, so two words in each get Clue 1 to Clue
    // 4. The puzzle is taken by value and the caller's own stays as it was.
    int n = 0;
    for (ClueTable* table : {&puzzle.across, &puzzle.down}) {
        for (ClueRow& row : *table)
            row.clue = u"Clue %1"_s.arg(++n);
    }
    return puzzle;
}
} // namespace

// Lets a Puzzle be a column of test data; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(velmora::Puzzle)

class TestSinglePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whatever the author typed, the page around the data block stays the same, the block holds no character that
    // could end it, and it reads back as exactly the texts typed.
    void hostileTextsParseBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << u"Tree"_s;
        QTest::newRow("end of script") << u"a </script><script>alert(1)</script> b"_s;
        QTest::newRow("end of script, other case") << u"</SCRIPT >"_s;
        QTest::newRow("comment") << u"<!-- <script> -->"_s;
        QTest::newRow("line separators") << u"one\u2028two\u2029three"_s;
        QTest::newRow("quotes") << u"\"double\" 'single' `back`"_s;
        QTest::newRow("backslashes") << u"C:\\new\\table \\\" \\u003c \\"_s;
        QTest::newRow("mark-up and entities") << u"<i>italic</i> &amp; &lt; ]]> <![CDATA["_s;
        QTest::newRow("line breaks and controls") << u"one\r\ntwo\nthree\tfour\u0001\u007f"_s + QChar(0);
        QTest::newRow("beyond the BMP") << u"\U0001F9E9 \u00e9\u00e0 \uFFFF"_s;
        QTest::newRow("unpaired surrogate") << QString(QChar(0xD800)) + u"x"_s;
        QTest::newRow("the template's marks") << u"@DATA@ @SCRIPT@ @STYLE@"_s;
        QTest::newRow("a leading byte order mark") << u"\uFEFFTree \uFEFF"_s;
    }
    void hostileTextsParseBack()
    {
        QFETCH(QString, text);
        const Messages messages {u"Intro "_s + text, text + u" wrong"_s, text};
        Puzzle puzzle = smallPuzzle({text, u"Barker"_s}, {u"Moo"_s, u"b "_s + text});
        puzzle.properties = {u"T "_s + text, u"A "_s + text, u"C "_s + text, u"N "_s + text};

        const QByteArray page = buildSinglePage(puzzle, messages);
        const PageParts parts = split(page);
        const PageParts plain = split(buildSinglePage(smallPuzzle(), Messages::defaults()));
        QCOMPARE(parts.before, plain.before);
        QCOMPARE(parts.after, plain.after);
        QCOMPARE(parts.data, singlePageData(puzzle, messages));
        for (const char* forbidden : {"<", ">", "&", "\xE2\x80\xA8", "\xE2\x80\xA9"})
            QVERIFY2(!parts.data.contains(forbidden), forbidden);
        QCOMPARE(page.toLower().count("</script"), 2);
        QCOMPARE(page.count("<!--"), 0);

        const QJsonObject data = parsed(parts.data);
        QCOMPARE(data.value(u"title"_s).toString(), puzzle.properties.title);
        QCOMPARE(data.value(u"author"_s).toString(), puzzle.properties.author);
        QCOMPARE(data.value(u"copyright"_s).toString(), puzzle.properties.copyright);
        QCOMPARE(data.value(u"intro"_s).toString(), messages.Intro);
        QCOMPARE(data.value(u"incorrect"_s).toString(), messages.Incorrect);
        QCOMPARE(data.value(u"correct"_s).toString(), messages.Correct);
        QCOMPARE(data.value(u"across"_s)[0][u"clue"_s].toString(), text);
        QCOMPARE(data.value(u"down"_s)[1][u"clue"_s].toString(), u"b "_s + text);
        QCOMPARE(data.value(u"notes"_s).toString(), puzzle.properties.notes);
    }

    void pageIsHtml5()
    {
        const QByteArray page = buildSinglePage(smallPuzzle(), Messages::defaults());
        QVERIFY(page.startsWith("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"));
        QVERIFY(page.endsWith("</script>\n</body>\n</html>\n"));
        for (const char* mark : {"@STYLE@", "@DATA@", "@SCRIPT@"})
            QVERIFY2(!page.contains(mark), mark); // every mark of the template was filled
        QCOMPARE(page.count("<style>"), 1);
        QVERIFY(page.contains("JSON.parse(document.getElementById('puzzle-data').textContent)"));
        // The page must load nothing from elsewhere, neither scripts, images nor styles, so that
        // the one file works by itself.
        QVERIFY(
            !page.contains("src=") && !page.contains("href=") && !page.contains("url(") && !page.contains("@import"));
    }

    // The grid's bounding box, and each word where it starts in it, numbered as the clue editor numbers them.
    void wordsAndRows()
    {
        // The letters lie in rows 1 to 5 and columns 2 to 6, so the page gets a 5 by 5 box and
        // positions count from its corner. ASK starts at row 3, column 4 of the grid and so at row
        // 2, column 2 of the box.
        const Puzzle puzzle = puzzleOf(
            {u".........."_s, u"..STAR...."_s, u".....O...."_s, u"....ASK..."_s, u".....E...."_s, u"..X......."_s},
            {u"Shines"_s, u"Question"_s}, {u"Flower"_s});
        const QJsonObject data = parsed(singlePageData(puzzle, Messages::defaults()));
        QCOMPARE(
            data.value(u"rows"_s).toArray(), (QJsonArray {u"****."_s, u"...*."_s, u"..***"_s, u"...*."_s, u"*...."_s}));
        // The lone X belongs to no word, yet its letter is stored, because the answers follow the
        // cells and not the word lists.
        QCOMPARE(answersOf(data), u"STAROASKEX"_s);
        const auto word = [](int number, int row, int col, int length, const QString& clue) {
            return QJsonObject {
                {u"number"_s, number}, {u"row"_s, row}, {u"col"_s, col}, {u"length"_s, length}, {u"clue"_s, clue}};
        };
        QCOMPARE(data.value(u"across"_s).toArray(),
            (QJsonArray {word(1, 0, 0, 4, u"Shines"_s), word(3, 2, 2, 3, u"Question"_s)}));
        // ROSE starts at the R of STAR, the fourth column of the box, and takes number 2 because
        // the S before it is number 1.
        QCOMPARE(data.value(u"down"_s).toArray(), (QJsonArray {word(2, 0, 3, 4, u"Flower"_s)}));
        QCOMPARE(data.value(u"title"_s).toString(), u"Crossword"_s);
        QCOMPARE(data.value(u"author"_s).toString(), QString());
        QCOMPARE(data.value(u"key"_s).toString(), progressKey(puzzle));
    }

    // A blocked grid's blocks are ".", its void cells "_"; the words stop at both.
    void rowsOfABlockedGrid()
    {
        Puzzle puzzle;
        puzzle.grid = LetterGrid::fromPicture({u"_AB"_s, u"C#D"_s, u"EFG"_s});
        StoredClues none;
        GenerateClues(puzzle.grid, puzzle.across, puzzle.down, none);
        const QJsonObject data = parsed(singlePageData(puzzle, Messages::defaults()));
        QCOMPARE(data.value(u"rows"_s).toArray(), (QJsonArray {u"_**"_s, u"*.*"_s, u"***"_s}));
        // Only letters are stored: the void cell and the block leave no gap in the answers, so a
        // reader has to skip them in the rows as well.
        QCOMPARE(answersOf(data), u"ABCDEFG"_s);
        QCOMPARE(data.value(u"across"_s).toArray().size(), 2); // AB, EFG
        QCOMPARE(data.value(u"down"_s).toArray().size(), 2); // CE, BDG
    }

    // Rebus squares, bars and own numbers: each square's answer whole (a rebus square's letters as an array of
    // codes, none in the page's source), the bars between squares, the numbers as the puzzle gives them, a word's
    // label, its length in squares, and the first word of a linked clue; a blocked grid offers the rebus entry.
    void kindsOfPuzzle()
    {
        const Puzzle puzzle = testing::ownNumbersPuzzle();
        const QByteArray page = buildSinglePage(withPlainClues(puzzle), Messages::defaults());
        QVERIFY(!QString::fromUtf8(page).contains(u"heart"_s, Qt::CaseInsensitive));
        const QJsonObject data = parsed(singlePageData(puzzle, Messages::defaults()));
        QCOMPARE(squareAnswers(data),
            (QStringList {u"C"_s, u"A"_s, u"T"_s, u"ON"_s, u"N"_s, u"HEART"_s, u"A"_s, u"E"_s, u"A"_s, u"L"_s, u"E"_s,
                u"R"_s, u"T"_s, u"R"_s, u"M"_s, u"A"_s, u"T"_s, u"O"_s, u"N"_s, u"G"_s, u"S"_s}));
        QVERIFY(data.value(u"answers"_s).toArray().at(5).isArray());
        QCOMPARE(data.value(u"bars"_s).toArray(),
            (QJsonArray {QJsonArray {0, 2, u"right"_s}, QJsonArray {2, 2, u"bottom"_s}}));
        QCOMPARE(data.value(u"numbers"_s).toArray(),
            (QJsonArray {QJsonArray {0, 0, u"A"_s}, QJsonArray {0, 2, u"B"_s}, QJsonArray {0, 3, u"C"_s},
                QJsonArray {0, 4, u"D"_s}, QJsonArray {2, 0, u"E"_s}, QJsonArray {3, 2, u"F"_s},
                QJsonArray {4, 0, u"G"_s}}));
        QCOMPARE(data.value(u"rebus"_s), QJsonValue(true));
        QVERIFY(!data.contains(u"diagramless"_s));
        const QJsonArray across = data.value(u"across"_s).toArray();
        QCOMPARE(across.at(1).toObject(),
            (QJsonObject {{u"clue"_s, u"onn, going across"_s}, {u"col"_s, 3}, {u"label"_s, u"C"_s}, {u"length"_s, 2},
                {u"number"_s, 3}, {u"row"_s, 0}}));
        QCOMPARE(across.at(2).toObject().value(u"label"_s), QJsonValue(u"E/F"_s));
        const QJsonArray down = data.value(u"down"_s).toArray();
        QCOMPARE(down.at(0).toObject().value(u"length"_s), QJsonValue(5)); // C, HEART, A, R, T
        QCOMPARE(down.at(3).toObject(),
            (QJsonObject {{u"clue"_s, QString()}, {u"col"_s, 2}, {u"label"_s, u"F"_s}, {u"length"_s, 2},
                {u"number"_s, 6}, {u"row"_s, 3},
                {u"see"_s, QJsonObject {{u"direction"_s, u"across"_s}, {u"number"_s, 5}}}}));

        // the same grid numbered the standard way has no numbers nor labels of its own
        const QJsonObject plain = parsed(singlePageData(testing::kindsPuzzle(), Messages::defaults()));
        QVERIFY(!plain.contains(u"numbers"_s));
        QVERIFY(!plain.value(u"across"_s).toArray().at(2).toObject().contains(u"label"_s));
        QCOMPARE(plain.value(u"bars"_s), data.value(u"bars"_s));
    }

    // A diagramless page shows every square but a void one as a box: its rows hold no block, its answers hold the
    // blocks as ".", and its words say nothing of where they are.
    void diagramlessPage()
    {
        const QJsonObject data = parsed(singlePageData(testing::diagramlessPuzzle(), Messages::defaults()));
        QCOMPARE(data.value(u"diagramless"_s), QJsonValue(true));
        QCOMPARE(data.value(u"rows"_s).toArray(), (QJsonArray {u"****"_s, u"****"_s, u"****"_s}));
        QCOMPARE(answersOf(data), u"CAB.A.ORTOE."_s);
        QCOMPARE(data.value(u"across"_s).toArray(),
            (QJsonArray {QJsonObject {{u"clue"_s, u"cab, going across"_s}, {u"number"_s, 1}},
                QJsonObject {{u"clue"_s, u"or, going across"_s}, {u"number"_s, 3}},
                QJsonObject {{u"clue"_s, u"toe, going across"_s}, {u"number"_s, 4}}}));
        QCOMPARE(data.value(u"down"_s).toArray().size(), 2);
        QVERIFY(!data.contains(u"numbers"_s));
    }

    // No answer of four letters or more stands anywhere in the page's bytes, in any letter case, yet the data block
    // gives every letter back to the page's script.
    void answersAreNotInTheSource_data()
    {
        QTest::addColumn<Puzzle>("puzzle");
        QTest::newRow("a school puzzle") << testing::schoolPuzzle();
        // The generated puzzles get neutral clues, since a clue that named an answer would put
        // that word into the page by itself. The school puzzle keeps its own clues.
        QTest::newRow("typical") << withPlainClues(
            testing::asPuzzle(testing::puzzleWithEveryClue(testing::typicalGrid())));
        QTest::newRow("blocked 15 x 15") << withPlainClues(
            testing::blockedPuzzle(testing::filled(testing::blocks15())));
        QTest::newRow("full") << withPlainClues(testing::asPuzzle(testing::puzzleWithEveryClue(testing::fullGrid())));
    }
    void answersAreNotInTheSource()
    {
        QFETCH(Puzzle, puzzle);
        const QByteArray page = buildSinglePage(puzzle, puzzle.properties.messages.orElse(Messages::defaults()));
        // Both the page and the words are lowered, which makes the search independent of letter
        // case.
        const QString source = QString::fromUtf8(page).toLower();
        int checked = 0;
        for (const ClueTable* table : {&puzzle.across, &puzzle.down}) {
            for (const ClueRow& row : *table) {
                // Two or three letters in a row can turn up in markup or script by chance, so
                // shorter words prove nothing.
                if (row.word.size() < 4)
                    continue;
                ++checked;
                QVERIFY2(!source.contains(row.word.toLower()), qPrintable(row.word));
                // The word is also looked for backwards, as simple reversal would still leave it
                // easy to read.
                QString reversed = row.word;
                std::reverse(reversed.begin(), reversed.end());
                QVERIFY2(!source.contains(reversed.toLower()), qPrintable(reversed));
            }
        }
        // Guards against a test that passes because it compared next to nothing: each puzzle must
        // have at least nine words long enough to check.
        QVERIFY(checked >= 9);
        // Hiding the letters must not lose any: unscrambling has to give back the whole grid in
        // order.
        QCOMPARE(answersOf(parsed(split(page).data)), lettersOf(puzzle.grid));
    }

    // Each puzzle scrambles its own way: the same letters with another clue give other numbers; the same puzzle
    // gives the same page.
    void scrambleIsThePuzzles()
    {
        const Puzzle school = testing::schoolPuzzle();
        Puzzle reclued = school;
        // One clue is all that changes, so any difference in seed or numbers comes from the clue
        // text.
        reclued.across[0].clue = u"A hot mountain"_s;
        const QJsonObject data = parsed(singlePageData(school, Messages::defaults()));
        const QJsonObject other = parsed(singlePageData(reclued, Messages::defaults()));
        QVERIFY(data.value(u"seed"_s) != other.value(u"seed"_s));
        QVERIFY(data.value(u"answers"_s) != other.value(u"answers"_s));
        // Other numbers under another seed must still unscramble to the same letters.
        QCOMPARE(answersOf(other), answersOf(data));
        // Two builds of one puzzle must agree byte for byte, so nothing such as the time or a
        // random number may enter the page.
        QCOMPARE(buildSinglePage(school, Messages::defaults()), buildSinglePage(school, Messages::defaults()));
    }

    void blankTitleIsCrossword_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QString() << u"Crossword"_s;
        QTest::newRow("blank") << u" \t "_s << u"Crossword"_s;
        // Spaces decide only whether a title is blank; a title with other characters keeps its
        // outer spaces.
        QTest::newRow("set") << u" Spring "_s << u" Spring "_s;
    }
    void blankTitleIsCrossword()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        Puzzle puzzle = smallPuzzle();
        puzzle.properties.title = title;
        QCOMPARE(parsed(singlePageData(puzzle, Messages::defaults())).value(u"title"_s).toString(), shown);
    }

    // A puzzle in another language has its page's own words, its blank title and the built-in messages the author
    // has not written in that language; an English page names no language and keeps the English texts exactly.
    void pageInThePuzzlesLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("checkAnswers"); // the button, as the page's script names it
        QTest::addColumn<QString>("title"); // a blank title's
        QTest::addColumn<QString>("correct"); // the built-in "correct" message
        QTest::newRow("English") << Language::English << QString() << u"Crossword"_s << u"Well done!"_s;
        QTest::newRow("German") << Language::German << u"Antworten prüfen"_s << u"Kreuzworträtsel"_s
                                << u"Gut gemacht!"_s;
        QTest::newRow("French") << Language::French << u"Vérifier mes réponses"_s << u"Mots croisés"_s
                                << u"Bravo\u00a0!"_s;
        QTest::newRow("Portuguese") << Language::Portuguese << u"Verificar minhas respostas"_s << u"Palavras cruzadas"_s
                                    << u"Muito bem!"_s;
    }
    void pageInThePuzzlesLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, checkAnswers);
        QFETCH(QString, title);
        QFETCH(QString, correct);
        Puzzle puzzle = smallPuzzle();
        puzzle.properties.language = language;
        const Messages written {u"Hallo Klasse 4B"_s, Messages::defaults().Incorrect, Messages::defaults().Correct};
        const QByteArray page = buildSinglePage(puzzle, written);
        const QJsonObject data = parsed(singlePageData(puzzle, written));
        QCOMPARE(data.value(u"title"_s).toString(), title);
        QCOMPARE(data.value(u"correct"_s).toString(), correct);
        QCOMPARE(data.value(u"intro"_s).toString(), u"Hallo Klasse 4B"_s); // the author's own stays as written
        if (language == Language::English) {
            QVERIFY(!data.contains(u"texts"_s) && !data.contains(u"language"_s));
            QVERIFY(page.contains("<html lang=\"en\">"));
            QCOMPARE(data.value(u"incorrect"_s).toString(), Messages::defaults().Incorrect);
            return;
        }
        const QJsonObject texts = data.value(u"texts"_s).toObject();
        QCOMPARE(texts.value(u"checkAnswers"_s).toString(), checkAnswers);
        QCOMPARE(data.value(u"language"_s).toString(), languageCode(language));
        QVERIFY(page.contains("<html lang=\"" + languageCode(language).toLatin1() + "\">"));
        // the built-in welcome names the page's own button
        QVERIFY(Messages::builtIn(language).Intro.contains(checkAnswers));
        QVERIFY(data.value(u"incorrect"_s).toString() != Messages::defaults().Incorrect);
        // every word of the page's script has its translation, its {names} kept
        for (auto text = texts.begin(); text != texts.end(); ++text)
            QVERIFY2(!text.value().toString().isEmpty(), qPrintable(text.key()));
        QVERIFY2(texts.size() > 50, qPrintable(QString::number(texts.size())));
        QVERIFY(texts.value(u"solvedIn"_s).toString().contains(u"{time}"_s));
    }

    // A clue belongs to the word of its letters, as in the clue editor: when the grid changed after "Add Clues", a
    // word that moved keeps its clue and a word whose letters changed has none.
    void cluesFollowTheirWords_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("across");
        QTest::addColumn<QStringList>("down");
        QTest::newRow("as entered") << QStringList {u"CAT.DOG"_s, u"O...O"_s, u"W...E"_s}
                                    << QStringList {u"Pet"_s, u"Barker"_s} << QStringList {u"Moo"_s, u"Deer"_s};
        // CAT and DOG change places, and COW and DOE move along with their first letters. The
        // expected lists come out in the new order with each clue still at its own word.
        QTest::newRow("words swapped") << QStringList {u"DOG.CAT"_s, u"O...O"_s, u"E...W"_s}
                                       << QStringList {u"Barker"_s, u"Pet"_s} << QStringList {u"Deer"_s, u"Moo"_s};
        // The puzzle moves down a row and DOG becomes DIG. DIG matches no word in the tables and
        // has no clue, while DOE keeps its own because its letters are unchanged.
        QTest::newRow("letters changed") << QStringList {u"....."_s, u"CAT.DIG"_s, u"O...O"_s, u"W...E"_s}
                                         << QStringList {u"Pet"_s, QString()} << QStringList {u"Moo"_s, u"Deer"_s};
    }
    void cluesFollowTheirWords()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, across);
        QFETCH(QStringList, down);
        Puzzle puzzle = smallPuzzle();
        // Only the grid is replaced. The tables still describe the old one, as they do when the
        // author edits letters without generating the clues again.
        puzzle.grid = LetterGrid::fromRows(rows);
        const QJsonObject data = parsed(singlePageData(puzzle, Messages::defaults()));
        const auto clues = [&](const QString& direction) {
            QStringList list;
            for (const QJsonValue& word : data.value(direction).toArray())
                list.append(word[u"clue"_s].toString());
            return list;
        };
        QCOMPARE(clues(u"across"_s), across);
        QCOMPARE(clues(u"down"_s), down);
        // The namespace has to be written out, because inside this class the plain name means the
        // test slot. The answer must be false only for the row in which DIG has no clue.
        QCOMPARE(velmora::everyWordHasClue(puzzle), !across.contains(QString()) && !down.contains(QString()));
    }

    // Two words of the same letters keep their own clues while the tables list the grid's words.
    void repeatedWordsKeepTheirClues()
    {
        // CAT reads both across and down from the same C, so number and letters are equal and only
        // the direction tells the two words apart. A lookup by letters alone would give both the
        // same clue.
        const Puzzle puzzle = puzzleOf({u"CAT"_s, u"A"_s, u"T"_s}, {u"Pet"_s}, {u"Feline"_s});
        const QJsonObject data = parsed(singlePageData(puzzle, Messages::defaults()));
        QCOMPARE(data.value(u"across"_s)[0][u"clue"_s].toString(), u"Pet"_s);
        QCOMPARE(data.value(u"down"_s)[0][u"clue"_s].toString(), u"Feline"_s);
    }

    void everyWordHasClue_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("across");
        QTest::addColumn<QStringList>("down");
        QTest::addColumn<bool>("complete");
        const QStringList small {u"CAT.DOG"_s, u"O...O"_s, u"W...E"_s};
        QTest::newRow("every clue") << small << QStringList {u"a"_s, u"b"_s} << QStringList {u"c"_s, u"d"_s} << true;
        QTest::newRow("an across clue missing")
            << small << QStringList {u"a"_s, QString()} << QStringList {u"c"_s, u"d"_s} << false;
        // The list is shorter than the number of down words, so DOE has no entry at all, unlike
        // the empty entry in the row above.
        QTest::newRow("a down clue missing") << small << QStringList {u"a"_s, u"b"_s} << QStringList {u"c"_s} << false;
        // A single letter makes no word, and with no words there is nothing that could lack a
        // clue, so the result is true.
        QTest::newRow("no words, one letter") << QStringList {u"..X"_s} << QStringList() << QStringList() << true;
        QTest::newRow("empty grid") << QStringList() << QStringList() << QStringList() << true;
    }
    void everyWordHasClue()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, across);
        QFETCH(QStringList, down);
        QFETCH(bool, complete);
        QCOMPARE(velmora::everyWordHasClue(puzzleOf(rows, across, down)), complete);
    }

    void sameBytesAsQtJson_data() { hostileTextsParseBack_data(); }

    /* the data block is byte for byte what QJsonDocument writes of the same object, made safe for the script as the
       page always made it; the progress key comes from the SHA-256 of QJsonDocument's indented text of the grid's
       rows and the clues */
    void sameBytesAsQtJson()
    {
        QFETCH(QString, text);
        const Messages messages {u"Intro "_s + text, text + u" wrong"_s, text};
        Puzzle puzzle = smallPuzzle({text, u"Barker"_s}, {u"Moo"_s, QString()});
        puzzle.properties = {text, u"A "_s + text, QString(), u"N "_s + text};
        puzzle.extraClues = {{u"Hidden "_s + text, {{text, {{0, 0}, {1, 0}}, text}, {u"2"_s, {}, QString()}}}};
        puzzle.styles.set(0, 0, CellMark::Circle, true);
        puzzle.styles.set(4, 0, CellMark::Shade, true);

        const QByteArray data = singlePageData(puzzle, messages);
        QByteArray expected = QJsonDocument(parsed(data)).toJson(QJsonDocument::Compact);
        expected.replace("<", "\\u003c")
            .replace(">", "\\u003e")
            .replace("&", "\\u0026")
            .replace("\xE2\x80\xA8", "\\u2028")
            .replace("\xE2\x80\xA9", "\\u2029");
        QCOMPARE(data, expected);

        const Puzzle current = withTablesFromGrid(puzzle);
        const GridSize size = FindGridSize(puzzle.grid);
        QJsonArray rows;
        for (int row = size.TopRow; row <= size.BottomRow; ++row) {
            QString cells;
            for (int col = size.LeftCol; col <= size.RightCol; ++col) {
                const bool isVoid = puzzle.grid.kindAt(col, row) == CellKind::Void;
                cells += puzzle.grid.isLetter(col, row) ? puzzle.grid.cell(col, row) : isVoid ? u"_"_s : u"."_s;
            }
            rows.append(cells);
        }
        QJsonArray across;
        for (const ClueRow& row : current.across)
            across.append(row.clue);
        QJsonArray down;
        for (const ClueRow& row : current.down)
            down.append(row.clue);
        const QByteArray hash = QCryptographicHash::hash(
            QJsonDocument(QJsonArray {rows, across, down}).toJson(), QCryptographicHash::Sha256);
        QCOMPARE(progressKey(puzzle), u"velmora-crossword-"_s + QString::fromLatin1(hash.left(8).toHex()));
        QCOMPARE(parsed(data).value(u"key"_s).toString(), progressKey(puzzle));
    }

    // The solver's letters are kept per puzzle: another letter or clue is another puzzle, other properties are not.
    void progressKeyFollowsLettersAndClues()
    {
        const QString key = progressKey(smallPuzzle());
        QVERIFY2(QRegularExpression(u"^velmora-crossword-[0-9a-f]{16}$"_s).match(key).hasMatch(), qPrintable(key));
        QCOMPARE(progressKey(smallPuzzle()), key);
        Puzzle titled = smallPuzzle();
        // None of the four properties may enter the key; otherwise correcting a title would cost
        // solvers the letters they had filled in.
        titled.properties = {u"Title"_s, u"Author"_s, u"(c)"_s, u"Notes"_s};
        QCOMPARE(progressKey(titled), key);
        QVERIFY(progressKey(smallPuzzle({u"Pet"_s, u"Bark"_s})) != key);
        // The same clue texts in another order count as a different puzzle, so the key has to
        // depend on which word a clue belongs to.
        QVERIFY(progressKey(smallPuzzle({u"Pet"_s, u"Barker"_s}, {u"Deer"_s, u"Moo"_s})) != key);
        Puzzle otherLetter = smallPuzzle();
        // Turns CAT into CAR in the grid while the tables still say CAT, so the key must take its
        // letters from the grid.
        otherLetter.grid.setCell(2, 0, u"R"_s);
        QVERIFY(progressKey(otherLetter) != key);
    }

    void emptyGridIsRefused()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"puzzle.html"_s);
        const QString message = errorOf([&] { writeSinglePage(path, Puzzle {}, Messages::defaults()); });
        QCOMPARE(message, u"The grid holds no letters, so there is no crossword to export"_s);
        // The refusal has to come before any file is created: the folder must still be empty.
        QCOMPARE(testing::entries(dir.path()), QStringList());
    }

    void writesThePageWhole()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"puzzle.html"_s);
        const QString elsewhere = dir.filePath(u"elsewhere.txt"_s);
        testing::writeBytes(elsewhere, "someone's file\n");
        // The target is a symbolic link to another file, so writing straight through it would
        // overwrite that file.
        QVERIFY(QFile::link(elsewhere, path));
        const Messages messages {u"Hi"_s, u"No"_s, u"Yes"_s};
        writeSinglePage(path, smallPuzzle(), messages);
        QCOMPARE(testing::readBytes(path), buildSinglePage(smallPuzzle(), messages));
        QVERIFY(!QFileInfo(path).isSymLink()); // the link is replaced, the file it named left alone
        QCOMPARE(testing::readBytes(elsewhere), QByteArray("someone's file\n"));
        // No temporary file may remain beside the finished page.
        QCOMPARE(testing::entries(dir.path()), (QStringList {u"elsewhere.txt"_s, u"puzzle.html"_s}));
    }

    void failedWritesSayWhy()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        testing::writeBytes(dir.filePath(u"plain"_s), "a file, not a folder\n");
        // A component of this path is a plain file, so the system reports ENOTDIR, and the message
        // must name the path that was asked for.
        const QString underFile = dir.filePath(u"plain/puzzle.html"_s);
        QCOMPARE(errorOf([&] { writeSinglePage(underFile, smallPuzzle(), Messages::defaults()); }),
            ioError(ENOTDIR, underFile));

        testing::SmallDisk disk(64);
        // Where the small disk cannot be mounted the rest is skipped with the reason; the check
        // above has already run by then.
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.whyNot()));
        const QString path = disk.filePath(u"puzzle.html"_s);
        testing::writeBytes(path, "the earlier page\n");
        // Fills the disk until too little room is left for the page, so that the write fails with
        // ENOSPC.
        QVERIFY(disk.fillLeaving(4096));
        QCOMPARE(errorOf([&] { writeSinglePage(path, smallPuzzle(), Messages::defaults()); }), ioError(ENOSPC, path));
        // A failed write must leave the earlier page complete, so the new one may not replace it
        // until it has been written in full.
        QCOMPARE(testing::readBytes(path), QByteArray("the earlier page\n"));
        // The filler file belongs to the test disk; apart from it and the old page, no partly
        // written file may be left.
        QCOMPARE(testing::entries(disk.path()), (QStringList {u".filler"_s, u"puzzle.html"_s}));
    }
};

QTEST_GUILESS_MAIN(TestSinglePage)
#include "test_singlepage.moc"
