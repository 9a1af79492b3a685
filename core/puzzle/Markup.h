#pragma once

#include <QString>

namespace velmora {

/* Text between plain text and the HTML mark-up that clues and the text fields of puzzle files hold. */

/* plain text as HTML that shows it: "&", "<" and ">" as character references */
QString htmlFromPlainText(const QString& text);

/* the text HTML mark-up shows: tags removed ("<br>" and "<p>" become line breaks), character references
   (named ones such as "&amp;", "&eacute;" and numeric ones) decoded; what is not a well-formed reference stays */
QString plainTextFromHtml(const QString& html);

} // namespace velmora
