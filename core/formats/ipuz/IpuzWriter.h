#pragma once

#include "core/Json.h"
#include "core/puzzle/Puzzle.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Writing .ipuz files (IpuzReader.h reads them).
namespace velmora {

/* The puzzle as an ipuz file (http://ipuz.org/v2, a crossword) as UTF-8 JSON laid out as QJsonDocument does.
   A puzzle of Velmora's own (its original {}), its keys in alphabetical order: its dimensions, the puzzle with
   Velmora's numbers (0 for another white cell), blocks and the gaps of a free-form grid as "#", void cells as null,
   a circled or shaded cell as {"cell": number, "style": {"highlight": true, "shapebg": "circle"}}; the solution
   with each letter, "#" for a block or a gap, null for a void cell and for a white square without a letter yet;
   every word's clue in table order ("" for none); the properties that are set; VelmoraExtension. origin names the
   program that wrote it.
   A puzzle opened from an .ipuz file is written over that file: every key, cell, style and clue entry stays as it
   was where Velmora shows the same (numbers with their text, keys in their order, clue values that are no text);
   what Velmora shows otherwise is written in the file's own forms (its block and empty values where they read back
   so, numbers as text where it wrote text, objects where it wrote objects), and clues typed where the file has no
   list in a list in place of what it has (ipuzSave). Only origin, VelmoraExtension and the numbers Velmora gives the
   cells and their words change when nothing else did; a grid that void cells made up to MinimumSize is written at
   the file's own size. */
QByteArray ipuzBytes(const Puzzle& puzzle, const QString& origin);

/* A value of the opened file that Save replaced because the author's clues need its place and it cannot hold them:
   an Across or Down list that is no list ("Across": {}, null, a string), or "clues" that is no object. */
struct ReplacedValue {
    QString key; // "Across", "Down:Vertical", "clues"
    JsonValue was;

    bool operator==(const ReplacedValue&) const = default;
};

/* What Save writes: ipuzBytes, and the values of the opened file it replaced to hold the author's clues. */
struct IpuzSave {
    QByteArray bytes;
    QList<ReplacedValue> replaced; // in the file's order; none where the file's forms hold every clue
};
IpuzSave ipuzSave(const Puzzle& puzzle, const QString& origin);

/* writes ipuzBytes(puzzle, origin) to path, whole or not at all (a link there is replaced, not followed), and
   returns what it replaced (ipuzSave). Throws FileError when the system refuses, or, before anything is written,
   Error(tooLargeToSaveMessage) for a file larger than MaximumPuzzleFileSize, which Open would refuse. */
QList<ReplacedValue> writeIpuzFile(const QString& path, const Puzzle& puzzle, const QString& origin);

/* "cat.ipuz cannot be saved: it would take 16.2 MiB, and Velmora opens puzzle files of up to 16 MiB. Make the
   longest clues or notes shorter, then save again." */
QString tooLargeToSaveMessage(const QString& path, qsizetype bytes);

/* "monday.ipuz had no list where the clues you typed go: "Across" held {}. Velmora saved them as a list in its
   place, so that they are kept and other tools read them." (name the opened file's) */
QString replacedValuesMessage(const QString& name, const QList<ReplacedValue>& replaced);

} // namespace velmora
