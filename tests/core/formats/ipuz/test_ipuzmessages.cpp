#include "core/formats/ipuz/IpuzExtensions.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "support/SchoolPuzzle.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
const QString Origin = u"Velmora test"_s;
const QString Key = u"http://velmora.invalid/ipuz/messages"_s;

QJsonObject fileOf(const Puzzle& puzzle)
{
    return QJsonDocument::fromJson(ipuzBytes(puzzle, Origin)).object();
}
} // namespace

Q_DECLARE_METATYPE(velmora::Messages)

/* A puzzle's own messages in its .ipuz file: under Velmora's extension, only those set, and back again on Open. */
class TestIpuzMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedAndReadBack_data()
    {
        QTest::addColumn<Messages>("messages");
        QTest::addColumn<QJsonObject>("extension"); // {} when the file holds none
        QTest::newRow("none") << Messages() << QJsonObject();
        QTest::newRow("blank ones are none") << Messages {u" "_s, u"\r\n"_s, QString()} << QJsonObject();
        QTest::newRow("all three, as typed")
            << Messages {u"Hi <b>all</b> & \"you\""_s, u"Wrong\r\nagain"_s, u"\u00c9t\u00e9 \U0001F31E"_s}
            << QJsonObject {{u"intro"_s, u"Hi <b>all</b> & \"you\""_s}, {u"incorrect"_s, u"Wrong\r\nagain"_s},
                   {u"correct"_s, u"\u00c9t\u00e9 \U0001F31E"_s}};
        QTest::newRow("the correct one alone")
            << Messages {QString(), QString(), u"Yes!"_s} << QJsonObject {{u"correct"_s, u"Yes!"_s}};
    }
    void savedAndReadBack()
    {
        QFETCH(Messages, messages);
        QFETCH(QJsonObject, extension);
        Puzzle puzzle = testing::schoolPuzzle();
        puzzle.properties.messages = messages;
        const QJsonObject file = fileOf(puzzle);
        QCOMPARE(file.contains(Key), !extension.isEmpty());
        QCOMPARE(file.value(Key).toObject(), extension);

        const PuzzleRead read = readIpuz(ipuzBytes(puzzle, Origin), u"puzzle.ipuz"_s);
        const Messages kept {extension.value(u"intro"_s).toString(), extension.value(u"incorrect"_s).toString(),
            extension.value(u"correct"_s).toString()};
        QCOMPARE(read.puzzle.properties.messages, kept);
        QCOMPARE(read.puzzle.properties.notes, puzzle.properties.notes);
    }

    // Another tool's file, or one that holds the extension in a form Velmora did not write, opens without messages
    // of its own where they are not strings; Save keeps the extension as it is until the author changes a message.
    void otherFormsRead_data()
    {
        QTest::addColumn<QJsonValue>("extension");
        QTest::addColumn<Messages>("messages");
        QTest::newRow("not an object") << QJsonValue(u"Hello"_s) << Messages();
        QTest::newRow("numbers and nulls")
            << QJsonValue(QJsonObject {{u"intro"_s, 3}, {u"incorrect"_s, QJsonValue::Null}, {u"correct"_s, u"Ok"_s}})
            << Messages {QString(), QString(), u"Ok"_s};
        QTest::newRow("other keys kept out")
            << QJsonValue(QJsonObject {{u"Intro"_s, u"capital"_s}, {u"welcome"_s, u"other"_s}}) << Messages();
    }
    void otherFormsRead()
    {
        QFETCH(QJsonValue, extension);
        QFETCH(Messages, messages);
        QJsonObject file = fileOf(testing::schoolPuzzle());
        file.insert(Key, extension);
        const PuzzleRead read = readIpuz(QJsonDocument(file).toJson(), u"puzzle.ipuz"_s);
        QCOMPARE(read.puzzle.properties.messages, messages);
        QCOMPARE(messagesOfFile(parseJson(QJsonDocument(file).toJson())->toObject()), messages);
        QCOMPARE(QJsonDocument::fromJson(ipuzBytes(read.puzzle, Origin)).object().value(Key), extension);
        Puzzle changed = read.puzzle;
        changed.properties.messages.Intro = u"Hello"_s;
        QJsonObject own {{u"intro"_s, u"Hello"_s}}; // the messages in Velmora's form, the others gone
        if (!messages.Correct.isEmpty())
            own.insert(u"correct"_s, messages.Correct);
        QCOMPARE(QJsonDocument::fromJson(ipuzBytes(changed, Origin)).object().value(Key).toObject(), own);
    }

    // The puzzle's messages stand in for the main window's one by one.
    void ownMessagesOverTheWindows()
    {
        const Messages window {u"Window intro"_s, u"Window wrong"_s, u"Window right"_s};
        QCOMPARE((Messages {u"Own intro"_s, u"  "_s, QString()}.orElse(window)),
            (Messages {u"Own intro"_s, u"Window wrong"_s, u"Window right"_s}));
        QCOMPARE(Messages().orElse(window), window);
    }
};

QTEST_GUILESS_MAIN(TestIpuzMessages)
#include "test_ipuzmessages.moc"
