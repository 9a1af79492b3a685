#include "core/words/WordListFile.h"

#include "core/FileWriter.h"
#include "core/puzzle/Windows1252.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
bool isAscii(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    }
    return true;
}

/* the letters that do not come apart into a letter and accents, as a word list writes them in Latin letters */
QStringView foldedLetter(QChar ch)
{
    switch (ch.unicode()) {
    case u'\u00DF':
        return u"SS";
    case u'\u00C6':
    case u'\u00E6':
        return u"AE";
    case u'\u0152':
    case u'\u0153':
        return u"OE";
    case u'\u00D8':
    case u'\u00F8':
        return u"O";
    case u'\u0141':
    case u'\u0142':
        return u"L";
    case u'\u0110':
    case u'\u0111':
        return u"D";
    default:
        return {};
    }
}

/* text folded to "A" to "Z": a letter with accents loses them, dropped(ch) characters go; nothing when another
   character is left or no letter is */
template <typename Dropped> std::optional<QByteArray> foldedWord(QStringView text, Dropped&& dropped)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QByteArray word;
    word.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        const char16_t code = ch.unicode();
        if (code >= u'a' && code <= u'z') {
            word.append(static_cast<char>(code - u'a' + 'A'));
        } else if (code >= u'A' && code <= u'Z') {
            word.append(static_cast<char>(code));
        } else if (const QStringView folded = foldedLetter(ch); !folded.isEmpty()) {
            word.append(folded.toLatin1());
        } else if (ch.category() == QChar::Mark_NonSpacing || dropped(ch)) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (word.isEmpty())
        return std::nullopt;
    return word;
}

bool isSpaceOrPunctuation(QChar ch)
{
    return ch.isSpace() || ch.isPunct();
}

/* whether a SCOWL line is a possessive: it ends in 's (or the typographic apostrophe's UTF-8 and s) */
bool isPossessive(QByteArrayView line)
{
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
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
    return utf8.hasError() ? fromWindows1252(line) : text;
}

/* calls add for each line of text without its line end ("\n", "\r\n" or "\r") */
template <typename Add> void forEachLine(QByteArrayView text, Add&& add)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (byte != '\n' && byte != '\r')
            continue;
        add(text.sliced(start, i - start));
        if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        add(text.sliced(start));
}
} // namespace

std::optional<QByteArray> ownListWord(QStringView text)
{
    return foldedWord(text, isSpaceOrPunctuation);
}

ReadList parseOwnList(QByteArrayView text)
{
    ReadList list;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    forEachLine(text, [&](QByteArrayView line) {
        const QString entry = lineText(line);
        if (entry.trimmed().isEmpty())
            return;
        const qsizetype semicolon = entry.lastIndexOf(u';');
        int score = DefaultScore;
        if (semicolon >= 0) {
            bool number = false;
            score = QStringView(entry).sliced(semicolon + 1).trimmed().toInt(&number);
            if (!number || score < 0 || score > 100) {
                ++list.skipped;
                return;
            }
        }
        const std::optional<QByteArray> word
            = ownListWord(QStringView(entry).first(semicolon >= 0 ? semicolon : entry.size()));
        if (!word) {
            ++list.skipped;
            return;
        }
        list.words.add(*word, score);
    });
    return list;
}

QString readListFile(const QString& path, QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (file.size() > MaximumListBytes)
        return u"the file is larger than %1 MB"_s.arg(MaximumListBytes / (qint64(1024) * 1024));
    text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return QString();
}

ReadList readOwnList(const QString& path)
{
    QByteArray text;
    const QString error = readListFile(path, text);
    if (!error.isEmpty()) {
        ReadList failed;
        failed.error = error;
        return failed;
    }
    return parseOwnList(text);
}

QString addToOwnList(const QString& path, QByteArrayView word, int score)
{
    QByteArray text;
    if (QFile::exists(path)) {
        QString error = readListFile(path, text);
        if (!error.isEmpty())
            return error;
    }
    if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r'))
        text.append('\n');
    text.append(word);
    text.append(';');
    text.append(QByteArray::number(score));
    text.append('\n');
    const WriteResult written = writeFileWhole(path, {text}, LinkAtName::Replace);
    return written ? QString() : ioErrorMessage(written.error, path);
}

std::optional<QByteArray> scowlWord(QByteArrayView line)
{
    if (isPossessive(line))
        return std::nullopt;
    if (!isAscii(line))
        return foldedWord(lineText(line), isApostropheOrHyphen);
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
        if (isPossessive(line))
            return;
        word.resize(0);
        for (const char byte : line) {
            if (byte >= 'a' && byte <= 'z') {
                word.append(static_cast<char>(byte - 'a' + 'A'));
            } else if (byte >= 'A' && byte <= 'Z') {
                word.append(byte);
            } else if (byte != '\'' && byte != '-') {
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
