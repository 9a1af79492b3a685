#pragma once

#include "core/Json.h"
#include "core/shell/Messages.h"

namespace velmora {

/* The name of Velmora's ipuz extension for a puzzle's own feedback messages: an object {"intro", "incorrect",
   "correct"}, each the message as the author typed it (mark-up, CR LF line breaks), present only when it is not
   blank. Other readers pass over it. */
inline constexpr char16_t VelmoraMessagesExtension[] = u"http://velmora.invalid/ipuz/messages";

/* the extension's object for messages; an empty object when every message is blank (the file then holds no
   extension) */
JsonObject messagesExtension(const Messages& messages);

/* the puzzle's own messages as the file holds them under VelmoraMessagesExtension; "" for each the file has not,
   or has as another type than a string */
Messages messagesOfFile(const JsonObject& file);

} // namespace velmora
