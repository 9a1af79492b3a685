#pragma once

#include <QString>

namespace velmora {

/* Where a file dialog for the puzzle opens and the name it offers. */
struct SuggestedFile {
    QString folder; // an existing folder
    QString name; // "" when there is nothing to name the file after

    /* the folder with the name in it; the folder alone, with a trailing "/", when there is no name */
    QString path() const;
};

/* A file dialog opens in the folder of the puzzle's file (puzzlePath, "" before it has one), else in lastFolder (the
   folder of the file last chosen in a dialog) while it is still a folder, else in documents. It offers the puzzle
   file's name with suffix ("school.ipuz" as "school.htm"), else the title as a file name (fileNameFromTitle) with
   suffix; no name when the suffix is "" (an open dialog) or there is nothing to name it after. */
SuggestedFile suggestedFile(const QString& puzzlePath, const QString& title, const QString& suffix,
    const QString& lastFolder, const QString& documents);

/* The title as the base of a file name that stays in its folder and shows in every file manager: "/", "\", ":" and
   the characters Windows refuses ("*?\"<>|") and control characters become spaces, runs of spaces one, dots,
   dashes and spaces at the start and dots and spaces at the end go; at most 100 characters. "" when nothing is
   left. */
QString fileNameFromTitle(const QString& title);

/* The user's Documents folder, else their home folder, else the root folder: never the folder the program was
   started from. */
QString documentsFolder();

} // namespace velmora
