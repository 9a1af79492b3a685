#include "core/formats/ipuz/IpuzExtensions.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "support/JsonTree.h"
#include "support/SchoolPuzzle.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
const QString Origin = u"Velmora test"_s;
const QString Key = u"http://velmora.invalid/ipuz/solving"_s;

QJsonObject fileOf(const Puzzle& puzzle)
{
    return QJsonDocument::fromJson(ipuzBytes(puzzle, Origin)).object();
}
} // namespace

Q_DECLARE_METATYPE(velmora::SolverHelps)

/* What a teacher lets the single page's solvers do, in the puzzle's .ipuz file: under Velmora's extension, each help
   turned off as false, nothing when all are allowed; back again on Open, and kept by a Save over the file. */
class TestIpuzSolving : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedAndReadBack_data()
    {
        QTest::addColumn<SolverHelps>("helps");
        QTest::addColumn<QJsonObject>("extension"); // {} when the file holds none
        QTest::newRow("all allowed") << SolverHelps() << QJsonObject();
        QTest::newRow("no check") << SolverHelps {.check = false} << QJsonObject {{u"check"_s, false}};
        QTest::newRow("no cheat, no timer")
            << SolverHelps {.cheat = false, .timer = false} << QJsonObject {{u"cheat"_s, false}, {u"timer"_s, false}};
        QTest::newRow("none at all") << SolverHelps {false, false, false, false, false}
                                     << QJsonObject {{u"check"_s, false}, {u"reveal"_s, false}, {u"autocheck"_s, false},
                                            {u"cheat"_s, false}, {u"timer"_s, false}};
    }
    void savedAndReadBack()
    {
        QFETCH(SolverHelps, helps);
        QFETCH(QJsonObject, extension);
        Puzzle puzzle = testing::schoolPuzzle();
        puzzle.properties.helps = helps;
        const QByteArray bytes = ipuzBytes(puzzle, Origin);
        const QJsonObject file = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(file.contains(Key), !extension.isEmpty());
        QCOMPARE(file.value(Key).toObject(), extension);

        PuzzleRead read = readIpuz(bytes, u"puzzle.ipuz"_s);
        QCOMPARE(read.puzzle.properties.helps, helps);
        QCOMPARE(read.puzzle.properties.messages, puzzle.properties.messages);
        QCOMPARE(ipuzBytes(read.puzzle, Origin), bytes); // a Save of the opened file changes nothing
    }

    // A Save over an opened file keeps what the extension holds besides the helps; turning the helps back on takes
    // away only their members.
    void keptOverTheOpenedFile()
    {
        QJsonObject file = fileOf(testing::schoolPuzzle());
        file.insert(Key, QJsonObject {{u"reveal"_s, false}, {u"hint"_s, u"a later Velmora's"_s}});
        PuzzleRead read = readIpuz(QJsonDocument(file).toJson(), u"puzzle.ipuz"_s);
        QCOMPARE(read.puzzle.properties.helps, (SolverHelps {.reveal = false}));
        QCOMPARE(fileOf(read.puzzle).value(Key).toObject(),
            (QJsonObject {{u"reveal"_s, false}, {u"hint"_s, u"a later Velmora's"_s}}));

        read.puzzle.properties.helps = {.timer = false};
        QCOMPARE(fileOf(read.puzzle).value(Key).toObject(),
            (QJsonObject {{u"timer"_s, false}, {u"hint"_s, u"a later Velmora's"_s}}));
        read.puzzle.original.remove(Key);
        read.puzzle.properties.helps = {};
        QVERIFY(!fileOf(read.puzzle).contains(Key));
    }

    // Only false turns a help off: a file that holds the extension in another form lets the solvers do everything
    // it does not plainly forbid, and keeps the extension as it is.
    void otherFormsRead_data()
    {
        QTest::addColumn<QJsonValue>("extension");
        QTest::addColumn<SolverHelps>("helps");
        QTest::newRow("not an object") << QJsonValue(false) << SolverHelps();
        QTest::newRow("true, strings, numbers, null") << QJsonValue(QJsonObject {
            {u"check"_s, true}, {u"reveal"_s, u"false"_s}, {u"autocheck"_s, 0}, {u"cheat"_s, QJsonValue::Null}})
                                                      << SolverHelps();
        QTest::newRow("other names kept out")
            << QJsonValue(QJsonObject {{u"Timer"_s, false}, {u"cheats"_s, false}, {u"timer"_s, false}})
            << SolverHelps {.timer = false};
    }
    void otherFormsRead()
    {
        QFETCH(QJsonValue, extension);
        QFETCH(SolverHelps, helps);
        QJsonObject file = fileOf(testing::schoolPuzzle());
        file.insert(Key, extension);
        const PuzzleRead read = readIpuz(QJsonDocument(file).toJson(), u"puzzle.ipuz"_s);
        QCOMPARE(read.puzzle.properties.helps, helps);
        QCOMPARE(helpsOfFile(testing::jsonValueOf(file).toObject()), helps);
        // a Save that leaves the helps as they are keeps the extension as it is
        QCOMPARE(fileOf(read.puzzle).value(Key), extension);
    }
};

QTEST_GUILESS_MAIN(TestIpuzSolving)
#include "test_ipuzsolving.moc"
