#include "shell/Settings.h"

#include "shell/Error.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>
#include <string>
#include <string_view>

// SimpleIni is used header-only for char data, which it keeps byte for byte: no converter library is needed.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace velmora {

namespace {

constexpr const char* Section = "Strings";
constexpr const char* Utf8Bom = "\xEF\xBB\xBF";

// Appended to the data before parsing so that comments after the last entry attach to it and survive a save;
// it never reaches the written file.
constexpr const char* EndSection = "\x01"
                                   "velmora end of file";

/*
 * The form of a value on its line.
 *
 * A message is written as it stands (UTF-8) unless SimpleIni could not give it back exactly: when it holds a line
 * break or another control character, begins or ends with a space, or begins with a double quote or with "<<<" (the
 * multi-line tag, for readers that have multi-line values on). Such a message is written in double quotes with the
 * escapes \\ \" \r \n \t and \uXXXX (other control characters and unpaired UTF-16 surrogates). On reading, a value
 * is unquoted only when it is exactly what this writer makes of the text inside; any other value, such as a plain
 * line of an older file, is taken as it stands.
 */

bool isLoneSurrogate(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool needsQuotes(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (text.front() == u' ' || text.back() == u' ' || text.front() == u'"' || text.startsWith(u"<<<"))
        return true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isControl(text.at(i)) || isLoneSurrogate(text, i))
            return true;
    }
    return false;
}

QString encodeValue(const QString& text)
{
    if (!needsQuotes(text))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    out += u'"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'\\':
            out += u"\\\\";
            break;
        case u'"':
            out += u"\\\"";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\t':
            out += u"\\t";
            break;
        default:
            if (isControl(c) || isLoneSurrogate(text, i))
                out += QStringLiteral("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

/* the text inside a quoted value, or nothing when the value is not a well-formed quoted value */
std::optional<QString> unquote(const QString& value)
{
    if (value.size() < 2 || value.front() != u'"' || value.back() != u'"')
        return std::nullopt;
    QString out;
    out.reserve(value.size());
    const qsizetype end = value.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = value.at(i);
        if (c == u'"')
            return std::nullopt;
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i >= end)
            return std::nullopt;
        switch (value.at(i).unicode()) {
        case u'\\':
            out += u'\\';
            break;
        case u'"':
            out += u'"';
            break;
        case u'r':
            out += u'\r';
            break;
        case u'n':
            out += u'\n';
            break;
        case u't':
            out += u'\t';
            break;
        case u'u': {
            bool ok = false;
            const ushort code = i + 4 < end ? value.mid(i + 1, 4).toUShort(&ok, 16) : 0;
            if (!ok)
                return std::nullopt;
            out += QChar(code);
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

QString decodeValue(const QString& value)
{
    const std::optional<QString> inner = unquote(value);
    return inner && encodeValue(*inner) == value ? *inner : value;
}

/* UTF-8 when the bytes are valid UTF-8, else the Windows code page an older file was written in */
QString textFromBytes(const char* bytes)
{
    const QByteArrayView view(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(view);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1252", QStringConverter::Flag::ConvertInitialBom);
    return windows.isValid() ? QString(windows(view)) : QString::fromLatin1(view);
}

/* the bytes of an existing regular file; nothing when there is no such file or it cannot be read */
std::optional<QByteArray> readFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}

/* returns whether SimpleIni reads the line (without its line end) as it stands: a blank line, a comment, a
   section line with a name and its closing bracket, or a key with a name before its equals sign */
bool isReadableLine(QByteArrayView line)
{
    qsizetype first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    const QByteArrayView rest = line.sliced(first);
    if (rest.isEmpty() || rest.front() == ';' || rest.front() == '#')
        return true;
    if (rest.front() == '[') {
        const qsizetype close = rest.indexOf(']');
        return close > 0 && !rest.sliced(1, close - 1).trimmed().isEmpty();
    }
    const qsizetype equals = rest.indexOf('=');
    return equals > 0 && !rest.first(equals).trimmed().isEmpty();
}

/* the file's text with every line SimpleIni cannot read made a comment. SimpleIni would otherwise drop such lines
   or, for a section line without its bracket, take it and the next key together for a section name that each
   save writes back one line longer; as comments they are kept and every save writes the same file. */
QByteArray withUnreadableLinesAsComments(const QByteArray& data)
{
    QByteArray out;
    out.reserve(data.size() + 16);
    // A byte order mark stands before the first line, not in it.
    qsizetype lineStart = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    out += data.first(lineStart);
    while (lineStart < data.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < data.size() && data[lineEnd] != '\n' && data[lineEnd] != '\r')
            ++lineEnd;
        if (!isReadableLine(QByteArrayView(data.constData() + lineStart, lineEnd - lineStart)))
            out += ';';
        qsizetype next = lineEnd;
        while (next < data.size() && (data[next] == '\n' || data[next] == '\r'))
            ++next;
        out += QByteArrayView(data.constData() + lineStart, next - lineStart);
        lineStart = next;
    }
    return out;
}

/* one value per line as "key=value", with no multi-line values: every single-line value reads as it stands */
bool parse(CSimpleIniA& ini, const QByteArray& data)
{
    ini.SetUnicode(true);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetSpaces(false);
    const QByteArray withEnd = withUnreadableLinesAsComments(data) + "\n[" + EndSection + "]\n";
    return ini.LoadData(withEnd.constData(), static_cast<size_t>(withEnd.size())) >= 0;
}

void readKey(const CSimpleIniA& ini, const char* key, QString& message)
{
    if (const char* value = ini.GetValue(Section, key, nullptr))
        message = decodeValue(textFromBytes(value));
}

/* removes the end marker and returns the comment lines that stood after the last entry ("" when none) */
std::string takeTrailingComment(CSimpleIniA& ini)
{
    std::string comment;
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const CSimpleIniA::Entry& section : sections) {
        if (section.pComment && std::string_view(section.pItem) == EndSection)
            comment = section.pComment;
    }
    ini.Delete(EndSection, nullptr);
    return comment;
}

} // namespace

QString settingsPathFor(const QString& executableDir)
{
    if (executableDir.endsWith(u'/'))
        return executableDir + QStringLiteral("velmora.ini");
    return executableDir + QStringLiteral("/velmora.ini");
}

Messages loadMessages(const QString& path)
{
    Messages messages = Messages::defaults();
    try {
        const std::optional<QByteArray> data = readFile(path);
        if (!data)
            return messages;
        CSimpleIniA ini;
        if (!parse(ini, *data))
            return messages;
        readKey(ini, "Intro", messages.Intro);
        readKey(ini, "Incorrect", messages.Incorrect);
        readKey(ini, "Correct", messages.Correct);
    } catch (const std::exception&) {
        return Messages::defaults();
    }
    return messages;
}

namespace {
/* the settings file's text with the three messages set, as SimpleIni writes it; nullopt when it cannot */
std::optional<std::string> withMessages(const QByteArray& file, const Messages& messages)
{
    std::string out;
    try {
        CSimpleIniA ini;
        if (!parse(ini, file))
            return std::nullopt;
        for (const auto& [key, text] : {std::pair{"Intro", &messages.Intro}, std::pair{"Incorrect", &messages.Incorrect},
                 std::pair{"Correct", &messages.Correct}}) {
            if (ini.SetValue(Section, key, encodeValue(*text).toUtf8().constData()) < 0)
                return std::nullopt;
        }
        const std::string trailing = takeTrailingComment(ini);
        if (ini.Save(out, file.startsWith(Utf8Bom)) < 0)
            return std::nullopt;
        if (!trailing.empty())
            out += "\n" + trailing + "\n";
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return out;
}
} // namespace

void saveMessages(const QString& path, const Messages& messages)
{
    const auto fail = [&path] { return Error(QStringLiteral("Unable to write to ") + path); };
    const QFileInfo info(path);
    std::optional<QByteArray> existing;
    if (info.exists()) {
        // never replace a file whose other content could not be kept
        existing = readFile(path);
        if (!existing)
            throw fail();
    }

    // SimpleIni reads some hand-made layouts (spacing, comments) differently from the way it writes them back.
    // Its own output reads back as written, so a second pass gives the form every later save keeps.
    std::optional<std::string> out = withMessages(existing.value_or(QByteArray()), messages);
    if (out)
        out = withMessages(QByteArray::fromStdString(*out), messages);
    if (!out)
        throw fail();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw fail();
    if (file.write(out->data(), static_cast<qint64>(out->size())) != static_cast<qint64>(out->size())) {
        file.cancelWriting();
        throw fail();
    }
    if (!file.commit())
        throw fail();
}

} // namespace velmora
