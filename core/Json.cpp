#include "core/Json.h"

#include <QLatin1StringView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

// ---- arrays and objects

template <typename T> qsizetype SharedValues<T>::size() const
{
    return m_values ? static_cast<qsizetype>(m_values->size()) : 0;
}

template <typename T> const T* SharedValues<T>::begin() const
{
    // Null here and in end() makes an empty range, so loops over a container without a vector need
    // no test of their own.
    return m_values ? m_values->data() : nullptr;
}

template <typename T> const T* SharedValues<T>::end() const
{
    return m_values ? m_values->data() + m_values->size() : nullptr;
}

template <typename T> bool SharedValues<T>::operator==(const SharedValues& other) const
{
    // The same vector, or none on both sides, needs no look at the elements. Otherwise they are
    // compared place by place, so the order of an object's members counts; an emptied vector
    // equals a missing one.
    return m_values == other.m_values || std::equal(begin(), end(), other.begin(), other.end());
}

// Every change must get its vector here: it is created when missing and copied when another holder
// shares it, so that the change does not show in the other. The call may put a new vector in
// place, so pointers taken from begin() before it must not be used for this container afterwards.
template <typename T> std::vector<T>& SharedValues<T>::own()
{
    if (!m_values)
        m_values = std::make_shared<std::vector<T>>();
    else if (m_values.use_count() > 1)
        m_values = std::make_shared<std::vector<T>>(*m_values);
    return *m_values;
}

template <typename T> void SharedValues<T>::take(std::vector<T> values)
{
    m_values = values.empty() ? nullptr : std::make_shared<std::vector<T>>(std::move(values));
}

// The bodies of the template's members stand in this file, so another element type would need its
// own line here to link.
template class SharedValues<JsonValue>;
template class SharedValues<JsonMember>;

JsonArray::JsonArray(std::initializer_list<JsonValue> values)
{
    for (const JsonValue& value : values)
        append(value);
}

JsonValue JsonArray::at(qsizetype index) const
{
    if (index < 0 || index >= size())
        return {};
    return begin()[index];
}

JsonValue JsonArray::first() const
{
    return at(0);
}

// An undefined value still takes a place in the array, as null, so the indexes of later values do
// not shift.
void JsonArray::append(const JsonValue& value)
{
    own().push_back(value.isUndefined() ? JsonValue(nullptr) : value);
}

void JsonArray::insert(qsizetype index, const JsonValue& value)
{
    std::vector<JsonValue>& values = own();
    // An index outside the array goes to the nearer end: with 4 values, -3 becomes 0 and 9 becomes
    // 4, which appends.
    const qsizetype at = std::clamp(index, qsizetype(0), static_cast<qsizetype>(values.size()));
    values.insert(values.begin() + at, value.isUndefined() ? JsonValue(nullptr) : value);
}

void JsonArray::replace(qsizetype index, const JsonValue& value)
{
    // The range is tested before own(), so a call that changes nothing does not copy a shared
    // vector.
    if (index >= 0 && index < size())
        own()[static_cast<std::size_t>(index)] = value.isUndefined() ? JsonValue(nullptr) : value;
}

// Goes through insert, so a key given twice keeps its last value, an undefined value removes its
// key, and the members end up sorted by key.
JsonObject::JsonObject(std::initializer_list<std::pair<QString, JsonValue>> members)
{
    for (const auto& [key, value] : members)
        insert(key, value);
}

// Keeps the order and repeated keys as given, unlike insert; the parser relies on this to preserve
// a file's members.
JsonObject JsonObject::fromMembers(std::vector<JsonMember> members)
{
    JsonObject object;
    object.take(std::move(members));
    return object;
}

bool JsonObject::contains(QStringView key) const
{
    return std::any_of(begin(), end(), [key](const JsonMember& member) { return member.key == key; });
}

JsonValue JsonObject::value(QStringView key) const
{
    // Searched from the back, so the last of several equal keys counts: {"a":1,"a":2} gives 2 for
    // a.
    for (const JsonMember* member = end(); member != begin();) {
        --member;
        if (member->key == key)
            return member->value;
    }
    return {};
}

QStringList JsonObject::keys() const
{
    QStringList keys;
    for (const JsonMember* member = begin(); member != end(); ++member) {
        // A key is listed only where no later member repeats it, so each appears once, at its last
        // place: a, b, a gives b, a.
        if (std::none_of(member + 1, end(), [member](const JsonMember& later) { return later.key == member->key; }))
            keys.append(member->key);
    }
    return keys;
}

void JsonObject::insert(const QString& key, const JsonValue& value)
{
    if (value.isUndefined()) {
        remove(key);
        return;
    }
    std::vector<JsonMember>& members = own();
    // Finds the same member that value() reads, the last with this key; changing an earlier one
    // would have no visible effect on lookups.
    const auto last = std::find_if(
        members.rbegin(), members.rend(), [&key](const JsonMember& member) { return member.key == key; });
    if (last != members.rend()) {
        last->value = value;
        return;
    }
    // A new key keeps sorted members sorted, but does not disturb another order, such as that of a
    // file: b added to a, c gives a, b, c, while added to c, a it gives c, a, b.
    const auto byKey = [](const JsonMember& a, const JsonMember& b) { return a.key < b.key; };
    const bool ordered = std::is_sorted(members.begin(), members.end(), byKey);
    const JsonMember member {key, value};
    members.insert(ordered ? std::upper_bound(members.begin(), members.end(), member, byKey) : members.end(), member);
}

void JsonObject::remove(QStringView key)
{
    // Removes every member with the key, or an earlier duplicate would come to light in value().
    // The test first spares a shared vector a needless copy.
    if (contains(key))
        std::erase_if(own(), [key](const JsonMember& member) { return member.key == key; });
}

// ---- values

JsonValue::JsonValue(int number)
    : m_value(Number {QString::number(number)})
{
}

// The text is not checked, and the writer puts it out unchanged, so the caller answers for its
// form.
JsonValue JsonValue::number(const QString& text)
{
    JsonValue value;
    value.m_value = Number {text};
    return value;
}

bool JsonValue::toBool(bool fallback) const
{
    return isBool() ? std::get<bool>(m_value) : fallback;
}

double JsonValue::toDouble(double fallback) const
{
    if (!isNumber())
        return fallback;
    const QString& text = std::get<Number>(m_value).text;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok)
        return number;
    // beyond a double's range: too large without a negative exponent, else too small
    const qsizetype exponent = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    // The sign just after the e decides: 1e-999 becomes 0 and 1e999 infinity. A long run of digits
    // without an exponent also counts as too large.
    const bool small = exponent >= 0 && text.mid(exponent + 1).startsWith(u'-');
    const double size = small ? 0.0 : std::numeric_limits<double>::infinity();
    return text.startsWith(u'-') ? -size : size;
}

int JsonValue::toInt(int fallback) const
{
    if (!isNumber())
        return fallback;
    const double number = toDouble();
    // The range is tested before the cast, which would be undefined outside int. So 3.0 gives 3
    // and 1e2 gives 100, but 2.5, 3000000000 and infinity give the fallback.
    const bool whole = std::floor(number) == number && number >= std::numeric_limits<int>::min()
        && number <= std::numeric_limits<int>::max();
    return whole ? static_cast<int>(number) : fallback;
}

QString JsonValue::toString() const
{
    return isString() ? std::get<QString>(m_value) : QString();
}

QString JsonValue::numberText() const
{
    return isNumber() ? std::get<Number>(m_value).text : QString();
}

JsonArray JsonValue::toArray() const
{
    return isArray() ? std::get<JsonArray>(m_value) : JsonArray();
}

JsonObject JsonValue::toObject() const
{
    return isObject() ? std::get<JsonObject>(m_value) : JsonObject();
}

// ---- reading

namespace {

// Bounds the recursion, and with it the stack a text can use. The outermost container has depth 1,
// so 1024 nested containers are read and a 1025th fails the whole text.
constexpr int MaximumDepth = 1024;

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

/* A reader of JSON text, one value from the start. */
class JsonParser {
public:
    // Keeps only pointers into text, so the bytes must outlive the parser. They need no closing
    // zero, since reads are checked against m_end.
    explicit JsonParser(QByteArrayView text)
        : m_at(text.data())
        , m_end(text.data() + text.size())
    {
    }

    /* the value that is the whole text, white space around it */
    std::optional<JsonValue> document()
    {
        skipSpace();
        std::optional<JsonValue> value = parseValue(0);
        skipSpace();
        // Anything left after the value fails the text, so "1 2" is refused.
        if (m_at != m_end)
            return std::nullopt;
        return value;
    }

private:
    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
    }

    /* takes ch after white space, if it stands there */
    bool take(char ch)
    {
        skipSpace();
        if (m_at == m_end || *m_at != ch)
            return false;
        ++m_at;
        return true;
    }

    // What follows the word is not looked at: in "truex" the x is left for the caller, which finds
    // no comma, bracket or end there.
    bool takeWord(QByteArrayView word)
    {
        if (m_end - m_at < word.size() || QByteArrayView(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    std::optional<JsonValue> parseValue(int depth)
    {
        skipSpace();
        if (m_at == m_end)
            return std::nullopt;
        switch (*m_at) {
        case '{':
            ++m_at;
            return parseObject(depth + 1);
        case '[':
            ++m_at;
            return parseArray(depth + 1);
        case '"': {
            ++m_at;
            std::optional<QString> text = parseString();
            return text ? std::optional<JsonValue>(*text) : std::nullopt;
        }
        case 't':
            return takeWord("true") ? std::optional<JsonValue>(true) : std::nullopt;
        case 'f':
            return takeWord("false") ? std::optional<JsonValue>(false) : std::nullopt;
        case 'n':
            return takeWord("null") ? std::optional<JsonValue>(nullptr) : std::nullopt;
        default:
            // Any other character is tried as a number; parseNumber refuses it when it finds no
            // digit.
            return parseNumber();
        }
    }

    std::optional<JsonValue> parseArray(int depth)
    {
        if (depth > MaximumDepth)
            return std::nullopt;
        JsonArray array;
        // The empty array has to be settled first, because the loop demands a value after the
        // bracket and after each comma. That is also why [1,] fails.
        if (take(']'))
            return array;
        do {
            std::optional<JsonValue> value = parseValue(depth);
            if (!value)
                return std::nullopt;
            array.append(*value);
        } while (take(','));
        if (!take(']'))
            return std::nullopt;
        return array;
    }

    std::optional<JsonValue> parseObject(int depth)
    {
        if (depth > MaximumDepth)
            return std::nullopt;
        // members in the file's order, a key that stands twice too: JsonObject::insert would merge them
        std::vector<JsonMember> members;
        if (!take('}')) {
            do {
                // Taking the quote here leaves m_at where parseString expects it, just past the
                // opening quote.
                if (!take('"'))
                    return std::nullopt;
                std::optional<QString> key = parseString();
                if (!key || !take(':'))
                    return std::nullopt;
                std::optional<JsonValue> value = parseValue(depth);
                if (!value)
                    return std::nullopt;
                members.push_back({std::move(*key), std::move(*value)});
            } while (take(','));
            if (!take('}'))
                return std::nullopt;
        }
        return JsonObject::fromMembers(std::move(members));
    }

    /* a string's characters up to its closing quote, m_at just past the opening one */
    std::optional<QString> parseString()
    {
        QString text;
        while (m_at != m_end) {
            // a run of ASCII characters as it is, control characters too (as QJsonDocument takes them)
            const char* run = m_at;
            while (m_at != m_end && static_cast<unsigned char>(*m_at) < 0x80 && *m_at != '"' && *m_at != '\\')
                ++m_at;
            // The run holds only bytes below 0x80, which are the same in Latin-1 and UTF-8, so it
            // can be appended without decoding.
            text.append(QLatin1StringView(run, m_at - run));
            if (m_at == m_end)
                break;
            if (*m_at == '"') {
                ++m_at;
                return text;
            }
            // The run stopped at neither the end nor a quote, so this is a backslash or a byte
            // from 0x80 up.
            if (*m_at == '\\' ? !takeEscape(text) : !takeUtf8(text))
                return std::nullopt;
        }
        return std::nullopt;
    }

    /* an escape after m_at's backslash: \uXXXX as that UTF-16 unit (a surrogate too), \b \f \n \r \t as those
       controls, any other ASCII character as itself (\" \\ \/, and \' as QJsonDocument takes it) */
    bool takeEscape(QString& text)
    {
        ++m_at;
        if (m_at == m_end || static_cast<unsigned char>(*m_at) >= 0x80)
            return false;
        const char escaped = *m_at++;
        switch (escaped) {
        case 'b':
            text.append(QChar(u'\b'));
            return true;
        case 'f':
            text.append(QChar(u'\f'));
            return true;
        case 'n':
            text.append(QChar(u'\n'));
            return true;
        case 'r':
            text.append(QChar(u'\r'));
            return true;
        case 't':
            text.append(QChar(u'\t'));
            return true;
        case 'u':
            break;
        default:
            text.append(QLatin1Char(escaped));
            return true;
        }
        if (m_end - m_at < 4)
            return false;
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char ch = *m_at++;
            const int digit = isDigit(ch) ? ch - '0'
                : ch >= 'a' && ch <= 'f'  ? ch - 'a' + 10
                : ch >= 'A' && ch <= 'F'  ? ch - 'A' + 10
                                          : -1;
            if (digit < 0)
                return false;
            // Each digit moves the earlier ones up four bits: 00e9 goes 0, 0, 14, then 14 * 16 + 9
            // = 233, the letter é.
            unit = static_cast<char16_t>(unit * 16 + digit);
        }
        // Two escapes that form a surrogate pair need no joining, as their units simply end up
        // side by side in the string.
        text.append(QChar(unit));
        return true;
    }

    /* one character of UTF-8 from m_at: no overlong form, no surrogate, none past U+10FFFF (as QJsonDocument) */
    bool takeUtf8(QString& text)
    {
        const auto byte = [this](qsizetype i) { return static_cast<unsigned char>(m_at[i]); };
        const unsigned char lead = byte(0);
        int length = 0;
        char32_t code = 0;
        unsigned char low = 0x80; // the range of the second byte
        unsigned char high = 0xBF;
        // The lead bytes 0xC0 and 0xC1 are left out because they could only begin overlong forms.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            // After 0xE0 a second byte below 0xA0 would be overlong, and after 0xED one above 0x9F
            // would make a surrogate. The four-byte case narrows its range likewise, to start at
            // U+10000 and stop at U+10FFFF.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length must be tested first, as it keeps byte(1) from reading past the end.
        if (m_end - m_at < length || byte(1) < low || byte(1) > high)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80)
                return false;
            // Each further byte adds six bits: E2 82 AC goes 2, then 2 * 64 + 2 = 130, then 130 *
            // 64 + 44 = 8364, which is U+20AC.
            code = (code << 6) | (byte(i) & 0x3F);
        }
        m_at += length;
        text.append(QStringView(QChar::fromUcs4(code)));
        return true;
    }

    /* a number as QJsonDocument reads one: -? (0 | digits) (. digits)? ((e|E) (+|-)? digits)?, with a digit before
       or after the point and one in the exponent; its text kept */
    std::optional<JsonValue> parseNumber()
    {
        const char* start = m_at;
        int digits = 0;
        const auto takeDigits = [this]() {
            int count = 0;
            for (; m_at != m_end && isDigit(*m_at); ++m_at)
                ++count;
            return count;
        };
        if (m_at != m_end && *m_at == '-')
            ++m_at;
        // A leading zero stands alone: of 01 only the 0 is taken, and the 1 then fails in the
        // caller.
        if (m_at != m_end && *m_at == '0') {
            ++m_at;
            digits = 1;
        } else {
            digits = takeDigits();
        }
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            digits += takeDigits();
        }
        // Digits on both sides of the point are counted together, so 5. and .5 pass, while a lone
        // minus or point does not.
        if (digits == 0)
            return std::nullopt;
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (takeDigits() == 0)
                return std::nullopt;
        }
        return JsonValue::number(QString::fromLatin1(start, m_at - start));
    }

    const char* m_at;
    const char* m_end;
};

} // namespace

std::optional<JsonValue> parseJson(QByteArrayView text)
{
    return JsonParser(text).document();
}

// ---- writing

namespace {

void appendIndent(QByteArray& out, int depth)
{
    out.append(QByteArray(qsizetype(4) * depth, ' '));
}

/* appends value at depth (the number of containers around it), as QJsonDocument's writer does */
void appendValue(QByteArray& out, const JsonValue& value, int depth, JsonLayout layout)
{
    const bool indented = layout == JsonLayout::Indented;
    // an array's values or an object's members, each written by item, between open and close
    const auto items = [&](char open, char close, qsizetype count, const auto& item) {
        // Items stand one level deeper than the brackets, and the closing bracket returns to
        // depth. Indented, an empty container still gets a line break between its brackets.
        out.append(open);
        if (indented)
            out.append('\n');
        for (qsizetype i = 0; i < count; ++i) {
            if (indented)
                appendIndent(out, depth + 1);
            item(i);
            if (i + 1 < count)
                out.append(',');
            if (indented)
                out.append('\n');
        }
        if (indented)
            appendIndent(out, depth);
        out.append(close);
    };
    switch (value.type()) {
    case JsonValue::Type::Bool:
        out.append(value.toBool() ? "true" : "false");
        break;
    case JsonValue::Type::Number:
        out.append(value.numberText().toLatin1());
        break;
    case JsonValue::Type::String:
        appendJsonString(out, value.toString(), JsonText::Plain);
        break;
    case JsonValue::Type::Array: {
        const JsonArray array = value.toArray();
        items('[', ']', array.size(), [&](qsizetype i) { appendValue(out, array.begin()[i], depth + 1, layout); });
        break;
    }
    case JsonValue::Type::Object: {
        const JsonObject object = value.toObject();
        // Members go out in stored order, repeated keys included, so an object from the parser
        // keeps its file's order.
        items('{', '}', object.size(), [&](qsizetype i) {
            const JsonMember& member = object.begin()[i];
            appendJsonString(out, member.key, JsonText::Plain);
            out.append(indented ? ": " : ":");
            appendValue(out, member.value, depth + 1, layout);
        });
        break;
    }
    default: // null; an undefined value has no JSON form of its own, and QJsonDocument writes it so too
        out.append("null");
    }
}

char hexDigitOf(unsigned value)
{
    return "0123456789abcdef"[value & 0xF];
}

char* writeUnicodeEscape(char* cursor, char16_t unit)
{
    *cursor++ = '\\';
    *cursor++ = 'u';
    for (const int shift : {12, 8, 4, 0})
        *cursor++ = hexDigitOf(static_cast<unsigned>(unit) >> shift);
    return cursor;
}

} // namespace

QByteArray toJson(const JsonValue& value, JsonLayout layout)
{
    QByteArray out;
    appendValue(out, value, 0, layout);
    // Only an indented array or object ends with a line break; a bare number or string does not.
    if (layout == JsonLayout::Indented && (value.isArray() || value.isObject()))
        out.append('\n');
    return out;
}

void appendJsonString(QByteArray& out, QStringView text, JsonText form)
{
    const bool script = form == JsonText::ScriptSafe;
    const qsizetype start = out.size();
    // at most 6 bytes a UTF-16 unit (an escape), and the quotes
    out.resize(start + 6 * text.size() + 2);
    // Taken after the resize, which may move the bytes; out must not change size again until the
    // loop is done.
    char* cursor = out.data() + start;
    *cursor++ = '"';
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    while (unit != end) {
        const char16_t u = *unit++;
        if (u < 0x80) {
            // ScriptSafe also escapes these three, so that a text holding "</script>" cannot close
            // a script element around the JSON.
            const bool special
                = u < 0x20 || u == u'"' || u == u'\\' || (script && (u == u'<' || u == u'>' || u == u'&'));
            if (!special) {
                *cursor++ = static_cast<char>(u);
                continue;
            }
            const char* named = nullptr;
            switch (u) {
            case u'"':
                named = "\\\"";
                break;
            case u'\\':
                named = "\\\\";
                break;
            case u'\b':
                named = "\\b";
                break;
            case u'\f':
                named = "\\f";
                break;
            case u'\n':
                named = "\\n";
                break;
            case u'\r':
                named = "\\r";
                break;
            case u'\t':
                named = "\\t";
                break;
            default:
                break;
            }
            if (named) {
                *cursor++ = named[0];
                *cursor++ = named[1];
            } else {
                cursor = writeUnicodeEscape(cursor, u);
            }
        } else if (u < 0x800) {
            *cursor++ = static_cast<char>(0xC0 | (u >> 6));
            *cursor++ = static_cast<char>(0x80 | (u & 0x3F));
        } else if (!QChar::isSurrogate(u)) {
            // JavaScript before ES2019 took these two separators for line ends inside a string
            // literal, though JSON allows them.
            if (script && (u == 0x2028 || u == 0x2029)) {
                cursor = writeUnicodeEscape(cursor, u);
                continue;
            }
            *cursor++ = static_cast<char>(0xE0 | (u >> 12));
            *cursor++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            *cursor++ = static_cast<char>(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && unit != end && QChar::isLowSurrogate(*unit)) {
            // Takes the low half too, so the pair is written as one character: D83D DE00 is
            // U+1F600 and gives F0 9F 98 80.
            const char32_t codePoint = QChar::surrogateToUcs4(u, *unit++);
            *cursor++ = static_cast<char>(0xF0 | (codePoint >> 18));
            *cursor++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            *cursor++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            *cursor++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            // A surrogate without its partner has no UTF-8 form; as an escape, takeEscape reads it
            // back as the same unit.
            cursor = writeUnicodeEscape(cursor, u);
        }
    }
    *cursor++ = '"';
    // Cuts off the unused room: "a" and a line feed reserve 14 bytes and use 5, quotes included.
    out.resize(cursor - out.constData());
}

} // namespace velmora
