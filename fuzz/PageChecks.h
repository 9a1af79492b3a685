#pragma once

#include "Reference.h"

#include "core/puzzle/ClueTables.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::fuzz {

/* Parsers of the generated pages. Each reads the page the way it was meant to be built and fails the check at the
   first piece that is out of place. */

void checkAscii(QByteArrayView page);

/* the script's array: "Letters = new Array(N - 1)" and one line per letter, in the order of letters */
void checkLetterArray(QByteArrayView page, const QStringList& letters);

/* Both feedback messages are JavaScript string literals that hold exactly the message's treated text, and a browser
   ends the script element at the page's own end of script, whatever the messages hold. */
void checkScript(QByteArrayView page, const QString& incorrect, const QString& correct);

/* The clue table of the page. */
struct ClueTableParse {
    std::vector<int> numbers; // across rows, then down rows
    qsizetype end = 0; // where the answer grid's table begins
};

/* reads the clue table that opens the page's body; every row must show its table row's number and clue */
ClueTableParse parseClueTable(QByteArrayView page, const ClueTable& across, const ClueTable& down);

/* One cell of the answer grid as the page shows it. */
struct ParsedCell {
    bool letter = false;
    int number = 0; // 0 when the cell carries no number
    int box = -1; // the NAME of its input box
};

/* The answer grid of the page: rows of cells over the bounding box, row by row. */
struct ParsedGrid {
    int rows = 0;
    int cols = 0;
    std::vector<ParsedCell> cells;
    qsizetype inputs = 0; // text boxes in the grid table
};

/* reads the answer grid's table from start, and the fixed end of the page after it */
ParsedGrid parseGridTable(QByteArrayView page, qsizetype start);

} // namespace velmora::fuzz
