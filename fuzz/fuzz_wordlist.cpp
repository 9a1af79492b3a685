// Fuzzes the word lists: arbitrary bytes as an author's "word;score" list, as a SCOWL file and as Debian's list of
// each other language. Reading gives words of A to Z only with scores of 0 to 100, no more entries than lines, the
// same each time; a text that is UTF-8 reads
// the same in UTF-16 (little- and big-endian) with its byte order mark; a SCOWL file gives, line by line, what its
// line gives alone, and so does a language's list (every word scoring 50); Add Word to My List keeps every byte of the
// file before its new line and the list then reads as before with the word at its end, or refuses and leaves the file
// as it was.
#include "Check.h"
#include "Files.h"

#include "core/words/LanguageLists.h"
#include "core/words/WordListFile.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdint>
#include <optional>

using namespace velmora;

namespace {
using fuzz::readBytes;
using fuzz::writeBytes;

/* this run's list file */
const QString& listPath()
{
    static const QString path = fuzz::runFolder() + QStringLiteral("/my-words.txt");
    return path;
}

bool sameWords(const WordList& a, const WordList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.letters(i) != b.letters(i) || a.score(i) != b.score(i))
            return false;
    }
    return true;
}

void checkWords(const WordList& words)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QByteArrayView word = words.letters(i);
        FUZZ_CHECK(!word.isEmpty());
        for (const char letter : word)
            FUZZ_CHECK(letter >= 'A' && letter <= 'Z');
        FUZZ_CHECK(words.score(i) >= 0 && words.score(i) <= 100);
    }
}

/* lines as the readers split them: at "\n", "\r\n" and "\r" */
qsizetype lineCount(QByteArrayView text)
{
    return text.count('\n') + text.count('\r') + 1;
}

/* what parseOwnList reads of bytes; nothing when it refuses them, with its reason in refusal */
std::optional<ReadList> parsed(QByteArrayView bytes, QString& refusal)
{
    try {
        return parseOwnList(bytes);
    } catch (const Error& error) {
        refusal = error.message();
        return std::nullopt;
    }
}

void checkOwnList(QByteArrayView bytes)
{
    QString refusal;
    const std::optional<ReadList> list = parsed(bytes, refusal);
    QString refusedAgain;
    const std::optional<ReadList> again = parsed(bytes, refusedAgain);
    FUZZ_CHECK(list.has_value() == again.has_value() && refusal == refusedAgain);
    if (!list)
        return;
    checkWords(list->words);
    FUZZ_CHECK(list->words.size() + list->skipped <= lineCount(bytes));
    FUZZ_CHECK(sameWords(again->words, list->words) && again->skipped == list->skipped);

    // the same text in UTF-16 with its byte order mark reads the same
    const QByteArrayView text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    QStringDecoder utf8(
        QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(text);
    if (utf8.hasError() || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return;
    for (const auto& [encoding, mark] :
        {std::pair {QStringConverter::Utf16LE, "\xFF\xFE"}, std::pair {QStringConverter::Utf16BE, "\xFE\xFF"}}) {
        const QByteArray utf16 = QByteArray(mark) + QByteArray(QStringEncoder(encoding).encode(decoded));
        QString wideRefusal;
        const std::optional<ReadList> wide = parsed(utf16, wideRefusal);
        FUZZ_CHECK(wide.has_value());
        FUZZ_CHECK(sameWords(wide->words, list->words));
        FUZZ_CHECK(wide->skipped == list->skipped);
    }
}

void checkScowl(QByteArrayView bytes)
{
    WordList whole;
    addScowlWords(bytes, 42, whole);
    checkWords(whole);
    WordList lineByLine;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        if (const std::optional<QByteArray> word = scowlWord(bytes.sliced(start, i - start)))
            lineByLine.add(*word, 42);
        if (i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    FUZZ_CHECK(sameWords(whole, lineByLine));
}

void checkLanguageList(QByteArrayView bytes)
{
    for (const Language language : ListLanguages) {
        for (const bool properNames : {false, true}) {
            const ReadList list = parseLanguageList(bytes, language, properNames);
            checkWords(list.words);
            FUZZ_CHECK(list.skipped == 0);
            FUZZ_CHECK(list.words.size() + list.passedOver <= lineCount(bytes));
            WordList lineByLine;
            for (const QByteArray& line : bytes.toByteArray().split('\n')) {
                const QString entry = QString::fromUtf8(line).trimmed();
                if (entry.isEmpty() || (!properNames && isProperName(entry, language)))
                    continue;
                if (const std::optional<QByteArray> word = languageListWord(entry, language))
                    lineByLine.add(*word, DefaultScore);
            }
            FUZZ_CHECK(sameWords(list.words, lineByLine));
        }
    }
}

void checkAddWord(QByteArrayView bytes)
{
    const QString& path = listPath();
    writeBytes(path, bytes);
    bool refused = false;
    try {
        addToOwnList(path, "ZZTOP", 70);
    } catch (const Error&) {
        refused = true;
    }
    const QByteArray after = readBytes(path);
    if (refused) {
        FUZZ_CHECK(after == bytes);
        return;
    }
    FUZZ_CHECK(after.startsWith(bytes));
    const ReadList before = parseOwnList(bytes);
    const ReadList added = parseOwnList(after);
    FUZZ_CHECK(added.skipped == before.skipped);
    FUZZ_CHECK(added.words.size() == before.words.size() + 1);
    FUZZ_CHECK(added.words.letters(added.words.size() - 1) == QByteArrayView("ZZTOP"));
    FUZZ_CHECK(added.words.score(added.words.size() - 1) == 70);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    checkOwnList(bytes);
    checkScowl(bytes);
    checkLanguageList(bytes);
    checkAddWord(bytes);
    return 0;
}
