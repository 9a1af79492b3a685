#pragma once

#include "core/formats/jpz/JpzReader.h"
#include "core/puzzle/GridAnalysis.h"

#include <QPoint>
#include <QString>

#include <map>
#include <optional>
#include <vector>

// The parts of a .jpz file as its XML gives them, before they become a puzzle (JpzReader.cpp reads them,
// JpzPuzzle.cpp makes the puzzle of them).
namespace velmora::jpz {

/* A cell element, its x and y from 1. */
struct FileCell {
    QString type; // "block", "void", "clue", or "" for a letter cell
    QString solution; // as given, "" for none
    QString number;
    bool circle = false;
    bool shaded = false;
    bool bars[4] = {false, false, false, false}; // by Side: top, right, bottom, left
};

/* A clue element. */
struct FileClue {
    QString word; // the id of its word
    QString number;
    QString format; // the enumeration, "" for none
    QString text; // as mark-up
};

/* A clues element: a list with its title. */
struct FileList {
    QString title; // as plain text: "Across"
    std::vector<FileClue> clues;
};

struct FileJpz {
    int width = 0;
    int height = 0;
    std::map<std::pair<int, int>, FileCell> cells; // by (x, y) from 1, within the grid
    std::map<QString, std::vector<QPoint>> words; // by id: the cells in order, (column, row) from 0
    std::vector<FileList> lists;
    PuzzleProperties properties;
};

/* the cells of a word, from its start: as a word element lists them */
inline std::vector<QPoint> slotCells(const Slot& slot)
{
    std::vector<QPoint> cells;
    cells.reserve(static_cast<std::size_t>(slot.length));
    for (int i = 0; i < slot.length; ++i)
        cells.emplace_back(slot.colAt(i), slot.rowAt(i));
    return cells;
}

/* the puzzle of the file's parts (see JpzRead); throws Error("<file name of path> <reason>") for a grid Velmora
   cannot hold */
JpzRead puzzleOf(const FileJpz& file, const QString& path);

} // namespace velmora::jpz
