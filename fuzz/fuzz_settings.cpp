// Fuzzes the settings file: arbitrary bytes as velmora.ini. Reading never fails and gives the same three messages
// each time; saving three messages into that file and reading it again gives those messages back exactly, and
// saving them once more leaves the file as it was.
#include "Check.h"
#include "Files.h"

#include "core/Error.h"
#include "core/shell/Settings.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace velmora;

namespace {
using fuzz::readBytes;
using fuzz::writeBytes;

/* this run's settings file */
const QString& settingsPath()
{
    static const QString path = settingsPathFor(fuzz::runFolder());
    return path;
}

/* the input's bytes as UTF-16LE code units: any text at all, unpaired surrogates and NUL included */
QString unitsOf(QByteArrayView bytes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(
            static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8)));
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString& path = settingsPath();
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    writeBytes(path, bytes);

    const Messages loaded = loadMessages(path);
    FUZZ_CHECK(loadMessages(path) == loaded);

    // Messages the file did not hold: the input as UTF-8 and as UTF-16, and a value read from the file.
    const Messages saved {QString::fromUtf8(bytes), unitsOf(bytes), loaded.Intro};
    try {
        saveMessages(path, saved);
    } catch (const Error& error) {
        fuzz::fail(error.what(), __FILE__, __LINE__);
    }
    FUZZ_CHECK(loadMessages(path) == saved);
    const QByteArray first = readBytes(path);
    saveMessages(path, saved);
    FUZZ_CHECK(readBytes(path) == first);
    return 0;
}
