#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace velmora {

/* The crossword's answer: 10 x 10 cells addressed (column, row), each empty or one letter "A" to "Z". */
class LetterGrid {
public:
    static constexpr int Size = 10;

    /* returns the cell's text; cells outside 0..9 (such as row or column 10) read as empty */
    QString cell(int col, int row) const;
    /* returns whether (col, row) holds a letter; outside the grid it never does */
    bool isLetter(int col, int row) const { return !cell(col, row).isEmpty(); }
    /* sets a cell inside the grid to "" or one upper-case letter */
    void setCell(int col, int row, const QString& text);

    /* builds a grid from up to ten strings, one a row: a letter is a cell, any other character an empty one */
    static LetterGrid fromRows(const QStringList& rows);

    bool operator==(const LetterGrid&) const = default;

private:
    std::array<QString, Size * Size> m_cells;
};

/* The key rule: what the current cell holds after the character ch was typed into it.
   "a" to "z" become upper case; any character but a letter "A" to "Z" empties the cell. */
QString cellAfterKey(QChar ch);

} // namespace velmora
