/*
 * Builds two small HTML pages as byte strings, setting the caller's texts between fixed pieces of
 * markup. The intro goes in as numeric references and the file names through frameSource.
 */
#include "core/webexport/FramePages.h"

#include "core/webexport/PageText.h"
#include "core/webexport/WebExport.h"

namespace velmora {

QByteArray MakeWelcomePage(const QString& intro)
{
    QByteArray text;
    // Only an estimate: an é in the intro grows to six bytes, and append enlarges the buffer when
    // needed.
    text.reserve(160 + intro.size());
    text.append("<HTML><HEAD><TITLE>Crossword</TITLE></HEAD><BODY><body bgcolor=#FFFFFF text=#BA050A>"
                "<font size = +1><center><b>");
    appendNumericReferences(text, intro);
    text.append("</b></center></font></body></HTML>");
    return text;
}

QByteArray MakeFramePage(const QString& welcomeFile, const QString& puzzleFile)
{
    QByteArray text;
    text.reserve(200 + welcomeFile.size() + puzzleFile.size());
    // The feedback frame must come first, since the puzzle page's script writes to
    // parent.frames[0].
    text.append("<HTML><HEAD><TITLE>Crossword</TITLE></HEAD><FRAMESET ROWS=\"20%,80%\"><FRAME NAME=\"feedback\" SRC=\"")
        .append(frameSource(welcomeFile))
        .append("\"><FRAME NAME=\"main\" SRC=\"")
        .append(frameSource(puzzleFile))
        .append("\"></FRAMESET></HTML>");
    return text;
}

} // namespace velmora
