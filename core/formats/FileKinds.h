#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// What kind of file File > Open was given, told by its content alone (a name says nothing: a .jpz file may be a zip
// archive or plain XML, an .xd file is plain text), and the sentences that refuse the kinds Velmora does not read.
// Each refusal follows the file's name, as every reader's do ("cat.txt is not a crossword file ...").
namespace velmora {

enum class FileKind {
    Puz, // an Across Lite .puz file (its header, wherever it stands)
    Zip, // a zip archive: a zipped .jpz file, or anything else zipped
    Jpz, // XML whose outermost element is a Crossword Compiler puzzle (crossword-compiler, -applet,
         // rectangular-puzzle)
    CrossFire, // XML whose outermost element is CROSSFIRE: a .cfp file
    OtherXml, // any other XML
    Exolve, // an Exolve puzzle: text between exolve-begin and exolve-end
    Xd, // an .xd file: a grid and its clues as lines of text
    Other, // anything else, JSON among it: the .ipuz reader's to take or refuse
};

/* the kind of file the bytes are */
FileKind fileKindOf(QByteArrayView bytes);

/* the name of the outermost element of an XML file ("Puzzles"), "" when there is none before the XML breaks off */
QString rootElementOf(QByteArrayView xml);

/* "is not a crossword file Velmora reads: it is an Exolve text file. Velmora reads ..." (readsInstead) */
QString exolveReason();
/* "is not a crossword file Velmora reads: it is a .cfp file (CrossFire's own format). Velmora reads ..." */
QString crossFireReason();
/* "is not a crossword file Velmora reads: it is an XML file that is not a crossword Velmora reads (its outermost
   element is <Puzzles>). Velmora reads ..." */
QString otherXmlReason(const QString& root);
/* "is not a crossword file Velmora reads: it is a zip archive holding notes.txt and photo.png, and no .jpz puzzle.
   Velmora reads ..."; names the first three files and how many more there are, "nothing" for an empty archive */
QString otherZipReason(const QStringList& names);
/* "is a puzzle of another kind than a crossword: an acrostic. Velmora opens crosswords only." (the kind as a .jpz
   file's element names it: acrostic, coded, sudoku, word-search, ...) */
QString otherPuzzleKindReason(const QString& kind);
/* "Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and .xd files." */
QString readsInstead();

} // namespace velmora
