#include "core/words/WordListFile.h"

#include "core/FileMessages.h"
#include "core/FileWriter.h"
#include "core/Linux.h"
#include "core/Windows1252.h"
#include "core/language/LetterFolding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr QByteArrayView Utf8Bom = "\xEF\xBB\xBF";
constexpr QByteArrayView Utf16LeBom = "\xFF\xFE";
constexpr QByteArrayView Utf16BeBom = "\xFE\xFF";

/* How a list's text is encoded: bytes (UTF-8, a line that is none Windows-1252), or UTF-16 told by its byte order
   mark, as an editor's "Unicode" saves it. */
enum class ListEncoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

ListEncoding encodingOf(QByteArrayView text)
{
    if (text.startsWith(Utf16LeBom))
        return ListEncoding::Utf16LittleEndian;
    if (text.startsWith(Utf16BeBom))
        return ListEncoding::Utf16BigEndian;
    return ListEncoding::Bytes;
}

QStringConverter::Encoding utf16Of(ListEncoding encoding)
{
    return encoding == ListEncoding::Utf16LittleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

/* whether text, which has no UTF-16 byte order mark, looks like UTF-16 all the same: a NUL in at least every fourth
   byte, all of them at even places or all at odd ones, as the high bytes of Latin letters are */
bool looksLikeUtf16(QByteArrayView text)
{
    qsizetype even = 0;
    qsizetype odd = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\0')
            ++(i % 2 == 0 ? even : odd);
    }
    return text.size() >= 2 && (even == 0 || odd == 0) && (even + odd) * 4 >= text.size();
}

/* why a list without a byte order mark that looksLikeUtf16 gave no word */
constexpr char Utf16WithoutMark[] = QT_TRANSLATE_NOOP("WordListFile",
    "it seems to be in UTF-16 without a byte order mark: save it as UTF-8, or as UTF-16 with a byte order mark");

bool isAscii(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    }
    return true;
}

/* a character that shows nothing: a soft hyphen, a zero-width space, U+FEFF */
bool isInvisible(QChar ch)
{
    return ch.category() == QChar::Other_Format;
}

bool isSpaceOrPunctuation(QChar ch)
{
    return ch.isSpace() || ch.isPunct() || isInvisible(ch);
}

/* whether an entry shows nothing */
bool isBlank(QStringView entry)
{
    return std::all_of(entry.begin(), entry.end(), [](QChar ch) { return ch.isSpace() || isInvisible(ch); });
}

/* whether a SCOWL line is a possessive: it ends in 's (or the typographic apostrophe's UTF-8 and s) */
bool isPossessive(QByteArrayView line)
{
    // Only a small s counts, so DOG'S in capitals is not taken for a possessive.
    return line.endsWith("'s") || line.endsWith("\xE2\x80\x99s");
}

bool isApostropheOrHyphen(QChar ch)
{
    return ch == u'\'' || ch == u'-' || ch == u'\u2019';
}

/* the line as text: UTF-8, or Windows-1252 when it is no UTF-8 */
QString lineText(QByteArrayView line)
{
    if (isAscii(line))
        return QString::fromLatin1(line);
    // Stateless makes a sequence cut off at the end of the line an error too. A lone E9 byte
    // ending "Caf" is no UTF-8, for instance, and sends that line to Windows-1252, where it is
    // "é". The choice is made line by line, so one odd line does not change how the others are
    // read.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
    return utf8.hasError() ? fromWindows1252(line) : text;
}

/* calls add for each line of text (a QByteArrayView or a QStringView) without its line end ("\n", "\r\n" or
   "\r") */
template <typename View, typename Add> void forEachLine(View text, Add&& add)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto unit = text[i];
        if (unit != u'\n' && unit != u'\r')
            continue;
        add(text.sliced(start, i - start));
        if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        add(text.sliced(start));
}
} // namespace

std::optional<QByteArray> ownListWord(QStringView text, Language language)
{
    return foldToGrid(text, language, isSpaceOrPunctuation);
}

ReadList parseOwnList(QByteArrayView text, Language language)
{
    ReadList list;
    const auto addEntry = [&list, language](QStringView entry) {
        if (isBlank(entry))
            return;
        const qsizetype semicolon = entry.lastIndexOf(u';');
        int score = DefaultScore;
        if (semicolon >= 0) {
            bool number = false;
            score = entry.sliced(semicolon + 1).trimmed().toInt(&number);
            if (!number || score < 0 || score > 100) {
                ++list.skipped;
                return;
            }
        }
        const std::optional<QByteArray> word
            = ownListWord(entry.first(semicolon >= 0 ? semicolon : entry.size()), language);
        if (!word) {
            ++list.skipped;
            return;
        }
        list.words.add(*word, score);
    };
    const ListEncoding encoding = encodingOf(text);
    if (encoding != ListEncoding::Bytes) {
        QStringDecoder decoder(utf16Of(encoding), QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(text.sliced(2));
        forEachLine(QStringView(decoded), addEntry);
        return list;
    }
    forEachLine(text.startsWith(Utf8Bom) ? text.sliced(Utf8Bom.size()) : text,
        [&](QByteArrayView line) { addEntry(lineText(line)); });
    if (list.words.size() == 0 && looksLikeUtf16(text))
        throw Error(QCoreApplication::translate("WordListFile", Utf16WithoutMark));
    return list;
}

QByteArray readListFile(const QString& path)
{
    const auto tooLarge = [] {
        return Error(QCoreApplication::translate("WordListFile", "the file is larger than %1 MB")
                         .arg(MaximumListBytes / (qint64(1024) * 1024)));
    };
    if (QFileInfo(path).size() > MaximumListBytes)
        throw tooLarge(); // refused before it is read into memory
    QByteArray text;
    if (const int error = os::readAtMost(path, MaximumListBytes + 1, text))
        throw FileError(error, path, FileAction::Open);
    if (text.size() > MaximumListBytes)
        throw tooLarge();
    return text;
}

QString listFailureReason(const Error& error)
{
    const auto* refused = dynamic_cast<const FileError*>(&error);
    return refused ? systemErrorText(refused->error()) : error.message();
}

ReadList readOwnList(const QString& path, Language language)
{
    return parseOwnList(readListFile(path), language);
}

void addToOwnList(const QString& path, QByteArrayView word, int score)
{
    // a whole sentence, the reason (a clause of its own) in it
    const auto failed = [&](const QString& reason) {
        return Error(QCoreApplication::translate("WordListFile", "Velmora could not add %1 to %2: %3.")
                         .arg(QString::fromLatin1(word), path, reason));
    };
    QByteArray text;
    if (QFile::exists(path)) {
        try {
            text = readListFile(path);
        } catch (const Error& error) {
            throw failed(listFailureReason(error));
        }
    }
    QString entry = QString::fromLatin1(word) + u';' + QString::number(score) + u'\n';
    const ListEncoding encoding = encodingOf(text);
    if (encoding == ListEncoding::Bytes) {
        // a new line in UTF-8 would be read as no word in a file that a reader takes for UTF-16
        try {
            parseOwnList(text);
        } catch (const Error& error) {
            throw failed(error.message());
        }
        if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r'))
            entry.prepend(u'\n');
        text.append(entry.toLatin1());
    } else {
        // in the file's own UTF-16
        if (text.size() % 2 != 0)
            throw Error(QCoreApplication::translate("WordListFile",
                "Velmora could not add %1 to %2: it ends in the middle of a character (it is in UTF-16, two bytes a "
                "character).")
                            .arg(QString::fromLatin1(word), path));
        const QString decoded = QStringDecoder(utf16Of(encoding)).decode(QByteArrayView(text).sliced(2));
        if (!decoded.isEmpty() && !decoded.endsWith(u'\n') && !decoded.endsWith(u'\r'))
            entry.prepend(u'\n');
        text.append(QStringEncoder(utf16Of(encoding)).encode(entry));
    }
    try {
        writeFileWhole(path, {text}, LinkAtName::Follow);
    } catch (const LinkRefused& refused) {
        throw Error(QCoreApplication::translate("WordListFile", "Velmora could not add %1 to %2: %3. %4")
                        .arg(QString::fromLatin1(word), path, refused.reason(), linkRule()));
    } catch (const FileError& error) {
        throw Error(plainFileMessage(FileAction::Write, error.error(), path));
    }
}

std::optional<QByteArray> scowlWord(QByteArrayView line)
{
    if (isPossessive(line))
        return std::nullopt;
    if (!isAscii(line))
        return foldToGrid(lineText(line), Language::English, isApostropheOrHyphen);
    QByteArray word;
    word.reserve(line.size());
    for (const char byte : line) {
        if (byte >= 'a' && byte <= 'z')
            word.append(static_cast<char>(byte - 'a' + 'A'));
        else if (byte >= 'A' && byte <= 'Z')
            word.append(byte);
        else if (byte != '\'' && byte != '-')
            return std::nullopt;
    }
    if (word.isEmpty())
        return std::nullopt;
    return word;
}

void addScowlWords(QByteArrayView text, int score, WordList& words)
{
    // most lines are plain letters: those go straight in without a word of their own
    QByteArray word;
    forEachLine(text, [&](QByteArrayView line) {
        // Tested here as well as in scowlWord, because lines of plain letters do not pass through
        // that function.
        if (isPossessive(line))
            return;
        // One buffer serves all lines; add copies the letters out, so it can be emptied for the
        // next.
        word.resize(0);
        for (const char byte : line) {
            if (byte >= 'a' && byte <= 'z') {
                word.append(static_cast<char>(byte - 'a' + 'A'));
            } else if (byte >= 'A' && byte <= 'Z') {
                word.append(byte);
            } else if (byte != '\'' && byte != '-') {
                // The first other byte, such as part of an accented letter, hands the complete
                // line to scowlWord and drops what word holds so far. The return ends this line
                // only, not the list.
                if (const std::optional<QByteArray> folded = scowlWord(line))
                    words.add(*folded, score);
                return;
            }
        }
        if (!word.isEmpty())
            words.add(word, score);
    });
}

} // namespace velmora
