#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

/* Builders of the two small pages of an export; ASCII text without the final CR LF, which the writer adds. */

/* the first content of the top frame: the welcome message, line breaks kept, mark-up working */
QByteArray MakeWelcomePage(const QString& intro);

/* the root frameset: the welcome page above (frame "feedback", 20%), the puzzle page below (frame "main", 80%);
   each frame's source is the bare file name of its page, URL-encoded, so the three files share one folder */
QByteArray MakeFramePage(const QString& welcomeFile, const QString& puzzleFile);

} // namespace velmora
