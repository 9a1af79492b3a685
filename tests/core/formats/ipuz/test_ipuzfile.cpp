/*
 * Checks that puzzles survive the trip through the .ipuz format and that unreadable files are
 * refused with the right words. Puzzles go through ipuzBytes to bytes and through readIpuz back,
 * and the results are compared as drawn rows, clue lists and whole puzzles. Input files are built
 * from drawn rows (otherFile, blockedFile) or made by altering one that Velmora wrote
 * (ownFileWith, edited). Most tests come in pairs, where the function ending in _data fills a
 * table and its partner runs once for each row. Expected refusals are built from the same few
 * sentence helpers, so their wording stands in one place.
 */
#include "core/formats/PuzzleFormats.h"
#include "core/formats/Refusals.h"
#include "core/formats/ipuz/IpuzExtensions.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "support/BlockedPuzzles.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/PuzzleTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace velmora;
using namespace Qt::StringLiterals;

// Lets these types travel as columns of the test tables, since addColumn and QFETCH pass values
// through Qt's meta-type system. The macro has to stand at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(velmora::Puzzle)
Q_DECLARE_METATYPE(velmora::GridKind)
Q_DECLARE_METATYPE(velmora::Symmetry)

namespace {
// Every file the tests save carries this origin. It matters when reading too: without the grid
// mark, the origin helps decide whether a 10 x 10 file is Velmora's own (see kindOfAFile_data).
const QString Origin = u"Velmora 1.0.0"_s;

/* the grid drawn by rows, as a file's puzzle read into Velmora holds it: a letter, "." a gap or a white square,
   "#" a block, "_" a void cell */
QStringList rowsOf(const LetterGrid& grid)
{
    return grid.picture();
}

/* "number direction: clue" of every row of both tables */
QStringList cluesOf(const Puzzle& puzzle)
{
    // Across rows come first, then down rows, each in table order, so a comparison also catches
    // rows in the wrong order. A word without a clue still gives an entry, such as "3 Across: "
    // with its trailing space.
    QStringList clues;
    for (const ClueRow& row : puzzle.across)
        clues.append(row.number + u" Across: "_s + row.clue);
    for (const ClueRow& row : puzzle.down)
        clues.append(row.number + u" Down: "_s + row.clue);
    return clues;
}

/* a crossword file as other tools write them: the grid drawn by rows (# a block), with more keys */
QByteArray otherFile(const QStringList& rows, const QJsonObject& more)
{
    // White cells are written as 0, without a number, so any numbers in the puzzle read back were
    // worked out by the reader. Characters are not checked here, which lets the refusal tests put
    // digits or foreign letters in the solution.
    QJsonArray puzzle;
    QJsonArray solution;
    for (const QString& line : rows) {
        QJsonArray cells;
        QJsonArray letters;
        for (const QChar ch : line) {
            cells.append(ch == u'#' ? QJsonValue(u"#"_s) : QJsonValue(0));
            letters.append(QString(ch));
        }
        puzzle.append(cells);
        solution.append(letters);
    }
    // The width is the length of the first row; later rows may differ, which the test of ragged
    // rows uses. value(0) gives an empty string, and so a width of 0, when there are no rows.
    QJsonObject file {{u"version"_s, u"http://ipuz.org/v2"_s},
        {u"kind"_s, QJsonArray {u"http://ipuz.org/crossword#1"_s}},
        {u"dimensions"_s, QJsonObject {{u"width"_s, rows.value(0).size()}, {u"height"_s, rows.size()}}},
        {u"puzzle"_s, puzzle}, {u"solution"_s, solution}};
    // Inserted last so that a key in more replaces the default of the same name. This is how tests
    // give a file other dimensions, another kind or a solution that disagrees with its puzzle.
    for (auto key = more.begin(); key != more.end(); ++key)
        file.insert(key.key(), key.value());
    return QJsonDocument(file).toJson();
}

/* Velmora's own file of the puzzle "edges" (letters down the right edge and along the bottom), with its width or
   height written as the JSON text given */
QByteArray ownFileWith(const char* key, const QByteArray& json)
{
    // The JSON is changed as text, not through QJsonDocument, because parsing and writing would
    // normalise the number: 10.0 or 1e1 would come out as 10 and the form under test would be
    // lost.
    const QByteArray size = QByteArray::number(LetterGrid::Size);
    const QByteArray saved = ipuzBytes(testing::filePuzzles().at(4).puzzle, Origin);
    const QByteArray given = "\"" + QByteArray(key) + "\": " + size;
    // The pattern must occur exactly once, or the replacement would change nothing or too much. If
    // the writer's spacing or key names change, this text, which is no JSON, reaches the reader
    // and makes the calling test fail with the missing pattern named.
    if (saved.count(given) != 1)
        return "<no " + given + " in the file>";
    return QByteArray(saved).replace(given, "\"" + QByteArray(key) + "\": " + json);
}

/* the reason a file of width x height cells is refused as too large */
QString tooLarge(const QString& width, const QString& height)
{
    // Width and height are passed as text because some tested values fit no integer type or are
    // shown in exponent form, such as 1e+300. The first arg call fills %1 and %2 together, leaving
    // %3, used twice, for the limit.
    return u"is a %1 \u00d7 %2 puzzle; Velmora's grids are at most %3 \u00d7 %3."_s.arg(width, height)
        .arg(LetterGrid::MaximumSize);
}

/* the reason a damaged file is refused */
QString damaged(const QString& detail)
{
    // The detail is given without a full stop, as the sentence goes on after it.
    return u"is damaged: "_s + detail
        + u". Open a copy saved before it was damaged, or ask its maker for the file again."_s;
}

/* the reason a file is refused for a character that is no letter A to Z */
QString noLetter(const QString& text, int row, int col)
{
    // Row and column count from 1 as a person would, unlike the grid's own coordinates:
    // noLetter("B2", 1, 2) means the second cell of the first row.
    return u"holds \"%1\" in row %2, column %3; Velmora's grids hold the letters A to Z only."_s.arg(text).arg(row).arg(
        col);
}

/* the puzzle without the file it was read from */
std::optional<Puzzle> withoutOriginal(std::optional<Puzzle> puzzle)
{
    // A puzzle read from a file carries that file's JSON in original. It has to be cleared before
    // comparing puzzles whose files differ only in how a value is written, or comparing with a
    // puzzle that was never read from a file.
    if (puzzle)
        puzzle->original = {};
    return puzzle;
}

/* the file of a blocked puzzle drawn by its picture (see LetterGrid::fromPicture) as Velmora saves it */
QByteArray blockedFile(const QStringList& picture, Symmetry symmetry = Symmetry::None)
{
    // Only the grid and the symmetry are set here, so the tests using this look at cells and
    // symmetry and not at clues or properties.
    Puzzle puzzle;
    puzzle.grid = LetterGrid::fromPicture(picture);
    puzzle.symmetry = symmetry;
    return ipuzBytes(puzzle, Origin);
}

/* the file as JSON, with key set to value (or removed, for an undefined value) */
QByteArray edited(const QByteArray& file, const QString& key, const QJsonValue& value)
{
    // The file is parsed and written anew, so its layout may differ from the writer's. Use this to
    // change what a file says; where the exact spelling of a value matters, ownFileWith is the one
    // to use.
    QJsonObject json = QJsonDocument::fromJson(file).object();
    // Undefined removes the key, while null is stored as a null value. The tests need both, since
    // a file with no solution and one whose solution is null are separate cases.
    if (value.isUndefined())
        json.remove(key);
    else
        json.insert(key, value);
    return QJsonDocument(json).toJson();
}
} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows. QFETCH finds a column by the variable's name and type, so both must match
// the addColumn call. The class has no fields, so no test depends on what another left behind.
class TestIpuzFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveOpenSave_data()
    {
        QTest::addColumn<Puzzle>("puzzle");
        for (const testing::NamedPuzzle& named : testing::filePuzzles())
            QTest::newRow(qPrintable(named.name)) << named.puzzle;
        for (const testing::NamedBlocked& named : testing::blockedPuzzles())
            QTest::newRow(qPrintable(named.name)) << named.puzzle;
        // a file keeps what no export may hold yet: white squares without a letter
        QTest::newRow("white squares, void cells, mirror symmetry") << testing::blockedPuzzle(
            {u"_CAT_"_s, u"A...A"_s, u"#.#.#"_s, u"A...A"_s, u"_CAT_"_s}, Symmetry::MirrorLeftRight);
        // 25 is the largest width that opens (26 is refused below) and 3 is the smallest height
        // that needs no padding, so this row tests both ends of the size range at once.
        Puzzle wide = testing::blockedPuzzle(
            {u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s, u"B#######################B"_s, u"CDEFGHIJKLMNOPQRSTUVWXYZA"_s});
        QTest::newRow("25 x 3") << wide;
    }

    /* what is saved opens as it was and saves again to the same bytes */
    void saveOpenSave()
    {
        QFETCH(Puzzle, puzzle);
        const QByteArray saved = ipuzBytes(puzzle, Origin);
        // No clue may be left without a word: the file's numbers and the reader's numbering have
        // to agree for every puzzle in the table.
        const PuzzleRead read = readIpuz(saved, u"puzzle.ipuz"_s);
        QCOMPARE(read.unmatched, QList<UnmatchedClue>());
        // Rows and clues are compared as text first because a failure then shows what differs. The
        // comparison of the whole grid after them covers what a picture cannot show, for example
        // whether "." is a free-form gap or a white square.
        QCOMPARE(rowsOf(read.puzzle.grid), rowsOf(puzzle.grid));
        QCOMPARE(cluesOf(read.puzzle), cluesOf(puzzle));
        QCOMPARE(read.puzzle.properties, puzzle.properties);
        QCOMPARE(read.puzzle.grid, puzzle.grid);
        QCOMPARE(read.puzzle.symmetry, puzzle.symmetry);
        // The puzzle saved here came from a file and so carries its JSON along; saving it must
        // neither add, drop nor reorder anything.
        QCOMPARE(ipuzBytes(read.puzzle, Origin), saved);
    }

    /* the keys the file has, and what it never has */
    void writtenForm()
    {
        const Puzzle puzzle = testing::filePuzzle(LetterGrid::fromRows({u"CAT"_s, u"O.O"_s, u"WET"_s}),
            {u"Pet"_s, u"Damp"_s, u"Moo"_s, u"Baby bed"_s}, {u"Farm & home"_s, QString(), QString(), u"Notes"_s});
        const QByteArray bytes = ipuzBytes(puzzle, Origin);
        const QJsonObject file = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(file.keys(),
            (QStringList {u"block"_s, u"clues"_s, u"dimensions"_s, u"empty"_s, u"http://velmora.invalid/ipuz/grid"_s,
                u"kind"_s, u"notes"_s, u"origin"_s, u"puzzle"_s, u"solution"_s, u"title"_s, u"version"_s}));
        QCOMPARE(file[u"version"_s].toString(), u"http://ipuz.org/v2"_s);
        QCOMPARE(file[u"kind"_s].toArray(), QJsonArray {u"http://ipuz.org/crossword#1"_s});
        // The drawing is 3 x 3, but a free-form puzzle is saved with its whole 10 x 10 grid, so
        // the unused cells have to appear in the arrays as well.
        QCOMPARE(file[u"dimensions"_s].toObject(), (QJsonObject {{u"width"_s, 10}, {u"height"_s, 10}}));
        QCOMPARE(file[u"block"_s].toString(), u"#"_s);
        // The default of -1 keeps a missing key from passing as 0.
        QCOMPARE(file[u"empty"_s].toInt(-1), 0);
        QCOMPARE(file[u"origin"_s].toString(), Origin);
        QCOMPARE(file[u"http://velmora.invalid/ipuz/grid"_s].toObject(), QJsonObject({{u"kind"_s, u"free-form"_s}}));
        QCOMPARE(file[u"title"_s].toString(), u"Farm & home"_s);
        // C starts both CAT and COW and gets 1. A has a gap below it and gets 0, T starts TOT and
        // gets 2. The seven cells right of the word are gaps, written like blocks.
        QCOMPARE(file[u"puzzle"_s].toArray().at(0).toArray(),
            (QJsonArray {1, 0, 2, u"#"_s, u"#"_s, u"#"_s, u"#"_s, u"#"_s, u"#"_s, u"#"_s}));
        QCOMPARE(file[u"puzzle"_s].toArray().at(2).toArray().at(0), QJsonValue(3));
        QCOMPARE(file[u"solution"_s].toArray().at(1).toArray().at(1), QJsonValue(u"#"_s));
        QCOMPARE(file[u"clues"_s].toObject(),
            (QJsonObject {{u"Across"_s, QJsonArray {QJsonArray {1, u"Pet"_s}, QJsonArray {3, u"Damp"_s}}},
                {u"Down"_s, QJsonArray {QJsonArray {1, u"Moo"_s}, QJsonArray {2, u"Baby bed"_s}}}}));
        // These search the whole text and not just the keys, so the clues and properties chosen
        // above must not contain such words themselves.
        QVERIFY(bytes.count("null") == 0 && bytes.count("\"cells\"") == 0 && bytes.count("date") == 0);
        QVERIFY(QString::fromUtf8(bytes).isValidUtf16());
    }

    /* a blocked grid saves at its own size: blocks "#", void cells null, a white square 0 with no solution */
    void writtenFormOfABlockedGrid()
    {
        // The numbers follow from the words: C, A and T of the top row each start a down word (1,
        // 2, 3), O starts O.A after the block (4), and C of the last row starts CO (5). A white
        // square counts as part of a word though it has no letter.
        const QByteArray bytes = blockedFile({u"_CAT"_s, u"#O.A"_s, u"CO#T"_s}, Symmetry::MirrorTopBottom);
        const QJsonObject file = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(file[u"dimensions"_s].toObject(), (QJsonObject {{u"width"_s, 4}, {u"height"_s, 3}}));
        const QJsonValue null = QJsonValue::Null;
        const QString block = u"#"_s;
        QCOMPARE(file[u"puzzle"_s].toArray(),
            (QJsonArray {QJsonArray {null, 1, 2, 3}, QJsonArray {block, 4, 0, 0}, QJsonArray {5, 0, block, 0}}));
        // In the solution a null stands both for the void cell at the top left and for the white
        // square in the middle row. Only the puzzle array tells them apart, with null for the one
        // and 0 for the other.
        QCOMPARE(file[u"solution"_s].toArray(),
            (QJsonArray {QJsonArray {null, u"C"_s, u"A"_s, u"T"_s}, QJsonArray {block, u"O"_s, null, u"A"_s},
                QJsonArray {u"C"_s, u"O"_s, block, u"T"_s}}));
        // The symmetry is saved as it was set, even though these blocks do not mirror from top to
        // bottom: the block in the last row has a letter opposite it.
        QCOMPARE(file[u"http://velmora.invalid/ipuz/grid"_s].toObject(),
            (QJsonObject {{u"kind"_s, u"blocked"_s}, {u"symmetry"_s, u"top-bottom"_s}}));
        // A blocked grid is not filled up to 10 x 10 as a free-form one is.
        QCOMPARE(QJsonDocument::fromJson(blockedFile({u"ABC"_s, u"D#E"_s, u"FGH"_s})).object()[u"dimensions"_s],
            QJsonValue(QJsonObject {{u"width"_s, 3}, {u"height"_s, 3}}));
    }

    void kindOfAFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<GridKind>("kind");
        QTest::addColumn<QStringList>("rows");
        const QByteArray velmora = ipuzBytes(testing::filePuzzles().at(1).puzzle, Origin); // CAT, free-form 10 x 10
        const QStringList cat {u"CAT......."_s, u".........."_s, u".........."_s, u".........."_s, u".........."_s,
            u".........."_s, u".........."_s, u".........."_s, u".........."_s, u".........."_s};
        // The expected rows when the same file opens as blocked: the gaps were written as "#", so
        // without the free-form reading they become real blocks.
        QStringList catBlocked = QStringList(10, u"##########"_s);
        catBlocked[0] = u"CAT#######"_s;
        const QString mark = u"http://velmora.invalid/ipuz/grid"_s;
        const QJsonObject blocked {{u"kind"_s, u"blocked"_s}};
        QTest::newRow("marked free-form") << velmora << GridKind::FreeForm << cat;
        // Without the mark, two things together make a file free-form: an origin naming Velmora
        // and the 10 x 10 size. The rows below take away one of them at a time.
        QTest::newRow("written before the mark, 10 x 10")
            << edited(velmora, mark, QJsonValue::Undefined) << GridKind::FreeForm << cat;
        QTest::newRow("written before the mark, origin \"Velmora\"")
            << edited(edited(velmora, mark, QJsonValue::Undefined), u"origin"_s, u"Velmora"_s) << GridKind::FreeForm
            << cat;
        // This origin begins with the letters of "Velmora" but is another name, so a plain test
        // for the prefix would wrongly open the file as free-form.
        QTest::newRow("no mark, another origin")
            << edited(edited(velmora, mark, QJsonValue::Undefined), u"origin"_s, u"Velmoraware 2"_s)
            << GridKind::Blocked << catBlocked;
        QTest::newRow("no mark, no origin")
            << edited(edited(velmora, mark, QJsonValue::Undefined), u"origin"_s, QJsonValue::Undefined)
            << GridKind::Blocked << catBlocked;
        // Where the mark is present it decides, even against an origin and size that would
        // otherwise mean free-form. The next row shows the same in the other direction, with a
        // marked grid that is not 10 x 10.
        QTest::newRow("marked blocked, origin Velmora, 10 x 10")
            << edited(velmora, mark, blocked) << GridKind::Blocked << catBlocked;
        QTest::newRow("marked free-form, 5 x 4")
            << ipuzBytes(testing::filePuzzle(LetterGrid(5, 4, GridKind::FreeForm).resized(5, 4), {}), Origin)
            << GridKind::FreeForm << QStringList(4, u"....."_s);
        QTest::newRow("origin Velmora, 5 x 3, no mark")
            << edited(blockedFile({u"CAT##"_s, u"A####"_s, u"B####"_s}), mark, QJsonValue::Undefined)
            << GridKind::Blocked << QStringList {u"CAT##"_s, u"A####"_s, u"B####"_s};
        QJsonObject unsolved = QJsonDocument::fromJson(velmora).object();
        // toArray returns a copy, so the changed row has to be put back into the solution and the
        // solution back into the file.
        QJsonArray solution = unsolved[u"solution"_s].toArray();
        QJsonArray first = solution[0].toArray();
        first[1] = QJsonValue::Null;
        solution[0] = first;
        unsolved[u"solution"_s] = solution;
        // A free-form grid has no way to hold a white cell without a letter, so the file opens
        // blocked in spite of its mark, with the missing A as a white square. The rows added
        // earlier keep their own copy of catBlocked and are not affected.
        catBlocked[0] = u"C.T#######"_s;
        QTest::newRow("marked free-form, a white cell without its letter")
            << QJsonDocument(unsolved).toJson() << GridKind::Blocked << catBlocked;
    }

    /* Velmora's free-form files open free-form, every other file blocked at its own size */
    void kindOfAFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(GridKind, kind);
        QFETCH(QStringList, rows);
        const PuzzleRead read = readIpuz(file, u"puzzle.ipuz"_s);
        QCOMPARE(read.puzzle.grid.kind(), kind);
        QCOMPARE(rowsOf(read.puzzle.grid), rows);
        // Symmetry concerns the placing of blocks, so a free-form puzzle has to come back without
        // one. For blocked files symmetryOfAFile checks it.
        if (kind == GridKind::FreeForm)
            QCOMPARE(read.puzzle.symmetry, Symmetry::None);
    }

    void whiteSquares_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows");
        const QStringList none(3, u"..."_s);
        const QByteArray cat = otherFile({u"CAT"_s, u"A#O"_s, u"BOW"_s}, {});
        // With no solution to read, the block in the middle can only come from the puzzle array.
        // The next two rows expect the same from a null solution and an empty list.
        QTest::newRow("no solution") << edited(cat, u"solution"_s, QJsonValue::Undefined)
                                     << QStringList {u"..."_s, u".#."_s, u"..."_s};
        QTest::newRow("solution null") << edited(cat, u"solution"_s, QJsonValue::Null)
                                       << QStringList {u"..."_s, u".#."_s, u"..."_s};
        QTest::newRow("solution empty") << edited(cat, u"solution"_s, QJsonArray {})
                                        << QStringList {u"..."_s, u".#."_s, u"..."_s};
        const QJsonValue null = QJsonValue::Null;
        // Cell by cell: "C" is a letter, null and "" give none; " " gives none, "#" agrees with
        // the block, and "0" is the empty value written as text; 0 and the object without a value
        // give none, and "w" is read as W.
        QTest::newRow("null, \"\", \" \", the empty value, an object without a value")
            << edited(cat, u"solution"_s,
                   QJsonArray {QJsonArray {u"C"_s, null, u""_s}, QJsonArray {u" "_s, u"#"_s, u"0"_s},
                       QJsonArray {0, QJsonObject {{u"given"_s, true}}, QJsonObject {{u"value"_s, u"w"_s}}}})
            << QStringList {u"C.."_s, u".#."_s, u"..W"_s};
        // Here "-" is the value that means empty, so it reads as no letter instead of being
        // refused as a sign. The puzzle array still holds 0 in its white cells, and they open as
        // white all the same.
        QTest::newRow("another empty value") << edited(edited(cat, u"empty"_s, u"-"_s), u"solution"_s,
            QJsonArray {QJsonArray {u"-"_s, u"A"_s, u"T"_s}, QJsonArray {u"A"_s, u"#"_s, u"O"_s},
                QJsonArray {u"B"_s, u"O"_s, u"-"_s}})
                                             << QStringList {u".AT"_s, u"A#O"_s, u"BO."_s};
    }

    /* white cells whose solution gives no letter open as white squares; the words and their clues are there */
    void whiteSquares()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        const PuzzleRead read = readIpuz(file, u"puzzle.ipuz"_s);
        QCOMPARE(read.puzzle.grid.kind(), GridKind::Blocked);
        QCOMPARE(rowsOf(read.puzzle.grid), rows);
        // The centre block leaves two across words (rows 1 and 3) and two down words (columns 1
        // and 3). They must exist even where no letter is known, since words come from the white
        // cells and not from the letters.
        QCOMPARE(read.puzzle.across.size(), std::size_t(2));
        QCOMPARE(read.puzzle.down.size(), std::size_t(2));
        // In a blocked grid each "." of the picture is a white square, so the count can be taken
        // from the expected rows.
        QCOMPARE(read.puzzle.grid.whiteSquareCount(), int(rows.join(QString()).count(u'.')));
    }

    void smallGridsArePadded_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("rows");
        // Cells are added on the right and below, so the existing cells keep their positions. Each
        // direction is made up separately: the 1 x 4 grid below becomes 3 wide and stays 4 high.
        QTest::newRow("3 x 1") << QStringList {u"CAT"_s} << QStringList {u"CAT"_s, u"___"_s, u"___"_s};
        QTest::newRow("1 x 4") << QStringList {u"C"_s, u"A"_s, u"T"_s, u"S"_s}
                               << QStringList {u"C__"_s, u"A__"_s, u"T__"_s, u"S__"_s};
        QTest::newRow("2 x 2") << QStringList {u"AB"_s, u"C#"_s} << QStringList {u"AB_"_s, u"C#_"_s, u"___"_s};
    }

    /* a grid under 3 cells each way opens with void cells (no part of the puzzle) making up the rest */
    void smallGridsArePadded()
    {
        QFETCH(QStringList, file);
        QFETCH(QStringList, rows);
        const PuzzleRead read = readIpuz(otherFile(file, {}), u"puzzle.ipuz"_s);
        QCOMPARE(rowsOf(read.puzzle.grid), rows);
        // Saving and reading again must leave the padded grid as it is, with its void cells
        // neither turned into blocks nor lost.
        const QByteArray saved = ipuzBytes(read.puzzle, Origin);
        QCOMPARE(rowsOf(readIpuz(saved, u"puzzle.ipuz"_s).puzzle.grid), rows);
    }

    void symmetryOfAFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Symmetry>("symmetry");
        // A half turn of this 5 x 3 grid takes column 1, row 1 to column 5, row 3, so its two
        // blocks fall on each other. In lopsided both blocks are in the first column, so a half
        // turn does not match them, though a mirror from top to bottom would.
        const QStringList turned {u"#ABCD"_s, u"EFGHI"_s, u"JKLM#"_s};
        const QStringList lopsided {u"#ABCD"_s, u"EFGHI"_s, u"#JKLM"_s};
        const QString mark = u"http://velmora.invalid/ipuz/grid"_s;
        // Replaces the whole mark so that a symmetry name can be written that the writer itself
        // would not give, such as an unknown one.
        const auto named = [&mark](const QStringList& picture, const QString& name) {
            return edited(blockedFile(picture), mark, QJsonObject {{u"kind"_s, u"blocked"_s}, {u"symmetry"_s, name}});
        };
        QTest::newRow("named") << blockedFile(lopsided, Symmetry::MirrorTopBottom) << Symmetry::MirrorTopBottom;
        // A saved choice of no symmetry is kept, although these blocks would suggest the half turn
        // if the file named nothing.
        QTest::newRow("named none, blocks turned") << blockedFile(turned, Symmetry::None) << Symmetry::None;
        QTest::newRow("not named, blocks turned") << otherFile(turned, {}) << Symmetry::Rotational;
        // With no blocks nothing contradicts the half turn, so it is taken.
        QTest::newRow("not named, no blocks") << otherFile({u"ABC"_s, u"DEF"_s, u"GHI"_s}, {}) << Symmetry::Rotational;
        // The 2 x 2 grid is padded to 3 x 3 on the right and below only. The void cells then have
        // white cells opposite them, so the half turn no longer fits.
        QTest::newRow("not named, padded with void cells") << otherFile({u"AB"_s, u"CD"_s}, {}) << Symmetry::None;
        // These blocks do mirror from top to bottom, yet the expected answer is none: a mirror
        // symmetry has to be named in the file and is not worked out from the blocks.
        QTest::newRow("not named, lopsided") << otherFile(lopsided, {}) << Symmetry::None;
        // A name the reader does not know, or one the grid's shape rules out as in the next row,
        // is passed over. The blocks then decide: turned gives the half turn, lopsided gives none.
        QTest::newRow("an unknown name") << named(turned, u"spiral"_s) << Symmetry::Rotational;
        QTest::newRow("diagonal, which a 5 x 3 cannot have") << named(lopsided, u"diagonal"_s) << Symmetry::None;
        // The single corner block has no partner under a half turn, so this result can only come
        // from the name in the file.
        QTest::newRow("diagonal of a square")
            << named({u"#.."_s, u"..."_s, u"..."_s}, u"diagonal"_s) << Symmetry::Diagonal;
    }

    /* the symmetry Velmora saved, or what the blocks show */
    void symmetryOfAFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(Symmetry, symmetry);
        const PuzzleRead read = readIpuz(file, u"puzzle.ipuz"_s);
        QCOMPARE(read.puzzle.symmetry, symmetry);
    }

    void otherToolsFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("clues");
        const QStringList cat {u"CAT##"_s, u"O#O##"_s, u"WET##"_s, u"#####"_s, u"#####"_s};
        const QStringList catClues {u"1 Across: Pet"_s, u"3 Across: Damp"_s, u"1 Down: Moo"_s, u"2 Down: Baby bed"_s};
        const QJsonObject pairs {{u"clues"_s,
            QJsonObject {{u"Across"_s, QJsonArray {QJsonArray {1, u"Pet"_s}, QJsonArray {3, u"Damp"_s}}},
                {u"Down"_s, QJsonArray {QJsonArray {1, u"Moo"_s}, QJsonArray {2, u"Baby bed"_s}}}}}};
        // The puzzle cells carry no numbers, so the clues find their words through Velmora's own
        // numbering: C is 1, T is 2 and W is 3.
        const QByteArray plain = otherFile({u"CAT##"_s, u"O#O##"_s, u"WET##"_s, u"#####"_s, u"#####"_s}, pairs);
        QTest::newRow("5 x 5, plain") << plain << cat << catClues;
        // JSONP wraps the JSON in a JavaScript call. The rows from here on vary what may stand
        // around it: a semicolon, line ends, spaces inside and outside the call, and a byte order
        // mark in front.
        QTest::newRow("JSONP") << "ipuz(" + plain + ")" << cat << catClues;
        QTest::newRow("JSONP with semicolon") << "ipuz(" + plain + ");\n" << cat << catClues;
        QTest::newRow("byte order mark, JSONP, spaces before the semicolon") << "\xEF\xBB\xBF ipuz(" + plain + ") ;\r\n"
                                                                             << cat << catClues;
        QTest::newRow("JSONP with spaces in the call") << "ipuz (\n" + plain + "\n)" << cat << catClues;
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + plain << cat << catClues;
        // The keys passed here replace the whole dimensions object, and the clues have to be given
        // again beside it.
        QTest::newRow("dimensions as strings of digits") << otherFile(
            {u"CAT##"_s, u"O#O##"_s, u"WET##"_s, u"#####"_s, u"#####"_s},
            QJsonObject {{u"dimensions"_s, QJsonObject {{u"width"_s, u"5"_s}, {u"height"_s, u"05"_s}}},
                {u"clues"_s, pairs[u"clues"_s]}}) << cat << catClues;

        // Mixes the forms the format allows. A null cell opens as void, and an object without a
        // "cell" is still white. The file's own cell numbers differ from the expected ones: BOT
        // starts at a cell marked 3 but is 4 Across. Clues come as objects, as pairs or as plain
        // text, and plain text goes to the words in order, so "Bob", "Alto" and "Boot" become 1, 2
        // and 3 Down. A direction's name may carry a label after a colon.
        QJsonObject objects {{u"empty"_s, u"0"_s},
            {u"puzzle"_s,
                QJsonArray {
                    QJsonArray {QJsonObject {{u"cell"_s, 1}, {u"style"_s, QJsonObject {{u"shapebg"_s, u"circle"_s}}}},
                        u"0"_s, QJsonObject {{u"cell"_s, u"2"_s}}},
                    QJsonArray {3, 0, 4},
                    QJsonArray {QJsonValue::Null, 5, QJsonObject {{u"style"_s, QJsonObject {}}}}}},
            {u"solution"_s,
                QJsonArray {QJsonArray {u"c"_s, QJsonObject {{u"value"_s, u"A"_s}}, u"b"_s},
                    QJsonArray {u"B"_s, u"O"_s, u"T"_s}, QJsonArray {QJsonValue::Null, u"L"_s, u"O"_s}}},
            {u"clues"_s,
                QJsonObject {
                    {u"Across:Horizontal"_s,
                        QJsonArray {QJsonObject {{u"number"_s, 1}, {u"clue"_s, u"Taxi"_s}},
                            QJsonObject {{u"number"_s, u"4"_s}, {u"clue"_s, u"Droid"_s}, {u"enumeration"_s, 3}},
                            QJsonArray {5, u"Behold!"_s}}},
                    {u"Down:Vertical"_s, QJsonArray {u"Bob"_s, u"Alto"_s, u"Boot"_s}}}},
            {u"unknown"_s, QJsonObject {{u"kept"_s, false}}}};
        QTest::newRow("object cells, null cells, numbers as text, empty \"0\", named directions")
            << otherFile({u"CAB"_s, u"BOT"_s, u"#LO"_s}, objects) << QStringList {u"CAB"_s, u"BOT"_s, u"_LO"_s}
            << QStringList {u"1 Across: Taxi"_s, u"4 Across: Droid"_s, u"5 Across: Behold!"_s, u"1 Down: Bob"_s,
                   u"2 Down: Alto"_s, u"3 Down: Boot"_s};
    }

    /* a puzzle of Velmora's own with rebus squares, bars, the diagramless mark and numbers of its own: each in the
       format's form, and read back as it was */
    void writesGridKinds()
    {
        Puzzle puzzle;
        // The brackets hold the letters of one cell and the "|" is a bar on its right side, so the
        // first row has three cells: ONE, A and T. The bar parts ONE from AT, which makes the A
        // the start of an across word.
        puzzle.grid = LetterGrid::fromPicture({u"[ONE]|AT"_s, u"A#O"_s, u"BOW"_s});
        puzzle.grid.setDiagramless(true);
        // The coordinates are column first, then row: (0, 2) is the B that starts BOW. All four
        // cells that start a word get a number of their own, one of them a letter.
        puzzle.numbers.set(0, 0, u"7"_s);
        puzzle.numbers.set(1, 0, u"A"_s);
        puzzle.numbers.set(2, 0, u"8"_s);
        puzzle.numbers.set(0, 2, u"9"_s);
        // The tables are rebuilt after the numbers are set so that their rows carry "7", "A", "8"
        // and "9". The clue is added afterwards, to the first across row, which is the word AT at
        // "A".
        puzzle = withTablesFromGrid(puzzle);
        puzzle.across[0].clue = u"Tiny"_s;
        const QByteArray bytes = ipuzBytes(puzzle, Origin);
        const QJsonObject file = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(file.value(u"kind"_s).toArray(), QJsonArray {u"http://ipuz.org/crossword/diagramless#1"_s});
        QCOMPARE(file.value(u"solution"_s).toArray().at(0).toArray().at(0).toString(), u"ONE"_s);
        // Numbers made of digits are written as JSON numbers and others as text. The first cell
        // has to become an object because it also carries its bar, "R" for the right side.
        QCOMPARE(file.value(u"puzzle"_s).toArray().at(0).toArray(),
            (QJsonArray {QJsonObject {{u"cell"_s, 7}, {u"style"_s, QJsonObject {{u"barred"_s, u"R"_s}}}}, u"A"_s, 8}));
        // A word without a clue is written with an empty text and not left out.
        QCOMPARE(file.value(u"clues"_s).toObject().value(u"Across"_s).toArray(),
            (QJsonArray {QJsonArray {u"A"_s, u"Tiny"_s}, QJsonArray {9, QString()}}));
        QVERIFY(file.value(QString::fromUtf16(VelmoraExtension)).toObject().value(u"bars"_s).toBool());

        Puzzle back = readIpuz(bytes, u"kinds.ipuz"_s).puzzle;
        // The puzzle built above never came from a file, so the JSON kept from reading has to go
        // before the two can be equal as a whole.
        back.original = {};
        QCOMPARE(back.grid.picture(), puzzle.grid.picture());
        QVERIFY(back.grid.isDiagramless());
        QCOMPARE(back.numbers, puzzle.numbers);
        QVERIFY(back == puzzle);
    }

    /* files other tools write open with their grid and clues; numbers are Velmora's, clues follow them */
    void otherToolsFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, clues);
        const PuzzleRead read = readIpuz(file, u"puzzle.ipuz"_s);
        QCOMPARE(rowsOf(read.puzzle.grid), rows);
        QCOMPARE(cluesOf(read.puzzle), clues);
    }

    void dimensionsAsWholeNumbers_data()
    {
        QTest::addColumn<QByteArray>("width");
        const QByteArray size = QByteArray::number(LetterGrid::Size);
        QTest::newRow("a number") << size;
        QTest::newRow("a string of digits") << "\"" + size + "\"";
        QTest::newRow("leading zeros") << "\"00" + size + "\"";
        QTest::newRow("a fraction that is whole") << size + ".0";
        // With a size of 10 this gives 1e1, a whole number although it is written with an
        // exponent.
        QTest::newRow("an exponent") << QByteArray::number(LetterGrid::Size / 10.0) + "e1";
    }

    /* a width given as any form of its whole number opens the file whole */
    void dimensionsAsWholeNumbers()
    {
        QFETCH(QByteArray, width);
        const PuzzleRead read = readIpuz(ownFileWith("width", width), u"puzzle.ipuz"_s);
        QCOMPARE(rowsOf(read.puzzle.grid), rowsOf(testing::edgeGrid()));
        // The two files spell the width differently and so keep different JSON, which is why it is
        // cleared on both sides before comparing.
        QCOMPARE(withoutOriginal(read.puzzle),
            withoutOriginal(readIpuz(ipuzBytes(testing::filePuzzles().at(4).puzzle, Origin), u"puzzle.ipuz"_s).puzzle));
    }

    /* a clue numbered for another numbering is listed, not dropped; the others are loaded */
    void cluesThatMatchNoWord()
    {
        // The words of this grid are 1 and 3 Across and 1 and 2 Down. Across 7 fits none, and the
        // second clue for 2 Down finds its word already taken.
        const QByteArray file = otherFile({u"CAT"_s, u"O#O"_s, u"WET"_s},
            {{u"clues"_s,
                QJsonObject {{u"Across"_s, QJsonArray {QJsonArray {1, u"Pet"_s}, QJsonArray {7, u"Seven"_s}}},
                    {u"Down"_s, QJsonArray {QJsonArray {2, u"Cot"_s}, QJsonArray {2, u"Again two"_s}}},
                    {u"Diagonal"_s, QJsonArray {QJsonArray {1, u"Not a direction of Velmora's"_s}}}}}});
        const PuzzleRead read = readIpuz(file, u"puzzle.ipuz"_s);
        QCOMPARE(
            cluesOf(read.puzzle), (QStringList {u"1 Across: Pet"_s, u"3 Across: "_s, u"1 Down: "_s, u"2 Down: Cot"_s}));
        // Both are handed back with number, direction and text so that nothing is lost without
        // notice. The clue under "Diagonal" is not in the list, as it belongs to neither
        // direction.
        QCOMPARE(read.unmatched,
            (QList<UnmatchedClue> {
                {u"7"_s, Direction::Across, u"Seven"_s}, {u"2"_s, Direction::Down, u"Again two"_s}}));
    }

    void refused_data()
    {
        // The reasons leave out the file's name, which refused() puts in front.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QJsonObject none;
        const QString notCrossword
            = u"is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword "
              "Compiler) or .xd file."_s;
        QTest::newRow("not JSON") << QByteArray("<html>puzzle</html>") << notCrossword;
        // Well-formed JSON without any sign of a puzzle gets the same answer as text that is no
        // JSON.
        QTest::newRow("JSON of no puzzle") << QByteArray("{\"name\": \"a list of things\"}") << notCrossword;
        QTest::newRow("a word search") << otherFile(
            {u"AB"_s}, {{u"kind"_s, QJsonArray {u"http://ipuz.org/wordsearch#1"_s}}})
                                       << u"is an ipuz file of another kind of puzzle, not a crossword; Velmora "
                                          "opens crosswords only."_s;
        QStringList thirty(30, QString(30, u'A'));
        thirty[0][29] = u'#';
        QTest::newRow("30 x 30") << otherFile(thirty, none) << tooLarge(u"30"_s, u"30"_s);
        // One side over 25 is enough for a refusal; this row has too great a width and the next
        // too great a height.
        QTest::newRow("26 x 4") << otherFile(QStringList(4, QString(26, u'A')), none) << tooLarge(u"26"_s, u"4"_s);
        QTest::newRow("25 x 26") << otherFile(QStringList(26, QString(25, u'A')), none) << tooLarge(u"25"_s, u"26"_s);
        // The two arrays contradict each other here, and the reader refuses the file instead of
        // choosing one of them.
        QTest::newRow("a white cell that is a block in the solution")
            << otherFile({u"AB"_s, u"CD"_s},
                   {{u"solution"_s, QJsonArray {QJsonArray {u"A"_s, u"B"_s}, QJsonArray {u"C"_s, u"#"_s}}}})
            << damaged(u"row 2, column 2 is a white cell in its puzzle but a block in its solution"_s);
        QTest::newRow("solution as text")
            << otherFile({u"AB"_s}, {{u"solution"_s, u"AB"_s}}) << damaged(u"its solution is not a list of rows"_s);
        // Several letters in one cell are allowed, as writesGridKinds shows with ONE. The digit is
        // what refuses this cell, and the message quotes the whole content of the cell.
        QTest::newRow("a rebus of a letter and a digit")
            << otherFile({u"AB"_s}, {{u"solution"_s, QJsonArray {QJsonArray {u"A"_s, u"B2"_s}}}})
            << noLetter(u"B2"_s, 1, 2);
        QTest::newRow("two signs") << otherFile({u"AB"_s}, {{u"solution"_s, QJsonArray {QJsonArray {u"A"_s, u"?!"_s}}}})
                                   << noLetter(u"?!"_s, 1, 2);
        // Unlike an accented letter, this one has no decomposition into a base letter and a mark
        // in Unicode, so it is refused and not read as O.
        QTest::newRow("a letter with a stroke")
            << otherFile({u"ABCD"_s, u"AB#D"_s, u"ABC\u00d8"_s}, none) << noLetter(u"\u00d8"_s, 3, 4);
        QTest::newRow("digit") << otherFile({u"A1"_s}, none) << noLetter(u"1"_s, 1, 2);
        // Unicode's case rules turn a dotless i into I, a long s into S and a Kelvin sign into k,
        // and a sharp s into SS. Changing case before checking for A to Z would let such
        // characters in as plain letters.
        QTest::newRow("dotless i") << otherFile({u"AB"_s, u"C\u0131"_s}, none) << noLetter(u"\u0131"_s, 2, 2);
        QTest::newRow("long s") << otherFile({u"\u017fB"_s}, none) << noLetter(u"\u017f"_s, 1, 1);
        QTest::newRow("Kelvin sign") << otherFile({u"A\u212a"_s}, none) << noLetter(u"\u212a"_s, 1, 2);
        QTest::newRow("sharp s") << otherFile({u"A\u00df"_s}, none) << noLetter(u"\u00df"_s, 1, 2);
        QTest::newRow("full-width A") << otherFile({u"\uff21B"_s}, none) << noLetter(u"\uff21"_s, 1, 1);

        // the width or height, which an earlier reader took as 0 (an empty grid) or cut to a 32-bit number
        const auto notWhole = [](const QString& key, const QString& given) {
            // The given value is shown as the file writes it, so text keeps its quotes: "0" as
            // text and 0 as a number give different messages. A list is only described as such.
            return damaged(u"its dimensions give the %1 as %2, not as a whole number above 0"_s.arg(key, given));
        };
        const QString size = QString::number(LetterGrid::Size);
        QTest::newRow("width 10.5") << ownFileWith("width", "10.5") << notWhole(u"width"_s, u"10.5"_s);
        QTest::newRow("width -5") << ownFileWith("width", "-5") << notWhole(u"width"_s, u"-5"_s);
        QTest::newRow("width 0") << ownFileWith("width", "0") << notWhole(u"width"_s, u"0"_s);
        QTest::newRow("width \"0\"") << ownFileWith("width", "\"0\"") << notWhole(u"width"_s, u"\"0\""_s);
        QTest::newRow("height \"ten\"") << ownFileWith("height", "\"ten\"") << notWhole(u"height"_s, u"\"ten\""_s);
        // Spaces around the digits are not trimmed away, so this is no whole number although its
        // digits are right.
        QTest::newRow("height \" 10\"") << ownFileWith("height", "\" 10\"") << notWhole(u"height"_s, u"\" 10\""_s);
        QTest::newRow("height \"\"") << ownFileWith("height", "\"\"") << notWhole(u"height"_s, u"\"\""_s);
        QTest::newRow("width null") << ownFileWith("width", "null") << notWhole(u"width"_s, u"null"_s);
        QTest::newRow("width true") << ownFileWith("width", "true") << notWhole(u"width"_s, u"true"_s);
        QTest::newRow("width [10]") << ownFileWith("width", "[10]") << notWhole(u"width"_s, u"a list"_s);
        QTest::newRow("width 1e10") << ownFileWith("width", "1e10") << tooLarge(u"10000000000"_s, size);
        // This is 2^31, one more than a signed 32-bit number holds. The next row is 2^32 + 10,
        // which would pass as a valid 10 if cut to 32 bits.
        QTest::newRow("width 2147483648") << ownFileWith("width", "2147483648") << tooLarge(u"2147483648"_s, size);
        QTest::newRow("height 2^32 + 10") << ownFileWith("height", "4294967306") << tooLarge(size, u"4294967306"_s);
        // This is 2^64 + 10, which would become 10 if cut to 64 bits. Written as text, it has to
        // appear in the message with every digit, as a floating-point number could not hold it
        // exactly.
        QTest::newRow("width of 20 digits")
            << ownFileWith("width", "\"18446744073709551626\"") << tooLarge(u"18446744073709551626"_s, size);
        QTest::newRow("width 1e300") << ownFileWith("width", "1e300") << tooLarge(u"1e+300"_s, size);
        QTest::newRow("dimensions not an object") << otherFile({u"AB"_s}, {{u"dimensions"_s, u"2x1"_s}})
                                                  << damaged(u"its dimensions are not a width and a height"_s);

        // arrays of another size than the dimensions: no part of a grid is opened as the whole
        const QString full = u"its dimensions say %1 \u00d7 %1"_s.arg(LetterGrid::Size);
        QTest::newRow("2 x 2 of a full file") << [] {
            // Both sides are set to 2 while the arrays stay full size. The number of rows is
            // reported before the length of any row. The lambda is there because replace works on
            // a named array.
            QByteArray file = ownFileWith("width", "2");
            return file.replace("\"height\": " + QByteArray::number(LetterGrid::Size), "\"height\": 2");
        }() << damaged(u"its dimensions say 2 \u00d7 2, but its puzzle has %1 rows"_s.arg(LetterGrid::Size));
        // The height still fits, so the check gets as far as the first row, which has one cell
        // more than the width allows.
        QTest::newRow("a narrower width")
            << ownFileWith("width", QByteArray::number(LetterGrid::Size - 1))
            << damaged(
                   u"its dimensions say %1 \u00d7 %2, but row 1 of its puzzle has %2 cells"_s.arg(LetterGrid::Size - 1)
                       .arg(LetterGrid::Size));
        // The placeholders are in reverse order because the unchanged width is printed first: with
        // a size of 10 the text reads 10 x 9.
        QTest::newRow("a lower height") << ownFileWith("height", QByteArray::number(LetterGrid::Size - 1))
                                        << damaged(u"its dimensions say %2 \u00d7 %1, but its puzzle has %2 rows"_s
                                                       .arg(LetterGrid::Size - 1)
                                                       .arg(LetterGrid::Size));
        QTest::newRow("arrays smaller than the dimensions") << otherFile({u"AB"_s, u"CD"_s},
            {{u"dimensions"_s, QJsonObject {{u"width"_s, LetterGrid::Size}, {u"height"_s, LetterGrid::Size}}}})
                                                            << damaged(full + u", but its puzzle has 2 rows"_s);
        // The singular "1 row" is part of what is checked, as is "1 cell" in the next case.
        QTest::newRow("a shorter solution")
            << otherFile({u"AB"_s, u"CD"_s}, {{u"solution"_s, QJsonArray {QJsonArray {u"A"_s, u"B"_s}}}})
            << damaged(u"its dimensions say 2 \u00d7 2, but its solution has 1 row"_s);
        QTest::newRow("a short row of the solution")
            << otherFile(
                   {u"AB"_s, u"CD"_s}, {{u"solution"_s, QJsonArray {QJsonArray {u"A"_s, u"B"_s}, QJsonArray {u"C"_s}}}})
            << damaged(u"its dimensions say 2 \u00d7 2, but row 2 of its solution has 1 cell"_s);
        QTest::newRow("a row of the solution as text")
            << otherFile({u"AB"_s, u"CD"_s}, {{u"solution"_s, QJsonArray {QJsonArray {u"A"_s, u"B"_s}, u"CD"_s}}})
            << damaged(u"its dimensions say 2 \u00d7 2, but row 2 of its solution is not a list of cells"_s);
        // Without dimensions the size comes from the puzzle itself: three cells from its first row
        // and two rows. The second row then falls short, and the message says "its puzzle is"
        // since there are no dimensions to quote.
        QJsonObject ragged = QJsonDocument::fromJson(otherFile({u"ABC"_s, u"DE"_s}, none)).object();
        ragged.remove(u"dimensions"_s);
        QTest::newRow("no dimensions, rows of two lengths")
            << QJsonDocument(ragged).toJson()
            << damaged(u"its puzzle is 3 \u00d7 2, but row 2 of its puzzle has 2 cells"_s);

        // no grid
        const auto withPuzzle = [](const QJsonValue& puzzle) {
            // The dimensions go too, so that the missing grid is the one thing left to complain
            // about.
            QJsonObject file = QJsonDocument::fromJson(otherFile({u"AB"_s}, {})).object();
            if (puzzle.isUndefined())
                file.remove(u"puzzle"_s);
            else
                file.insert(u"puzzle"_s, puzzle);
            file.remove(u"dimensions"_s);
            return QJsonDocument(file).toJson();
        };
        QTest::newRow("puzzle null") << withPuzzle(QJsonValue::Null) << u"holds no grid: its \"puzzle\" is null."_s;
        QTest::newRow("puzzle null in Velmora's own file") << [] {
            // Replacing the width with the same 10 leaves the file unchanged. Its dimensions and
            // mark stay valid, and the reason must still be the missing grid.
            QJsonObject file = QJsonDocument::fromJson(ownFileWith("width", "10")).object();
            file.insert(u"puzzle"_s, QJsonValue::Null);
            return QJsonDocument(file).toJson();
        }() << u"holds no grid: its \"puzzle\" is null."_s;
        QTest::newRow("no puzzle") << withPuzzle(QJsonValue::Undefined) << u"holds no grid: it has no \"puzzle\"."_s;
        QTest::newRow("puzzle as text") << withPuzzle(u"AB"_s)
                                        << u"holds no grid: its \"puzzle\" is not a list of rows."_s;
        QTest::newRow("puzzle empty") << withPuzzle(QJsonArray {}) << u"holds no grid: its \"puzzle\" has no cells."_s;
        // The notes alone reach the limit exactly, and the JSON around them takes the file over
        // it.
        QTest::newRow("over 16 MiB") << otherFile({u"AB"_s}, {{u"notes"_s, QString(MaximumPuzzleFileSize, u'x')}})
                                     << u"is not a crossword file Velmora reads: it is larger than 16 MiB, far larger "
                                        "than any crossword."_s;
    }

    void refused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        // The file is given with a full path, but the message must name only its last part.
        QCOMPARE(testing::errorOf([&] { readIpuz(file, u"/home/ann/refused.ipuz"_s); }), u"refused.ipuz "_s + reason);
    }

    /* An accented letter of a solution is held without its accent, each such letter listed where it stands for
       Open to ask (refused() has the letters of other kinds, still refused). */
    void accentedLettersHeldWithoutAccents()
    {
        // The two accented letters are at both ends of the last row; the grid must hold A and E in
        // their places.
        const PuzzleRead read = readIpuz(otherFile({u"ABCD"_s, u"AB#D"_s, u"\u00c4BC\u00e9"_s}, {}), u"accents.ipuz"_s);
        QCOMPARE(read.puzzle.grid.letterAt(0, 2), u'A');
        QCOMPARE(read.puzzle.grid.letterAt(3, 2), u'E');
        // Each entry gives the row before the column, both from 0, while letterAt takes the column
        // first. The text is kept as the file had it, so the small é stays small beside its E.
        const std::vector<FoldedLetter> expected {{u"\u00c4"_s, u'A', 2, 0}, {u"\u00e9"_s, u'E', 2, 3}};
        QCOMPARE(read.folded, expected);
        QVERIFY(readIpuz(otherFile({u"ABCD"_s}, {}), u"plain.ipuz"_s).folded.empty());
    }

    /* File > Open's reading of a file: an .ipuz file, one that is missing, one too large */
    void opensFiles()
    {
        // The folder and the files in it are removed when dir goes out of scope, also when a check
        // fails and returns early.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"monday.ipuz"_s);
        const Puzzle puzzle = testing::filePuzzles().at(1).puzzle;
        writeIpuzFile(path, puzzle, Origin);
        // What lands on disk is byte for byte what ipuzBytes gives, which lets the other tests
        // work in memory.
        QCOMPARE(testing::readBytes(path), ipuzBytes(puzzle, Origin));
        const OpenedPuzzle opened = openPuzzleFile(path);
        QVERIFY(opened.ipuz && opened.damaged.isEmpty() && opened.unmatched.isEmpty());
        QCOMPARE(opened.puzzle, readIpuz(ipuzBytes(puzzle, Origin), u"puzzle.ipuz"_s).puzzle);
        // The whole JSON of the file is kept with the puzzle, not just the keys that Velmora
        // understands.
        QVERIFY(opened.puzzle.original == parseJson(ipuzBytes(puzzle, Origin))->toObject());
        const QString missing = dir.filePath(u"missing.ipuz"_s);
        // Caught by hand and not through errorOf because the system's error code is checked too.
        // Unlike the refusals, this message gives the full path.
        try {
            openPuzzleFile(missing);
            QFAIL("a missing file opened");
        } catch (const FileError& error) {
            QCOMPARE(error.message(), u"Cannot open "_s + missing + u": No such file or directory."_s);
            QCOMPARE(error.error(), ENOENT);
        }
        // One byte over the limit, and nothing but spaces. The size must be the reason given, not
        // that the content is no JSON.
        testing::writeBytes(path, QByteArray(MaximumPuzzleFileSize + 1, ' '));
        QCOMPARE(testing::errorOf([&] { openPuzzleFile(path); }),
            u"monday.ipuz is not a crossword file Velmora reads: it is larger than 16 MiB, far larger than any "
            "crossword."_s);
    }

    /* tables that are the grid's stay as they are: a word that stands twice keeps each of its clues */
    void sameWordTwice()
    {
        // AB down at 1, before AB across at 2: a carry-over by word gives the down word the across clue, which was
        // stored first
        Puzzle puzzle = testing::filePuzzle(LetterGrid::fromRows({u"..A"_s, u"..B"_s, u"AB."_s}), {});
        // In this grid AB runs down the last column as number 1 and across the last row as number
        // 2, so each table has one row and both rows hold the same word.
        QCOMPARE(puzzle.across.size(), std::size_t(1));
        QCOMPARE(puzzle.down.size(), std::size_t(1));
        puzzle.across[0].clue = u"Across one"_s;
        puzzle.down[0].clue = u"Down one"_s;
        // The tables already fit the grid, so building them again must change nothing. The next
        // line asks the same of a trip through a file, where number and direction keep the two
        // clues apart.
        QCOMPARE(withTablesFromGrid(puzzle), puzzle);
        QCOMPARE(withoutOriginal(readIpuz(ipuzBytes(puzzle, Origin), u"puzzle.ipuz"_s).puzzle), puzzle);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestIpuzFile)
#include "test_ipuzfile.moc"
