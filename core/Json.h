#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// JSON that keeps what a file wrote: each number's text as written (an integer of any length, 1e5, -0, 1.50), each
// key's characters (a leading U+FEFF too), the members of an object in the file's order, a key written twice. The
// .ipuz reader and writer use it, so that Save writes back what it does not change as the file had it, and Velmora's
// own files in the form QJsonDocument gives them.
namespace velmora {

class JsonValue;
struct JsonMember;

/* Values in order that copies share until one of them changes: what JsonArray and JsonObject hold. */
template <typename T> class SharedValues {
public:
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    const T* begin() const;
    const T* end() const;

    /* the same values in the same order */
    bool operator==(const SharedValues& other) const;

protected:
    std::vector<T>& own(); // the values, copied first while another copy shares them
    void take(std::vector<T> values);

private:
    std::shared_ptr<std::vector<T>> m_values;
};

/* A JSON array. */
class JsonArray : public SharedValues<JsonValue> {
public:
    JsonArray() = default;
    JsonArray(std::initializer_list<JsonValue> values);

    /* the value at index; undefined outside the array */
    JsonValue at(qsizetype index) const;
    JsonValue first() const;
    /* an undefined value goes in as null */
    void append(const JsonValue& value);
    void insert(qsizetype index, const JsonValue& value);
    void replace(qsizetype index, const JsonValue& value);

    bool operator==(const JsonArray&) const = default;
};

/* A JSON object: its members in order. A key may stand twice, as in some files: the last member of a key is the
   one that counts (as for JSON.parse in a browser, and QJsonDocument), and the earlier ones are kept as they are.
   size() counts a key written twice twice. */
class JsonObject : public SharedValues<JsonMember> {
public:
    JsonObject() = default;
    /* the members inserted in turn, as insert does: an object Velmora builds has its keys in order */
    JsonObject(std::initializer_list<std::pair<QString, JsonValue>> members);
    /* the members as they are, in their order, a key that stands twice too (as a file has them) */
    static JsonObject fromMembers(std::vector<JsonMember> members);

    bool contains(QStringView key) const;
    /* the value of key's last member; undefined when there is none */
    JsonValue value(QStringView key) const;
    /* each key once, in the order of the members that count (each key's last) */
    QStringList keys() const;
    /* sets the value of key's last member. A new key goes where it sorts while the keys are in order (as in an
       object Velmora built, and in QJsonObject), else after the last member. An undefined value removes key. */
    void insert(const QString& key, const JsonValue& value);
    /* removes every member of key */
    void remove(QStringView key);

    bool operator==(const JsonObject&) const = default;
};

/* A JSON value, or undefined (what a missing key or index gives). */
class JsonValue {
public:
    enum class Type { Undefined, Null, Bool, Number, String, Array, Object };

    // values convert as they do to QJsonValue
    JsonValue() = default;
    JsonValue(std::nullptr_t)
        : m_value(nullptr)
    {
    }
    JsonValue(bool value)
        : m_value(value)
    {
    }
    /* a whole number, in digits */
    JsonValue(int number);
    JsonValue(const QString& text)
        : m_value(text)
    {
    }
    JsonValue(const JsonArray& array)
        : m_value(array)
    {
    }
    JsonValue(const JsonObject& object)
        : m_value(object)
    {
    }
    JsonValue(const char*) = delete; // would be a bool
    JsonValue(double) = delete; // Velmora writes whole numbers only
    /* a number as its text gives it: the text of a JSON number */
    static JsonValue number(const QString& text);

    Type type() const { return static_cast<Type>(m_value.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool toBool(bool fallback = false) const;
    /* a number's value (an infinity for one too large for a double, 0 for one too small); fallback for another
       type */
    double toDouble(double fallback = 0) const;
    /* a number's value when it is a whole number an int holds, as QJsonValue::toInt gives it; else fallback */
    int toInt(int fallback = 0) const;
    /* a string's characters; "" for another type */
    QString toString() const;
    /* a number's text as written; "" for another type */
    QString numberText() const;
    JsonArray toArray() const;
    JsonObject toObject() const;

    /* the same type and the same characters: numbers compare by their text ("1.0" is not "1") */
    bool operator==(const JsonValue& other) const = default;

private:
    struct Number {
        QString text;
        bool operator==(const Number&) const = default;
    };
    // in the order of Type
    std::variant<std::monostate, std::nullptr_t, bool, Number, QString, JsonArray, JsonObject> m_value;
};

struct JsonMember {
    QString key;
    JsonValue value;

    bool operator==(const JsonMember&) const = default;
};

// defined in Json.cpp for these two
extern template class SharedValues<JsonValue>;
extern template class SharedValues<JsonMember>;

/* the JSON value of text (UTF-8), nothing when text is not one. It reads what QJsonDocument::fromJson reads (RFC
   8259, and also control characters inside strings, an escaped character of no escape as itself, numbers such as
   .5 or 5.) and more: numbers beyond a double's range, whose text is kept. Arrays and objects nest 1024 deep at
   most, as in QJsonDocument. */
std::optional<JsonValue> parseJson(QByteArrayView text);

/* How JSON text is laid out. */
enum class JsonLayout {
    Indented, // as QJsonDocument::toJson(Indented): four spaces a level, ": " after a key, a line break at the end
    Compact, // as QJsonDocument::toJson(Compact): no space, no line break
};

/* value as JSON text, byte for byte as QJsonDocument::toJson writes a document of the same tree, but that numbers
   keep their text and objects their order */
QByteArray toJson(const JsonValue& value, JsonLayout layout = JsonLayout::Indented);

/* how strings are written: as toJson writes them, or also safe to stand in a script element, with every <, > and &
   as \u003c, \u003e, \u0026 and U+2028, U+2029 as \u2028, \u2029 */
enum class JsonText { Plain, ScriptSafe };

/* appends text as a quoted JSON string: " and \ escaped, the controls as \b \f \n \r \t or \u00xx, a surrogate
   without its pair as \uxxxx (lower-case hex digits), every other character as UTF-8 */
void appendJsonString(QByteArray& out, QStringView text, JsonText form);

} // namespace velmora
