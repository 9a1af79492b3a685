#include "core/puzzle/IpuzMessages.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* each message's key in the extension, with the message it names */
template <typename M> auto keyed(M& messages)
{
    return std::array {std::pair {u"intro"_s, &messages.Intro}, std::pair {u"incorrect"_s, &messages.Incorrect},
        std::pair {u"correct"_s, &messages.Correct}};
}
} // namespace

JsonObject messagesExtension(const Messages& messages)
{
    JsonObject extension;
    for (const auto& [key, message] : keyed(messages)) {
        if (!message->trimmed().isEmpty())
            extension.insert(key, *message);
    }
    return extension;
}

Messages messagesOfFile(const JsonObject& file)
{
    const JsonObject extension = file.value(QString::fromUtf16(VelmoraMessagesExtension)).toObject();
    Messages messages;
    for (const auto& [key, message] : keyed(messages))
        *message = extension.value(key).toString();
    return messages;
}

} // namespace velmora
