#pragma once

#include <QString>
#include <QStringList>

#include <map>

// The sections of an .xd file's text (XdSections.cpp), before XdReader.cpp makes a puzzle of them.
namespace velmora::xd {

struct Sections {
    std::map<QString, QString> metadata; // by key in lower case ("title", "rebus"), values trimmed
    QStringList grid; // one line a row, white space around it removed
    QStringList clues; // the clue lines, and their metadata lines ("A1 ^Refs: A5")
    QStringList design; // a "## Design" section's lines
    QString notes; // the notes section's text, "" when there is none
};

/* the sections of the text: under "## " headings when it has any, else in the order metadata, grid, clues, notes,
   each apart from the next by blank lines; comments (<!-- -->) left out */
Sections sectionsOf(const QString& text);

} // namespace velmora::xd
