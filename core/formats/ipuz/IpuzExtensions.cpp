/*
 * Turns a puzzle's grid facts, messages and solver helps into the JSON objects kept under
 * Velmora's own keys, and reads messages and helps back from a whole file. One table of key and
 * member pairs serves both directions, so a key cannot be written under one name and read under
 * another. Defaults are mostly left out, and the readers restore them for absent keys.
 */
#include "core/formats/ipuz/IpuzExtensions.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* each message's key in the extension, with the message it names */
template <typename M> auto keyedMessages(M& messages)
{
    // The pairs point into messages, which must outlive the array; M deduces as const for the
    // writer and mutable for the reader.
    return std::array {std::pair {u"intro"_s, &messages.Intro}, std::pair {u"incorrect"_s, &messages.Incorrect},
        std::pair {u"correct"_s, &messages.Correct}};
}

/* each help's member in the extension, with the switch it names */
template <typename H> auto keyedHelps(H& helps)
{
    return std::array {std::pair {u"check"_s, &helps.check}, std::pair {u"reveal"_s, &helps.reveal},
        std::pair {u"autocheck"_s, &helps.autocheck}, std::pair {u"cheat"_s, &helps.cheat},
        std::pair {u"timer"_s, &helps.timer}};
}
} // namespace

JsonObject gridExtension(const Puzzle& puzzle)
{
    JsonObject extension {{u"kind"_s, puzzle.grid.isBlocked() ? u"blocked"_s : u"free-form"_s}};
    if (puzzle.grid.isBlocked())
        extension.insert(u"symmetry"_s, symmetryName(puzzle.symmetry));
    if (puzzle.grid.isBlocked() && puzzle.grid.hasBars())
        extension.insert(u"bars"_s, true);
    // Leaving English out loses nothing: readContent falls back to it when no known code is given.
    if (puzzle.properties.language != Language::English)
        extension.insert(u"language"_s, languageCode(puzzle.properties.language));
    return extension;
}

JsonObject messagesExtension(const Messages& messages)
{
    JsonObject extension;
    for (const auto& [key, message] : keyedMessages(messages)) {
        // Trimming serves the test only: " Hi " is stored with its spaces, while a lone line break
        // gets no key.
        if (!message->trimmed().isEmpty())
            extension.insert(key, *message);
    }
    return extension;
}

Messages messagesOfFile(const JsonObject& file)
{
    const JsonObject extension = file.value(QString::fromUtf16(VelmoraMessagesExtension)).toObject();
    Messages messages;
    for (const auto& [key, message] : keyedMessages(messages))
        *message = extension.value(key).toString();
    return messages;
}

JsonObject solvingExtension(const SolverHelps& helps, const JsonObject& given)
{
    JsonObject extension = given;
    for (const auto& [key, allowed] : keyedHelps(helps)) {
        // Removing the key clears a false that given still holds: {"timer": false, "x": 1} with
        // every help allowed becomes {"x": 1}.
        if (*allowed)
            extension.remove(key);
        else
            extension.insert(key, false);
    }
    return extension;
}

SolverHelps helpsOfFile(const JsonObject& file)
{
    const JsonObject extension = file.value(QString::fromUtf16(VelmoraSolvingExtension)).toObject();
    SolverHelps helps;
    // A missing member differs from false, so a file without the extension allows every help.
    for (const auto& [key, allowed] : keyedHelps(helps))
        *allowed = extension.value(key) != JsonValue(false);
    return helps;
}

} // namespace velmora
