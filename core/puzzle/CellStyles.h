#pragma once

#include <QPoint>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace velmora {

/* A mark a cell shows besides its letter; a cell may have both. */
enum class CellMark : std::uint8_t {
    Circle = 1, // a circle inside the box (ipuz "shapebg": "circle", .puz GEXT 0x80)
    Shade = 2, // a shade behind the letter (ipuz "highlight" or a "color" other than white; no .puz form)
};

/* The marks of a grid's cells, by column and row (0 from the top left). A cell without marks holds none. */
class CellStyles {
public:
    /* returns whether (col, row) shows the mark */
    bool has(int col, int row, CellMark mark) const;
    /* gives (col, row) the mark, or takes it away */
    void set(int col, int row, CellMark mark, bool on);

    bool isEmpty() const { return m_marks.empty(); }
    /* returns whether any cell shows the mark */
    bool any(CellMark mark) const;
    /* the cells that show the mark, in reading order */
    std::vector<QPoint> cellsWith(CellMark mark) const;
    /* the same marks without those of cells at or past column width or row height */
    CellStyles within(int width, int height) const;

    bool operator==(const CellStyles&) const = default;

private:
    std::map<std::pair<int, int>, std::uint8_t> m_marks; // (row, col): reading order
};

} // namespace velmora
