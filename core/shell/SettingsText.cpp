#include "core/shell/SettingsText.h"

#include "core/shell/SettingsValue.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <vector>

// SimpleIni is used header-only for char data, which it keeps byte for byte: no converter library is needed.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace velmora {

namespace {

constexpr QByteArrayView Section = "Strings";
constexpr QByteArrayView Utf8Bom = "\xEF\xBB\xBF";
constexpr QByteArrayView Utf16LeBom = "\xFF\xFE";
constexpr QByteArrayView Utf16BeBom = "\xFE\xFF";
constexpr std::array<const char*, 3> Keys = {"Intro", "Incorrect", "Correct"};

/*
 * One line of the file, read by SimpleIni's rules: a line ends at CR LF, a lone CR or a lone LF; spaces and tabs
 * around a name or a value do not count; a comment starts with ";" or "#". A line SimpleIni cannot read as it
 * stands (a section line without its "]" or with an empty name, a key without "=" or without a name, a NUL byte)
 * is "unreadable": it is handed to SimpleIni as a comment, so that it neither joins the lines after it nor ends the
 * text early, and it is never written to.
 */
struct Line {
    enum class Kind { Blank, Comment, Section, Key, Unreadable };
    Kind kind = Kind::Blank;
    qsizetype begin = 0; // first byte of the line
    qsizetype end = 0; // its line end, or the end of the text
    qsizetype next = 0; // first byte after its line end
    QByteArrayView name; // section or key name
    qsizetype valueBegin = 0; // a key's value as SimpleIni reads it
    qsizetype valueEnd = 0;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

void classify(QByteArrayView text, Line& line)
{
    const QByteArrayView content = text.sliced(line.begin, line.end - line.begin);
    qsizetype first = 0;
    while (first < content.size() && isBlank(content[first]))
        ++first;
    if (content.contains('\0')) {
        line.kind = Line::Kind::Unreadable;
    } else if (first == content.size()) {
        line.kind = Line::Kind::Blank;
    } else if (content[first] == ';' || content[first] == '#') {
        line.kind = Line::Kind::Comment;
    } else if (content[first] == '[') {
        const qsizetype close = content.indexOf(']', first);
        line.name = close < 0 ? QByteArrayView() : trimmed(content.sliced(first + 1, close - first - 1));
        line.kind = line.name.isEmpty() ? Line::Kind::Unreadable : Line::Kind::Section;
    } else {
        const qsizetype equals = content.indexOf('=', first);
        line.name = equals < 0 ? QByteArrayView() : trimmed(content.sliced(first, equals - first));
        line.kind = line.name.isEmpty() ? Line::Kind::Unreadable : Line::Kind::Key;
        if (line.kind == Line::Kind::Key) {
            qsizetype valueBegin = equals + 1;
            qsizetype valueEnd = content.size();
            while (valueBegin < valueEnd && isBlank(content[valueBegin]))
                ++valueBegin;
            while (valueEnd > valueBegin && isBlank(content[valueEnd - 1]))
                --valueEnd;
            line.valueBegin = line.begin + valueBegin;
            line.valueEnd = line.begin + valueEnd;
        }
    }
}

/* the lines of text; a byte order mark before the first line belongs to none */
std::vector<Line> linesOf(QByteArrayView text)
{
    std::vector<Line> lines;
    qsizetype pos = text.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
    while (pos < text.size()) {
        Line line;
        line.begin = pos;
        while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n')
            ++pos;
        line.end = pos;
        if (pos < text.size())
            pos += text.sliced(pos).startsWith("\r\n") ? 2 : 1;
        line.next = pos;
        classify(text, line);
        lines.push_back(line);
    }
    return lines;
}

bool isStrings(QByteArrayView name)
{
    return name.compare(Section, Qt::CaseInsensitive) == 0;
}

/* where the file keeps the messages: for each key the last line that sets it in a "Strings" section (SimpleIni
   merges sections of one name, and a later value of a key replaces an earlier one), and the last line of the
   last such section's header or keys, after which missing keys go */
struct Places {
    std::array<int, 3> keyLine = {-1, -1, -1};
    int insertAfter = -1;
};

Places placesIn(const std::vector<Line>& lines)
{
    Places places;
    bool inStrings = false;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const Line& line = lines[static_cast<std::size_t>(i)];
        if (line.kind == Line::Kind::Section) {
            inStrings = isStrings(line.name);
            if (inStrings)
                places.insertAfter = i;
        } else if (line.kind == Line::Kind::Key && inStrings) {
            places.insertAfter = i;
            for (std::size_t key = 0; key < Keys.size(); ++key) {
                if (line.name.compare(QByteArrayView(Keys[key]), Qt::CaseInsensitive) == 0)
                    places.keyLine[key] = i;
            }
        }
    }
    return places;
}

/* the file's own line end (its first one), or LF for a file that has none */
QByteArrayView lineEndOf(QByteArrayView text, const std::vector<Line>& lines)
{
    for (const Line& line : lines) {
        if (line.next > line.end)
            return text.sliced(line.end, line.next - line.end);
    }
    return "\n";
}

Messages readMessages(const QByteArray& text)
{
    QByteArray readable;
    readable.reserve(text.size() + 64);
    const std::vector<Line> lines = linesOf(text);
    readable += text.first(lines.empty() ? text.size() : lines.front().begin);
    for (const Line& line : lines) {
        if (line.kind == Line::Kind::Unreadable) {
            readable += ';';
            for (qsizetype i = line.begin; i < line.end; ++i) {
                if (text[i] != '\0')
                    readable += text[i];
            }
            readable += QByteArrayView(text).sliced(line.end, line.next - line.end);
        } else {
            readable += QByteArrayView(text).sliced(line.begin, line.next - line.begin);
        }
    }

    Messages messages = Messages::defaults();
    CSimpleIniA ini;
    ini.SetUnicode(true);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    if (ini.LoadData(readable.constData(), static_cast<size_t>(readable.size())) < 0)
        return messages;
    QString* const targets[] = {&messages.Intro, &messages.Incorrect, &messages.Correct};
    for (std::size_t key = 0; key < Keys.size(); ++key) {
        if (const char* value = ini.GetValue("Strings", Keys[key], nullptr))
            *targets[key] = decodeValue(textFromBytes(value));
    }
    return messages;
}

} // namespace

SettingsText::SettingsText(const QByteArray& file)
{
    const auto decodeUtf16 = [&file](QStringConverter::Encoding encoding) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
        return QString(decoder(QByteArrayView(file).sliced(2))).toUtf8();
    };
    if (file.startsWith(Utf16LeBom)) {
        m_encoding = Encoding::Utf16LittleEndian;
        m_text = decodeUtf16(QStringConverter::Utf16LE);
    } else if (file.startsWith(Utf16BeBom)) {
        m_encoding = Encoding::Utf16BigEndian;
        m_text = decodeUtf16(QStringConverter::Utf16BE);
    } else {
        m_text = file;
    }
}

Messages SettingsText::messages() const
{
    return readMessages(m_text);
}

std::optional<QByteArray> SettingsText::withMessages(const Messages& messages) const
{
    const std::vector<Line> lines = linesOf(m_text);
    const Places places = placesIn(lines);
    const QByteArrayView text(m_text);
    const QByteArrayView lineEnd = lineEndOf(text, lines);
    const QString* const values[] = {&messages.Intro, &messages.Incorrect, &messages.Correct};
    const auto keyLine
        = [&](std::size_t key) { return QByteArray(Keys[key]) + '=' + encodeValue(*values[key]).toUtf8(); };

    QByteArray missing;
    for (std::size_t key = 0; key < Keys.size(); ++key) {
        if (places.keyLine[key] < 0)
            missing += keyLine(key).append(lineEnd);
    }

    QByteArray out;
    out.reserve(m_text.size() + missing.size() + 64);
    out += text.first(lines.empty() ? text.size() : lines.front().begin);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const Line& line = lines[static_cast<std::size_t>(i)];
        bool replaced = false;
        for (std::size_t key = 0; key < Keys.size(); ++key) {
            if (places.keyLine[key] == i) {
                out += text.sliced(line.begin, line.valueBegin - line.begin);
                out += encodeValue(*values[key]).toUtf8();
                out += text.sliced(line.valueEnd, line.next - line.valueEnd);
                replaced = true;
            }
        }
        if (!replaced)
            out += text.sliced(line.begin, line.next - line.begin);
        if (i == places.insertAfter && !missing.isEmpty()) {
            if (line.next == line.end)
                out += lineEnd;
            out += missing;
        }
    }
    if (places.insertAfter < 0) {
        // no section "Strings" yet: a new one at the end, after a blank line
        if (!out.isEmpty() && !lines.empty()) {
            if (lines.back().next == lines.back().end)
                out += lineEnd;
            out += lineEnd;
        }
        out += '[';
        out += Section;
        out += ']';
        out += lineEnd;
        out += missing;
    }

    if (readMessages(out) != messages)
        return std::nullopt;
    return encoded(out);
}

QByteArray SettingsText::encoded(const QByteArray& text) const
{
    if (m_encoding == Encoding::Bytes)
        return text;
    const bool little = m_encoding == Encoding::Utf16LittleEndian;
    QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    return (little ? Utf16LeBom : Utf16BeBom).toByteArray() + QByteArray(encoder(QString::fromUtf8(text)));
}

} // namespace velmora
