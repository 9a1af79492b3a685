// The JSON that Velmora's puzzle files are read and written with: it keeps what a file wrote, reads what
// QJsonDocument reads, and writes Velmora's own trees byte for byte as QJsonDocument does.
#include "core/Json.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace velmora;
using namespace Qt::StringLiterals;

using Edit = std::function<void(JsonObject&)>;
// QTest keeps table cells as QVariant, so the function type has to be declared as a metatype
// before objectMembers_data can use it as a column. The macro must stand outside every namespace.
Q_DECLARE_METATYPE(Edit)

namespace {
/* text read and written again without a space */
QByteArray compact(const QByteArray& text)
{
    // A refused text gives a marker in place of JSON, so the caller's comparison fails with a
    // readable difference and an empty optional is not dereferenced.
    const std::optional<JsonValue> value = parseJson(text);
    return value ? toJson(*value, JsonLayout::Compact) : QByteArray("(not JSON)");
}

// Judges by the parse error alone and drops the document: it tells whether Qt accepts the text,
// not what Qt makes of it.
bool qtReads(const QByteArray& text)
{
    QJsonParseError error {};
    QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError;
}

/* n arrays, one inside the other */
QByteArray nested(int n)
{
    // nested(2) is [[]], with the innermost array empty.
    return QByteArray(n, '[') + QByteArray(n, ']');
}
} // namespace

class TestJson : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsWhatTheFileWrote_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("qtReadsIt");
        // The first number has more digits than a double can hold, and 1E+5 keeps its capital and
        // its plus sign: only the space between values may go.
        QTest::newRow("numbers as written")
            << QByteArray("[123456789012345678901234567890, 1e5, -0, 1.50, 1E+5, -2e-3]")
            << QByteArray("[123456789012345678901234567890,1e5,-0,1.50,1E+5,-2e-3]") << true;
        QTest::newRow("numbers as QJsonDocument reads them too")
            << QByteArray("[.5, 5., -.5]") << QByteArray("[.5,5.,-.5]") << true;
        // The one row where the two readers part: parseJson keeps the text of each number, while
        // QJsonDocument reports an error, hence the false.
        QTest::newRow("numbers beyond a double")
            << QByteArray("[1e400, -1e400, 1e-400]") << QByteArray("[1e400,-1e400,1e-400]") << false;
        QTest::newRow("keys in the file's order")
            << QByteArray("{\"width\": 3, \"height\": 2, \"clue\": {\"text\": \"Rich\", \"format\": \"html\"}}")
            << QByteArray("{\"width\":3,\"height\":2,\"clue\":{\"text\":\"Rich\",\"format\":\"html\"}}") << true;
        QTest::newRow("a key written twice")
            << QByteArray("{\"a\": 1, \"b\": 2, \"a\": 3}") << QByteArray("{\"a\":1,\"b\":2,\"a\":3}") << true;
        QTest::newRow("U+FEFF at the start of a key, as UTF-8 and escaped")
            << QByteArray("{\"\xEF\xBB\xBFvalue\": \"Q\", \"\\ufeffwidth\": 3}")
            << QByteArray("{\"\xEF\xBB\xBFvalue\":\"Q\",\"\xEF\xBB\xBFwidth\":3}") << true;
        QTest::newRow("escapes") << QByteArray(
            "[\"\\/\", \"\\u00e9\\u00E9\", \"\\ud83d\\ude00\", \"\\ud800\", \"\\\"\\\\\\b\\f\\n\\r\\t\"]")
                                 << QByteArray("[\"/\",\"\xC3\xA9\xC3\xA9\",\"\xF0\x9F\x98\x80\",\"\\ud800\","
                                               "\"\\\"\\\\\\b\\f\\n\\r\\t\"]")
                                 << true;
        QTest::newRow("an escape of no escape, as itself")
            << QByteArray("[\"\\'\", \"\\q\"]") << QByteArray("[\"'\",\"q\"]") << true;
        QTest::newRow("control characters inside a string")
            << QByteArray("[\"a\tb\nc\x01\"]") << QByteArray("[\"a\\tb\\nc\\u0001\"]") << true;
        QTest::newRow("literals and white space") << QByteArray(" \r\n\t{ \"a\" : [ true , false , null ] }\n ")
                                                  << QByteArray("{\"a\":[true,false,null]}") << true;
        // The deepest nesting both readers accept; one level more is a row of refused_data.
        QTest::newRow("1024 deep") << nested(1024) << nested(1024) << true;
    }

    /* read and written again, every number, key and order is as the text had it */
    void keepsWhatTheFileWrote()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, written);
        QFETCH(bool, qtReadsIt);
        QCOMPARE(compact(text), written);
        // The output must itself be valid input and come out unchanged the second time.
        QCOMPARE(compact(written), written);
        QCOMPARE(qtReads(text), qtReadsIt);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Each text names its own row, so a failure shows the input. Some begin as valid JSON and
        // then go on, such as [1] x: the reader has to check up to the end of the text, not just
        // to the end of the first value.
        for (const char* text : {"", "{", "[1,]", "{\"a\": 1,}", "{\"a\" 1}", "{'a': 1}", "{\"a\": 01}", "[-]", "[1e]",
                 "[1.e]", "[.]", "[+1]", "[NaN]", "[Infinity]", "[nul]", "[True]", "[\"open]", "{} {}", "[1] x",
                 "{1: 2}", "[\"\\u12G4\"]", "[\"\\u12\"]"})
            QTest::newRow(text) << QByteArray(text);
        // A backslash before an ASCII letter such as q is merely dropped, but before the bytes C3
        // A9 it makes the text invalid.
        QTest::newRow("an escaped letter that is not ASCII") << QByteArray("[\"\\\xC3\xA9\"]");
        // C0 80 spells U+0000 in two bytes where one is enough.
        QTest::newRow("an overlong UTF-8 form") << QByteArray("[\"\xC0\x80\"]");
        QTest::newRow("a surrogate in UTF-8") << QByteArray("[\"\xED\xA0\x80\"]");
        // F4 90 80 80 would decode to U+110000, one past the last code point.
        QTest::newRow("past U+10FFFF") << QByteArray("[\"\xF4\x90\x80\x80\"]");
        // E2 announces three bytes, but the closing quote comes after two.
        QTest::newRow("a sequence cut short") << QByteArray("[\"\xE2\x82\"]");
        QTest::newRow("a lone continuation byte") << QByteArray("[\"\x80\"]");
        // E9 is a whole letter in Windows-1252; in UTF-8 it opens a three-byte sequence, which the
        // quote breaks.
        QTest::newRow("Windows-1252") << QByteArray("[\"caf\xE9\"]");
        QTest::newRow("1025 deep") << nested(1025);
    }

    /* what is no JSON is refused, as QJsonDocument refuses it */
    void refused()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!parseJson(text));
        QVERIFY(!qtReads(text));
    }

    void sameBytesAsQJsonDocument_data()
    {
        // Keys in these rows must be sorted: QJsonDocument orders them as it reads, while
        // JsonObject keeps the order of the text, so an unsorted row would fail even with a
        // correct writer.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("an empty object") << QByteArray("{}");
        QTest::newRow("empty lists and objects inside")
            << QByteArray("{\"a\": [], \"b\": {}, \"c\": [[], {}, [1, [2, {}]]], \"d\": {\"e\": []}}");
        QTest::newRow("a puzzle's parts") << QByteArray(
            "{\"clues\": {\"Across\": [[1, \"Pet\"]]}, \"dimensions\": {\"height\": 3, \"width\": 3}, \"empty\": 0,"
            " \"puzzle\": [[1, \"#\", null], [{\"cell\": 2, \"style\": {\"highlight\": true}}, 0, -7]]}");
        QTest::newRow("strings of every kind")
            << QByteArray("{\"a\": \"\\\" \\\\ / \\b \\f \\n \\r \\t \\u0001 \\u001f \\u007f\", \"b\": \"\\u00e9 "
                          "\\u20ac \\u2028 \\ud83d\\ude00 \\udc00 \\ud800x\"}");
        // Sorted by UTF-16 code unit: the empty key, then 000A, 00E9 and FEFF.
        QTest::newRow("keys of every kind") << QByteArray("{\"\": 1, \"\\n\": 2, \"\\u00e9\": 3, \"\\ufeffa\": 4}");
    }

    /* a tree Velmora writes (keys in order, whole numbers) is written as QJsonDocument writes it, in both layouts */
    void sameBytesAsQJsonDocument()
    {
        QFETCH(QByteArray, text);
        // A text that does not parse becomes an undefined value, so the check for an object fails
        // cleanly.
        const JsonValue value = parseJson(text).value_or(JsonValue());
        const QJsonDocument document = QJsonDocument::fromJson(text);
        QVERIFY(value.isObject() && document.isObject());
        QCOMPARE(toJson(value), document.toJson(QJsonDocument::Indented));
        QCOMPARE(toJson(value, JsonLayout::Compact), document.toJson(QJsonDocument::Compact));
    }

    void objectMembers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArray>("after");
        // b goes between a and c because the keys present are already sorted; the next row makes
        // the same call on unsorted keys and gets b at the end.
        QTest::newRow("a new key where it sorts in an object in order")
            << QByteArray("{\"a\": 1, \"c\": 3}") << Edit([](JsonObject& o) { o.insert(u"b"_s, 2); })
            << QByteArray("{\"a\":1,\"b\":2,\"c\":3}");
        QTest::newRow("a new key last in an object out of order")
            << QByteArray("{\"c\": 3, \"a\": 1}") << Edit([](JsonObject& o) { o.insert(u"b"_s, 2); })
            << QByteArray("{\"c\":3,\"a\":1,\"b\":2}");
        QTest::newRow("a value set where its key stands")
            << QByteArray("{\"c\": 3, \"a\": 1}") << Edit([](JsonObject& o) { o.insert(u"c"_s, u"x"_s); })
            << QByteArray("{\"c\":\"x\",\"a\":1}");
        // The first a keeps its 1: insert changes the member that counts when the key is read.
        QTest::newRow("a key written twice: its last member set")
            << QByteArray("{\"a\": 1, \"b\": 2, \"a\": 3}") << Edit([](JsonObject& o) { o.insert(u"a"_s, 4); })
            << QByteArray("{\"a\":1,\"b\":2,\"a\":4}");
        QTest::newRow("a key written twice: both removed")
            << QByteArray("{\"a\": 1, \"b\": 2, \"a\": 3}") << Edit([](JsonObject& o) { o.remove(u"a"_s); })
            << QByteArray("{\"b\":2}");
        // A default JsonValue is undefined, and inserting it takes the member out instead of
        // storing it.
        QTest::newRow("undefined removes")
            << QByteArray("{\"a\": 1, \"b\": 2}") << Edit([](JsonObject& o) { o.insert(u"a"_s, JsonValue()); })
            << QByteArray("{\"b\":2}");
        QTest::newRow("an object built as QJsonObject orders it") << QByteArray("{}") << Edit([](JsonObject& o) {
            o = JsonObject {{u"width"_s, 3}, {u"height"_s, 2}, {u"kind"_s, JsonArray {u"x"_s, nullptr, true}}};
        }) << QByteArray("{\"height\":2,\"kind\":[\"x\",null,true],\"width\":3}");
    }

    /* how an object's members change: a copy that shared them stays as it was */
    void objectMembers()
    {
        QFETCH(QByteArray, text);
        QFETCH(Edit, edit);
        QFETCH(QByteArray, after);
        // The parse result is used unchecked, so each row's text must be a valid object.
        const JsonObject before = parseJson(text)->toObject();
        JsonObject object = before;
        edit(object);
        QCOMPARE(toJson(object, JsonLayout::Compact), after);
        QCOMPARE(toJson(before, JsonLayout::Compact), compact(text));
    }

    /* a key written twice counts by its last member, as in a browser */
    void lastMemberCounts()
    {
        const JsonObject object = parseJson("{\"a\": 1, \"b\": 2, \"a\": {\"c\": 3}}")->toObject();
        QCOMPARE(object.value(u"a"_s).toObject().value(u"c"_s).toInt(), 3);
        // The repeated key is listed once, at the place of its last member, so b comes before a;
        // size() still counts all three members.
        QCOMPARE(object.keys(), (QStringList {u"b"_s, u"a"_s}));
        QCOMPARE(object.size(), 3);
        QVERIFY(object.value(u"z"_s).isUndefined());
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("value");
        // -1 is the fallback, expected where the number has a fraction or does not fit an int, as
        // 2147483648 fails to by one.
        QTest::addColumn<int>("whole"); // toInt(-1)
        QTest::newRow("12") << QByteArray("12") << 12.0 << 12;
        QTest::newRow("1e1") << QByteArray("1e1") << 10.0 << 10;
        QTest::newRow("12.0") << QByteArray("12.0") << 12.0 << 12;
        QTest::newRow("-0") << QByteArray("-0") << 0.0 << 0;
        QTest::newRow("12.5") << QByteArray("12.5") << 12.5 << -1;
        QTest::newRow("2147483648") << QByteArray("2147483648") << 2147483648.0 << -1;
        QTest::newRow("1e400") << QByteArray("1e400") << qInf() << -1;
        QTest::newRow("-1e400") << QByteArray("-1e400") << -qInf() << -1;
        // Too small for a double reads as zero, and zero is a whole number, so toInt gives 0 and
        // not the fallback.
        QTest::newRow("1e-400") << QByteArray("1e-400") << 0.0 << 0;
    }

    /* a number's value, as QJsonValue gives it */
    void numbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, value);
        QFETCH(int, whole);
        const JsonValue number = parseJson("[" + text + "]")->toArray().at(0);
        QCOMPARE(number.numberText(), QString::fromLatin1(text));
        QCOMPARE(number.toDouble(), value);
        QCOMPARE(number.toInt(-1), whole);
    }
};

QTEST_GUILESS_MAIN(TestJson)
#include "test_json.moc"
