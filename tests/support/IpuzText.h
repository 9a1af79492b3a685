#pragma once

#include "core/formats/ipuz/IpuzReader.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Small .ipuz files of other tools, written out in the tests as JSON text.
namespace velmora::testing {

using namespace Qt::StringLiterals;

/* the JSON text with each ' written as ", so that a file reads easily in a test */
inline QByteArray ipuzText(const char* json)
{
    QByteArray text(json);
    return text.replace('\'', '"');
}

/* another tool's 3 x 3 crossword CAT / A#O / BOW (Velmora's numbers: 1 and 3 Across CAT and BOW, 1 and 2 Down CAB
   and TOW; the file numbers its cells so too) with more keys, given as JSON text of an object's members
   ("'clues': {...}") */
inline QByteArray catFile(const char* members)
{
    return ipuzText("{'version': 'http://ipuz.org/v2', 'kind': ['http://ipuz.org/crossword#1'],"
                    " 'dimensions': {'width': 3, 'height': 3},"
                    " 'puzzle': [[1, 0, 2], [0, '#', 0], [3, 0, 0]],"
                    " 'solution': [['C', 'A', 'T'], ['A', '#', 'O'], ['B', 'O', 'W']]")
        + (members[0] ? ", " + ipuzText(members) : QByteArray()) + "}";
}

/* the file as JSON with its object's key set to the value given as JSON text */
inline QByteArray withKey(const QByteArray& file, const QString& key, const char* json)
{
    QJsonObject object = QJsonDocument::fromJson(file).object();
    object.insert(key, QJsonDocument::fromJson("[" + ipuzText(json) + "]").array().at(0));
    return QJsonDocument(object).toJson();
}

/* "number direction: clue" of every row of both tables, and "number direction? text" of every clue that matched no
   word */
inline QStringList cluesOf(const PuzzleRead& read)
{
    QStringList clues;
    for (const ClueRow& row : read.puzzle.across)
        clues.append(row.number + u" Across: "_s + row.clue);
    for (const ClueRow& row : read.puzzle.down)
        clues.append(row.number + u" Down: "_s + row.clue);
    for (const UnmatchedClue& clue : read.unmatched)
        clues.append(clue.number + (clue.direction == Direction::Across ? u" Across? "_s : u" Down? "_s) + clue.text);
    return clues;
}

} // namespace velmora::testing
