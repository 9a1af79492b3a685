#pragma once

#include <QString>
#include <QStringView>

namespace velmora {

/* A clue is kept as the author typed it: HTML mark-up, shown as such by the exported pages. Files that hold plain
   text (.puz) take it through these two. */

/* the text the mark-up shows, as a browser reads it: tags, comments, "<!...>" and "<?...>" removed (an unclosed
   one to the end); character references decoded: "&#N;" and "&#xH;" (the ";" may be left off; 0, surrogates and
   values past U+10FFFF give U+FFFD, 128 to 159 the Windows-1252 characters) and the named references of HTML 4
   with their ";" ("&amp;", "&eacute;", "&apos;", ...). Every other character, a lone "<" or "&" too, stays. */
QString clueMarkupToText(QStringView markup);

/* mark-up that shows text exactly: "&", "<" and ">" become "&amp;", "&lt;" and "&gt;" */
QString clueTextToMarkup(QStringView text);

} // namespace velmora
