/*
 * Checks how options are read from a JSON file, written back after each change and merged with
 * what another copy wrote meanwhile. File tests follow one path: put bytes on disk, build a
 * UserOptions on that path, change an option, then compare the file, the values in memory, the
 * notice and the folder's contents. A second, fresh UserOptions on the same path shows what was
 * really saved. The merge rules are tested by themselves as a table of base, mine, theirs and
 * merged, and then through two copies in one process and through two processes.
 */
#include "core/shell/OptionsJson.h"
#include "core/shell/UserOptions.h"
#include "support/Files.h"
#include "support/OtherUser.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
using testing::entries;
using testing::readBytes;
using testing::writeBytes;

// Gives an empty object for text that does not parse or whose root is not an object. A slip in an
// expected JSON literal therefore compares as {} and is not reported as a parse error.
QJsonObject object(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// Goes round UserOptions, so that a test sees what is on disk and not what a running copy holds in
// memory.
QJsonObject fileObject(const QString& path)
{
    return object(readBytes(path));
}

/* the name an unreadable file is kept aside under today: "options.json.unreadable-YYYY-MM-DD", then "-2"... */
QString keptName(int number = 1)
{
    // The first name of a day has no number: keptName() ends in the date, keptName(2) in the date
    // and "-2".
    const QString name = u"options.json.unreadable-"_s + QDate::currentDate().toString(Qt::ISODate);
    return number == 1 ? name : name + u'-' + QString::number(number);
}

/* Set for the copy of this test program that the test of two processes starts: the options file's path. */
const char* const WriterVariable = "VELMORA_TEST_OPTIONS_WRITER";
// how many items each of the two processes adds, one write each
constexpr int ItemsEach = 60;

/* adds ItemsEach items "<prefix>N" to the array option "items", one change at a time, as an author would */
void addItems(UserOptions& options, const QString& prefix)
{
    // The list is read anew on each turn, because the setValue before it may have brought in items
    // that the other process wrote.
    for (int i = 0; i < ItemsEach; ++i) {
        QJsonArray items = options.value(u"items").toArray();
        items.append(prefix + QString::number(i));
        // The whole array is handed over, not the one new item. Items the other process adds
        // between this read and the write survive only because the write merges lists item by
        // item.
        options.setValue(u"items", items);
    }
}
} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the table that
// its namesake fetches row by row. Tests that touch files work in a temporary folder of their own,
// so none depends on what another left behind.
class TestUserOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Follows one file from its absence through setting, changing and removing options. The folder
    // velmora does not exist at first, so the first change has to create it as well as the file.
    void keptInTheirOwnFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"velmora/options.json"_s);
        UserOptions options(path);
        // Reading an option that was never set gives its default, and must not create the file.
        QVERIFY(!options.moveOnAfterLetter());
        QVERIFY(!QFile::exists(path));
        options.setMoveOnAfterLetter(true);
        QVERIFY(UserOptions(path).moveOnAfterLetter());
        options.setValue(u"paper", u"A4"_s);

        const QJsonObject kept = fileObject(path);
        QCOMPARE(kept.value(u"moveOnAfterLetter").toBool(), true);
        QCOMPARE(kept.value(u"paper").toString(), u"A4"_s);

        options.setMoveOnAfterLetter(false);
        QVERIFY(!UserOptions(path).moveOnAfterLetter());
        QCOMPARE(UserOptions(path).value(u"paper").toString(), u"A4"_s);
        // An undefined value removes the option: the name itself leaves the file, rather than
        // staying there with a null.
        options.setValue(u"paper", QJsonValue(QJsonValue::Undefined));
        QVERIFY(!fileObject(path).contains(u"paper"));
        // After four writes options.json stands alone, so a write may leave no temporary or lock
        // file beside it.
        QCOMPARE(entries(dir.filePath(u"velmora"_s)), QStringList {u"options.json"_s});
    }

    /* files Velmora reads, and leaves as they are until an option changes */
    void readableFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("moveOn");
        QTest::addColumn<QByteArray>("values"); // what is read, as JSON; "" for the content itself
        // The text "yes" is not a boolean, so the option reads as false, yet the text stays among
        // the values and is not dropped or corrected.
        QTest::newRow("a value of another type")
            << QByteArray(R"({"moveOnAfterLetter": "yes"})") << false << QByteArray();
        // The mark's three bytes come before the brace and must be skipped for the file to count
        // as JSON.
        QTest::newRow("an editor's byte order mark") << QByteArray("\xEF\xBB\xBF{\"moveOnAfterLetter\": true}") << true
                                                     << QByteArray(R"({"moveOnAfterLetter": true})");
        // An empty file is not valid JSON, but it counts as a file without options and raises no
        // notice.
        QTest::newRow("empty") << QByteArray() << false << QByteArray("{}");
        QByteArray largest = R"({"moveOnAfterLetter": true, "notes": ""})";
        // Fills the notes text up to the exact limit. The literal is 40 bytes long and size() - 2
        // is the place between the two last quotes, so MaximumOptionsSize - 40 letters make a file
        // of MaximumOptionsSize bytes.
        largest.insert(largest.size() - 2, QByteArray(MaximumOptionsSize - largest.size(), 'n'));
        QTest::newRow("as large as an options file may be") << largest << true << QByteArray();
        // Qt's reader keeps these bytes apart from the names and texts it gives for them
        QTest::newRow("names and texts that begin with U+FEFF's bytes")
            << QByteArray("{\"\xEF\xBB\xBFmoveOnAfterLetter\": true, \"words\": {\"bans\": [\"\xEF\xBB\xBF"
                          "ERNE\"]}, \"\\ufeffkept\": \"\\ufeff\"}")
            << true
            << QByteArray(R"({"moveOnAfterLetter": true, "words": {"bans": ["ERNE"]}, "\ufeffkept": "\ufeff"})");
    }
    void readableFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, moveOn);
        QFETCH(QByteArray, values);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"options.json"_s);
        writeBytes(path, content);
        UserOptions options(path);
        QCOMPARE(options.moveOnAfterLetter(), moveOn);
        // An empty values column stands for the content itself, which suits the rows where nothing
        // is altered in reading.
        QJsonObject expected = object(values.isEmpty() ? content : values);
        QCOMPARE(options.values(), expected);
        QCOMPARE(options.takeNotice(), QString());
        // Reading alone must not rewrite the file, even where the values read differ from its
        // bytes, as with a byte order mark.
        QCOMPARE(readBytes(path), content);
        // a change keeps the rest as it was read
        options.setValue(u"notes", u"short"_s);
        // insert replaces a member of the same name. In the row of the largest file the long notes
        // text gives way to "short", so the write is far below the limit.
        expected.insert(u"notes"_s, u"short"_s);
        QCOMPARE(UserOptions(path).values(), expected);
        QCOMPARE(options.takeNotice(), QString());
        QCOMPARE(entries(dir.path()), QStringList {u"options.json"_s});
    }

    /* a file Velmora cannot read is renamed, never written over, and the author told once */
    void unreadableFileKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a trailing comma") << QByteArray("{\n  \"moveOnAfterLetter\": true,\n}\n")
                                          << u"it is not valid JSON (line 3: object is missing after a comma)"_s;
        // This is valid JSON, so the parser has nothing to report; it is refused because options
        // need names, and so an object as the root.
        QTest::newRow("a JSON array") << QByteArray("[\"moveOnAfterLetter\"]")
                                      << u"it holds a JSON array ([\u2026]), not the object ({\u2026}) of options"_s;
        QTest::newRow("not JSON") << QByteArray("moveOnAfterLetter=true")
                                  << u"it is not valid JSON (line 1: illegal value)"_s;
        QByteArray larger = R"({"moveOnAfterLetter": true, "notes": ""})";
        // One byte over the limit: the 40-byte literal gains MaximumOptionsSize + 1 - 40 letters.
        // The text is still valid JSON, so its size alone makes it unreadable.
        larger.insert(larger.size() - 2, QByteArray(MaximumOptionsSize + 1 - larger.size(), 'n'));
        QTest::newRow("larger than 16 MiB")
            << larger << u"it is larger than 16 MiB, far larger than the options Velmora writes"_s;
        // The content column is unused here, as the test makes a folder in place of the file.
        QTest::newRow("a folder") << QByteArray() << u"it is not a file"_s;
    }
    void unreadableFileKeptAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"options.json"_s);
        // The row is known by its tag, so a new name for the row must be given here too.
        const bool folder = QByteArray(QTest::currentDataTag()) == "a folder";
        // Run twice, so that the same unreadable thing stands at the path for the first and for
        // the second renaming.
        const auto makeUnreadable = [&] {
            if (folder)
                QVERIFY(QDir(dir.path()).mkdir(u"options.json"_s));
            else
                writeBytes(path, content);
        };
        makeUnreadable();

        // The constructor itself reads the file and renames it, before any option is asked for or
        // changed.
        UserOptions options(path);
        QVERIFY(options.values().isEmpty());
        // The notice must give the path, the reason and the new name in full, as the author needs
        // all three to mend the file. Taking it also clears it, so the next call gives an empty
        // text.
        QCOMPARE(options.takeNotice(),
            u"Velmora could not read its options file %1: %2. It is kept as %3, and Velmora goes on with its default "
            u"options: the word lists, the words never to suggest and the other choices in that file are not used. "
            u"Mend it and put it back in place of options.json to use them again."_s.arg(
                path, reason, dir.filePath(keptName())));
        QCOMPARE(options.takeNotice(), QString());
        // The renamed file stands alone: no new options.json appears until an option changes.
        QCOMPARE(entries(dir.path()), QStringList {keptName()});
        if (!folder)
            QCOMPARE(readBytes(dir.filePath(keptName())), content);

        // The new file holds this one option and nothing from the file kept aside, whose content
        // was never taken over.
        options.setMoveOnAfterLetter(true);
        QCOMPARE(fileObject(path), object(R"({"moveOnAfterLetter": true})"));
        QCOMPARE(options.takeNotice(), QString());
        UserOptions again(path);
        QVERIFY(again.moveOnAfterLetter());
        QCOMPARE(again.takeNotice(), QString());

        // garbled a second time the same day: kept beside the first, which stays as it was
        QVERIFY(QFile::remove(path));
        // The path had to be cleared first, since a folder cannot be created where the new options
        // file stands.
        makeUnreadable();
        UserOptions third(path);
        // The plain name of today is taken by now, so the second file gets the number 2 and does
        // not replace the first.
        QVERIFY(third.takeNotice().contains(dir.filePath(keptName(2))));
        QCOMPARE(entries(dir.path()), (QStringList {keptName(), keptName(2)}));
        if (!folder) {
            QCOMPARE(readBytes(dir.filePath(keptName())), content);
            QCOMPARE(readBytes(dir.filePath(keptName(2))), content);
        }
    }

    /* a file garbled by hand while Velmora runs: kept aside at the next change, which writes every option this copy
       holds */
    void garbledWhileRunning()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"options.json"_s);
        writeBytes(path, R"({"lastFolder": "/home/ann", "words": {"bans": ["ERNE"]}})");
        // Reads the file while it is still sound, so this copy holds /home/ann and ERNE when the
        // file is garbled under it.
        UserOptions options(path);
        // The comma after "OREO" makes the whole file invalid, so OREO cannot be merged and lives
        // on only in the file kept aside.
        const QByteArray garbled = R"({"lastFolder": "/home/ann", "words": {"bans": ["ERNE", "OREO",]}})";
        writeBytes(path, garbled);
        // A change reads the file again before it writes, and that is when the garbled content is
        // found. With nothing readable to merge into, the copy writes all it holds, not just the
        // changed option.
        options.setMoveOnAfterLetter(true);
        QCOMPARE(fileObject(path),
            object(R"({"lastFolder": "/home/ann", "moveOnAfterLetter": true, "words": {"bans": ["ERNE"]}})"));
        QVERIFY(options.takeNotice().contains(u"It is kept as %1"_s.arg(dir.filePath(keptName()))));
        QCOMPARE(readBytes(dir.filePath(keptName())), garbled);
    }

    void anUnwritableFileKeepsTheChoiceForTheRun()
    {
        QTemporaryDir dir;
        // a folder cannot be created below a regular file, not even by root
        QFile blocker(dir.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The path leads through the regular file blocker as if it were a folder, so both reading
        // and writing fail there.
        UserOptions options(blocker.fileName() + u"/options.json"_s);
        options.setMoveOnAfterLetter(true);
        QVERIFY(options.moveOnAfterLetter());
        // A second copy on the same path sees the default, which shows that the choice lives in
        // the first copy's memory alone.
        QVERIFY(!UserOptions(options.path()).moveOnAfterLetter());
        // This failure raises no notice, unlike options too large to write or a link to another
        // user's file.
        QCOMPARE(options.takeNotice(), QString());
    }

    /* options that would make a file larger than Velmora reads are not written, and the author is told */
    void tooLargeToWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"options.json"_s);
        UserOptions options(path);
        // Saved first, so that there is a file that the refused write must leave whole.
        options.setLastFolder(u"/home/ann"_s);
        // The text alone is as long as the limit, so its quotes, its name and the braces around it
        // push the file over.
        options.setValue(u"notes", QString(MaximumOptionsSize, u'n'));
        QCOMPARE(options.value(u"notes").toString().size(), MaximumOptionsSize);
        QCOMPARE(fileObject(path), object(R"({"lastFolder": "/home/ann"})"));
        QCOMPARE(options.takeNotice(),
            u"Velmora did not save your options in %1: they would take more than the 16 MiB an options file may "
            u"hold. Your choices hold until Velmora ends."_s.arg(path));
    }

    /* what is written is read back as it was: the values that Qt's JSON reader once changed */
    void valuesComeBackAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("a name and a text that start with U+FEFF")
            << u"\uFEFFnotes"_s << QJsonValue(u"\uFEFFbonjour \uFEFF"_s);
        // A lone surrogate has no UTF-8 form, so it cannot simply be encoded with the rest of the
        // text; it must still come back as the same single unit 0xD800.
        QTest::newRow("an unpaired surrogate") << u"notes"_s << QJsonValue(QString(QChar(0xD800)));
        QTest::newRow("a list of any values")
            << u"items"_s << QJsonValue(QJsonArray {1, 2.5, u"three"_s, QJsonObject {{u"four"_s, true}}, QJsonValue()});
    }
    void valuesComeBackAsWritten()
    {
        QFETCH(QString, name);
        QFETCH(QJsonValue, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"options.json"_s);
        UserOptions options(path);
        options.setValue(name, value);
        QCOMPARE(UserOptions(path).values(), (QJsonObject {{name, value}}));
        const QByteArray first = readBytes(path);
        // Two fresh copies each read the file and write it, one adding an option and the other
        // removing it. The bytes must match the first write, so repeated saving does not slowly
        // alter a value.
        UserOptions(path).setValue(u"other"_s, 1);
        UserOptions(path).setValue(u"other"_s, QJsonValue(QJsonValue::Undefined));
        QCOMPARE(readBytes(path), first);
    }

    /* what one running copy changed since it last read, applied to what another wrote */
    void mergeOptions_data()
    {
        // Each row is a three-way merge: base is what the copy last read, mine what it holds now,
        // theirs what the file holds by now. What differs between base and mine is my change, and
        // is applied to theirs.
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QByteArray>("mine");
        QTest::addColumn<QByteArray>("theirs");
        QTest::addColumn<QByteArray>("merged");

        // With theirs equal to base, only my changes count, removals too: "a" is absent from mine,
        // so it goes.
        QTest::newRow("theirs as base: mine") << QByteArray(R"({"a": 1, "b": 2})") << QByteArray(R"({"b": 3})")
                                              << QByteArray(R"({"a": 1, "b": 2})") << QByteArray(R"({"b": 3})");
        QTest::newRow("mine as base: theirs") << QByteArray(R"({"a": 1})") << QByteArray(R"({"a": 1})")
                                              << QByteArray(R"({"c": [1]})") << QByteArray(R"({"c": [1]})");
        QTest::newRow("one option each") << QByteArray("{}") << QByteArray(R"({"words": {"bans": ["ERNE"]}})")
                                         << QByteArray(R"({"moveOnAfterLetter": true})")
                                         << QByteArray(R"({"moveOnAfterLetter": true, "words": {"bans": ["ERNE"]}})");
        // Both sides changed one plain value, which cannot be combined, so mine replaces theirs.
        QTest::newRow("the same option: mine")
            << QByteArray(R"({"lastFolder": "/a"})") << QByteArray(R"({"lastFolder": "/mine"})")
            << QByteArray(R"({"lastFolder": "/theirs"})") << QByteArray(R"({"lastFolder": "/mine"})");
        QTest::newRow("one removed here, another added there")
            << QByteArray(R"({"a": 1, "b": 2})") << QByteArray(R"({"b": 2})")
            << QByteArray(R"({"a": 1, "b": 2, "c": 3})") << QByteArray(R"({"b": 2, "c": 3})");
        // Objects are merged member by member: my 55 replaces 30, while the ban and the variety
        // that mine never touched come from theirs.
        QTest::newRow("a member of an object each")
            << QByteArray(R"({"words": {"minimumScore": 30, "bans": []}})")
            << QByteArray(R"({"words": {"minimumScore": 55, "bans": []}})")
            << QByteArray(R"({"words": {"minimumScore": 30, "bans": ["ERNE"], "variety": "british"}})")
            << QByteArray(R"({"words": {"minimumScore": 55, "bans": ["ERNE"], "variety": "british"}})");
        // Arrays are merged by item and not by position. Both added a second item; theirs keeps
        // its place and mine follows it.
        QTest::newRow("an item added each")
            << QByteArray(R"({"bans": ["ESNE"]})") << QByteArray(R"({"bans": ["ESNE", "ERNE"]})")
            << QByteArray(R"({"bans": ["ESNE", "OREO"]})") << QByteArray(R"({"bans": ["ESNE", "OREO", "ERNE"]})");
        QTest::newRow("an item removed here, another added there")
            << QByteArray(R"({"bans": ["ESNE", "ERNE"]})") << QByteArray(R"({"bans": ["ERNE"]})")
            << QByteArray(R"({"bans": ["ESNE", "ERNE", "OREO"]})") << QByteArray(R"({"bans": ["ERNE", "OREO"]})");
        // Mine still lists ESNE, but so did base, so it is no addition of mine and their removal
        // stands. Only ERNE is added.
        QTest::newRow("the same item removed there, added here")
            << QByteArray(R"({"bans": ["ESNE"]})") << QByteArray(R"({"bans": ["ESNE", "ERNE"]})")
            << QByteArray(R"({"bans": []})") << QByteArray(R"({"bans": ["ERNE"]})");
        // My reversed order of the three known items wins. Their new c.txt stood after a.txt and
        // still does; my-words.txt had nothing before it and stays first.
        QTest::newRow("lists in my order, theirs' new one after its neighbour")
            << QByteArray(R"({"lists": ["scowl:", "a.txt", "b.txt"]})")
            << QByteArray(R"({"lists": ["b.txt", "a.txt", "scowl:"]})")
            << QByteArray(R"({"lists": ["my-words.txt", "scowl:", "a.txt", "c.txt", "b.txt"]})")
            << QByteArray(R"({"lists": ["my-words.txt", "b.txt", "a.txt", "c.txt", "scowl:"]})");
        // With no base value to compare with, all that either side has counts as added, so neither
        // object nor array replaces the other.
        QTest::newRow("an object or an array that base lacks counts as empty")
            << QByteArray("{}") << QByteArray(R"({"words": {"lists": ["a.txt"]}, "bans": ["ERNE"]})")
            << QByteArray(R"({"words": {"minimumScore": 55}, "bans": ["OREO"]})")
            << QByteArray(R"({"words": {"lists": ["a.txt"], "minimumScore": 55}, "bans": ["OREO", "ERNE"]})");
        // Items are compared by value, whatever their kind. The second [2] of mine and the second
        // {"x": 1} of theirs are dropped, and null is an item like the others.
        QTest::newRow("any value as an item, each once")
            << QByteArray(R"({"items": [{"x": 1}]})") << QByteArray(R"({"items": [{"x": 1}, [2], [2], null]})")
            << QByteArray(R"({"items": [{"x": 1}, 3, {"x": 1}]})")
            << QByteArray(R"({"items": [{"x": 1}, 3, [2], null]})");
        // A text and an array cannot be merged, so my whole value is taken and their added 2 is
        // lost.
        QTest::newRow("a value of another kind here: mine")
            << QByteArray(R"({"a": [1]})") << QByteArray(R"({"a": "one"})") << QByteArray(R"({"a": [1, 2]})")
            << QByteArray(R"({"a": "one"})");
        QTest::newRow("a value of another kind there: mine")
            << QByteArray(R"({"a": {"b": 1}})") << QByteArray(R"({"a": {"b": 2}})") << QByteArray(R"({"a": 5})")
            << QByteArray(R"({"a": {"b": 2}})");
    }
    void mergeOptions()
    {
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, mine);
        QFETCH(QByteArray, theirs);
        QFETCH(QByteArray, merged);
        // The namespace is needed: inside this class the plain name means the test slot, which
        // hides the function.
        const QJsonObject result = velmora::mergeOptions(object(base), object(mine), object(theirs));
        // Compared as compact text, so that a failure prints both results. QJsonObject sorts its
        // names, so the order of members in a row does not matter, but the order of array items
        // does.
        QCOMPARE(QJsonDocument(result).toJson(QJsonDocument::Compact),
            QJsonDocument(object(merged)).toJson(QJsonDocument::Compact));
    }

    /* two copies on one file: each write takes what the other wrote, and a refresh does without writing */
    void twoCopiesKeepEachOthersChanges()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"options.json"_s);
        // Both copies start from the missing file, so each has an empty base for its first change.
        UserOptions first(path);
        UserOptions second(path);
        int changes = 0;
        second.setChangedHandler([&changes] { ++changes; });
        first.setValue(u"words", QJsonObject {{u"bans"_s, QJsonArray {u"ERNE"_s}}});
        // This write first takes in the words that the other copy saved, then adds its own option,
        // so file and memory agree afterwards.
        second.setMoveOnAfterLetter(true);
        QCOMPARE(fileObject(path), object(R"({"moveOnAfterLetter": true, "words": {"bans": ["ERNE"]}})"));
        QCOMPARE(second.values(), fileObject(path));
        // The handler ran once in all, although this copy gained the other's words and its own
        // option in the same step.
        QCOMPARE(changes, 1);

        // A copy does not learn of another's write by itself; it must write or refresh first.
        QVERIFY(!first.moveOnAfterLetter());
        first.refresh();
        QCOMPARE(first.values(), fileObject(path));
        // After the refresh ERNE belongs to this copy's base, so the empty list counts as a
        // removal and not as a list that never had items.
        first.setValue(u"words", QJsonObject {{u"bans"_s, QJsonArray()}});
        // The second copy still holds ERNE here, but has changed only the folder since it last
        // read. Its write must not bring the removed ban back.
        second.setLastFolder(u"/home/ann"_s);
        QCOMPARE(fileObject(path),
            object(R"({"lastFolder": "/home/ann", "moveOnAfterLetter": true, "words": {"bans": []}})"));
        QCOMPARE(entries(dir.path()), QStringList {u"options.json"_s});
    }

    /* two processes that add items to one list at the same time: none is lost */
    void twoProcessesAddToOneList()
    {
        // The variable is set only in the child, which plays the second writer and returns.
        // Without this branch the child would start a child of its own.
        if (qEnvironmentVariableIsSet(WriterVariable)) {
            UserOptions options(qEnvironmentVariable(WriterVariable));
            addItems(options, u"child "_s);
            return;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(u"options.json"_s);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(WriterVariable), path);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Naming the test makes the child run this one slot and not the whole program.
        child.start(QCoreApplication::applicationFilePath(), {u"twoProcessesAddToOneList"_s});
        // The parent adds its items only once the child is running, so that the two can write at
        // the same time.
        QVERIFY(child.waitForStarted());
        UserOptions options(path);
        addItems(options, u"parent "_s);
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        // The exit code alone does not show that the slot ran, so its PASS line is looked for too.
        // The merged channels put whatever the child printed into the failure message.
        QVERIFY2(child.exitCode() == 0 && output.contains("PASS   : TestUserOptions::twoProcessesAddToOneList()"),
            output.constData());

        const QJsonArray items = fileObject(path).value(u"items").toArray();
        // With 60 items each the list must hold exactly 120. The size rules out doubled items, and
        // the loop below finds any that was lost.
        QCOMPARE(items.size(), 2 * ItemsEach);
        for (int i = 0; i < ItemsEach; ++i) {
            for (const QString& prefix : {u"parent "_s, u"child "_s})
                QVERIFY2(items.contains(prefix + QString::number(i)), qPrintable(prefix + QString::number(i)));
        }
        QCOMPARE(entries(dir.path()), QStringList {u"options.json"_s});
    }

    /* options kept elsewhere through a link (a dotfile folder): written through a link of the user's to their own
       file; refused with a notice when the file belongs to another user (nobody, given it by root) */
    void linkedOptionsFile_data()
    {
        QTest::addColumn<bool>("foreign");
        QTest::newRow("the user's own file") << false;
        QTest::newRow("another user's file") << true;
    }
    void linkedOptionsFile()
    {
        QFETCH(bool, foreign);
        // Only root may give a file away, so for other users the foreign row is skipped and the
        // own file is still tested.
        if (foreign && ::geteuid() != 0)
            QSKIP("needs root to give a file to another user");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"dotfiles"_s));
        const QString target = dir.filePath(u"dotfiles/options.json"_s);
        writeBytes(target, R"({"lastFolder": "/home/ann"})");
        // open to all, so that only the rule refuses the write
        QVERIFY(QFile::setPermissions(target,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                | QFile::WriteOther));
        if (foreign)
            QCOMPARE(::chown(QFile::encodeName(target).constData(), testing::NobodyId, testing::NobodyId), 0);
        const QString path = dir.filePath(u"options.json"_s);
        // The link is relative and is resolved from the folder it stands in; the notice further
        // down must still name the target by its full path.
        QVERIFY(QFile::link(u"dotfiles/options.json"_s, path));

        UserOptions options(path);
        // A foreign target is read like any other; only writing to it is refused.
        QCOMPARE(options.lastFolder(), u"/home/ann"_s);
        options.setMoveOnAfterLetter(true);
        QVERIFY(options.moveOnAfterLetter());
        // A save that put a new file in place of the path would turn the link into a regular file
        // and leave the target in the dotfiles folder out of date.
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(entries(dir.path()), (QStringList {u"dotfiles"_s, u"options.json"_s}));
        if (!foreign) {
            QCOMPARE(fileObject(target), object(R"({"lastFolder": "/home/ann", "moveOnAfterLetter": true})"));
            QCOMPARE(options.takeNotice(), QString());
            return;
        }
        // The refused write must leave the other user's file byte for byte as it was, though its
        // permissions would allow the change.
        QCOMPARE(readBytes(target), QByteArray(R"({"lastFolder": "/home/ann"})"));
        QCOMPARE(options.takeNotice(),
            u"Velmora did not save your options in %1: it is a link to %2, which belongs to another user. Velmora "
            u"writes through a link only when the link and the file it leads to are yours. Your choices hold until "
            u"Velmora ends."_s.arg(path, dir.filePath(u"dotfiles/options.json"_s)));
        // told once
        options.setLastFolder(u"/tmp"_s);
        // This change is refused as well, but the notice was already given, so no second one is
        // raised.
        QCOMPARE(options.takeNotice(), QString());
    }

    // Asks only for the path and writes nothing there. The variable stays set for the rest of the
    // process; the other tests are not touched by it, as they give UserOptions a path outright.
    void theUsersConfigurationFolder()
    {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        QCOMPARE(UserOptions::userFile(), dir.filePath(u"velmora/options.json"_s));
    }
};

// Makes a QCoreApplication without a display, which the test of two processes needs to find the
// path of its own program.
QTEST_GUILESS_MAIN(TestUserOptions)
#include "test_useroptions.moc"
