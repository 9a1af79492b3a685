#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace velmora {

/* Treatment of the author's texts on their way into the pages. Pages are plain ASCII byte strings. */

/* the text with every CR LF pair removed, nothing in its place; a lone CR or LF stays */
QString StripReturns(const QString& text);

/* the text without the characters of codes 0 to 32 at either end */
QString trimControls(const QString& text);

/* the text made fit to stand between the double quotes of a JavaScript string literal:
   \ as \\, " as \", CR as \r, LF as \n, </ as <\/, <!-- as <\!--; every other character stays */
QString jsStringEscape(const QString& text);

/* appends the text as ASCII: every character above 127 becomes a decimal numeric character reference of its
   code point (one for a surrogate pair; an unpaired surrogate becomes &#65533;); ASCII is copied unchanged */
void appendNumericReferences(QByteArray& out, QStringView text);
QByteArray numericReferences(QStringView text);

/* a feedback message as it goes into the script: StripReturns, trimControls, jsStringEscape, numeric references */
QByteArray scriptMessage(const QString& message);

} // namespace velmora
