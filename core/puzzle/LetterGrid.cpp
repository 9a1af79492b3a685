/*
 * Stores a crossword grid in flat arrays that share one index, row * width + col, plus a sparse
 * map for the full text of rebus squares. The setters keep these in step: only an open cell has a
 * letter, and a rebus square's first letter also stands in the letter array, so letter tests need
 * not look at the map. The defaulted comparison covers every member, so leftovers from an earlier
 * entry would make equal grids differ. Resizing and changing the kind return new grids, and the
 * picture functions turn a grid into lines of text and back.
 */
#include "core/puzzle/LetterGrid.h"

#include <algorithm>

namespace velmora {

namespace {
bool isAsciiLetter(QChar ch)
{
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
}

// A width of 1 becomes 3 and one of 40 becomes 25, so code that fills a new grid must loop to its
// own width() and height(), not to the size it asked for.
int withinLimits(int size)
{
    return std::clamp(size, LetterGrid::MinimumSize, LetterGrid::MaximumSize);
}

/* the bits of a cell's own edges in m_bars */
constexpr std::uint8_t BarRight = 1;
// The bits combine, so a cell with both bars holds 3. Its left and top edges have no bits here;
// they belong to the neighbours.
constexpr std::uint8_t BarBelow = 2;

/* returns whether text is one or more letters "A" to "Z" */
bool isEntry(QStringView text)
{
    // all_of is true for an empty range, so the empty text needs its own test.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'A' && ch <= u'Z'; });
}
} // namespace

LetterGrid::LetterGrid()
    : LetterGrid(Size, Size, GridKind::FreeForm)
{
}

// The arrays are sized from the members, not the parameters, so they match the limited size; this
// relies on m_width and m_height being declared before them. A default QChar is null, which means
// no letter.
LetterGrid::LetterGrid(int width, int height, GridKind kind)
    : m_width(withinLimits(width))
    , m_height(withinLimits(height))
    , m_kind(kind)
    , m_letters(static_cast<std::size_t>(m_width * m_height))
    , m_kinds(static_cast<std::size_t>(m_width * m_height), CellKind::Open)
    , m_bars(static_cast<std::size_t>(m_width * m_height), 0)
{
}

QString LetterGrid::cell(int col, int row) const
{
    if (!contains(col, row))
        return {};
    // The map comes first because the letter array would give only "O" for a square that holds
    // "ONE".
    if (const auto rebus = m_rebus.find(index(col, row)); rebus != m_rebus.end())
        return rebus->second;
    const QChar letter = m_letters[index(col, row)];
    // A QString made from a null QChar has length 1, so it would not count as empty.
    return letter.isNull() ? QString() : QString(letter);
}

bool LetterGrid::setCell(int col, int row, const QString& text)
{
    // The bounds test must precede index(): in a grid 10 wide, (10, 0) would give index 10, the
    // cell (0, 1).
    if (!contains(col, row) || m_kinds[index(col, row)] != CellKind::Open)
        return false;
    if (!text.isEmpty() && (!isEntry(text) || (text.size() > 1 && m_kind == GridKind::FreeForm)))
        return false;
    const std::size_t at = index(col, row);
    m_letters[at] = text.isEmpty() ? QChar() : text[0];
    // A shorter entry must also erase the map entry; otherwise "A" typed over "ONE" would still
    // read as "ONE".
    if (text.size() > 1)
        m_rebus[at] = text;
    else
        m_rebus.erase(at);
    return true;
}

void LetterGrid::setKindAt(int col, int row, CellKind kind)
{
    if (!contains(col, row))
        return;
    m_kinds[index(col, row)] = kind;
    // Clearing both stores keeps the rule that only open cells have letters. Bars stay as they
    // are.
    if (kind != CellKind::Open) {
        m_letters[index(col, row)] = QChar();
        m_rebus.erase(index(col, row));
    }
}

// Each inner edge has a single bit, held by the cell to its left or above it, so the two squares
// that share it cannot disagree. The left edge of column 0 asks for column -1, which contains()
// turns down.
bool LetterGrid::hasBar(int col, int row, Side side) const
{
    switch (side) {
    case Side::Left:
        return hasBar(col - 1, row, Side::Right);
    case Side::Top:
        return hasBar(col, row - 1, Side::Bottom);
    case Side::Right:
        return contains(col, row) && col + 1 < m_width && (m_bars[index(col, row)] & BarRight) != 0;
    case Side::Bottom:
        return contains(col, row) && row + 1 < m_height && (m_bars[index(col, row)] & BarBelow) != 0;
    }
    return false;
}

void LetterGrid::setBar(int col, int row, Side side, bool on)
{
    if (side == Side::Left) {
        setBar(col - 1, row, Side::Right, on);
        return;
    }
    if (side == Side::Top) {
        setBar(col, row - 1, Side::Bottom, on);
        return;
    }
    // Only the right and bottom outline is tested here. The left and top outline arrive as column
    // or row -1 after the redirection above and fail contains().
    const bool inside = side == Side::Right ? col + 1 < m_width : row + 1 < m_height;
    if (!contains(col, row) || !inside || m_kind == GridKind::FreeForm)
        return;
    const std::uint8_t bit = side == Side::Right ? BarRight : BarBelow;
    std::uint8_t& bars = m_bars[index(col, row)];
    // The bit operators work on int, hence the cast back to one byte.
    bars = static_cast<std::uint8_t>(on ? bars | bit : bars & ~bit);
}

bool LetterGrid::hasBars() const
{
    return std::any_of(m_bars.begin(), m_bars.end(), [](std::uint8_t bars) { return bars != 0; });
}

int LetterGrid::barCount() const
{
    int count = 0;
    // An edge shared by two squares counts once, since only one of them stores it.
    for (const std::uint8_t bars : m_bars)
        count += ((bars & BarRight) != 0 ? 1 : 0) + ((bars & BarBelow) != 0 ? 1 : 0);
    return count;
}

int LetterGrid::whiteSquareCount() const
{
    int count = 0;
    for (int row = 0; row < m_height; ++row) {
        for (int col = 0; col < m_width; ++col)
            count += isWhiteSquare(col, row) ? 1 : 0;
    }
    return count;
}

LetterGrid LetterGrid::resized(int width, int height) const
{
    LetterGrid result(width, height, m_kind);
    result.m_diagramless = m_diagramless;
    for (int row = 0; row < result.m_height && row < m_height; ++row) {
        for (int col = 0; col < result.m_width && col < m_width; ++col) {
            // The two grids index the same cell differently: (2, 1) is 12 in a grid 10 wide but 17
            // in one 15 wide.
            const std::size_t at = result.index(col, row);
            result.m_kinds[at] = m_kinds[index(col, row)];
            result.m_letters[at] = m_letters[index(col, row)];
            if (const auto rebus = m_rebus.find(index(col, row)); rebus != m_rebus.end())
                result.m_rebus[at] = rebus->second;
            // setBar drops a bar that would land on the new outline: cut from 10 to 5 columns, a
            // bar to the right of column 4 goes.
            result.setBar(col, row, Side::Right, hasBar(col, row, Side::Right));
            result.setBar(col, row, Side::Bottom, hasBar(col, row, Side::Bottom));
        }
    }
    return result;
}

LetterGrid LetterGrid::withKind(GridKind kind) const
{
    LetterGrid result = *this;
    result.m_kind = kind;
    // Blocks already have no letter, so opening them makes gaps, and clearing the map leaves each
    // rebus square with the first letter from the letter array. The other way round, gaps simply
    // become white squares.
    if (kind == GridKind::FreeForm) {
        std::fill(result.m_kinds.begin(), result.m_kinds.end(), CellKind::Open);
        std::fill(result.m_bars.begin(), result.m_bars.end(), std::uint8_t(0));
        result.m_rebus.clear();
        result.m_diagramless = false;
    }
    return result;
}

LetterGrid LetterGrid::fromRows(const QStringList& rows)
{
    LetterGrid grid;
    for (int row = 0; row < Size && row < rows.size(); ++row) {
        const QString& line = rows[row];
        for (int col = 0; col < Size && col < line.size(); ++col)
            grid.setCell(col, row, cellAfterKey(line[col]));
    }
    return grid;
}

namespace {
/* One cell of a picture's row: what stands for it and the bars after it. */
struct PictureCell {
    QString text; // "#", "_", a letter, a rebus square's letters or any other character
    bool barRight = false;
    bool barBelow = false;
};

std::vector<PictureCell> pictureCells(const QString& line)
{
    std::vector<PictureCell> cells;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        // A bar sign at the start of a line has no cell to belong to, so it becomes a cell of its
        // own, which reads as empty.
        if ((ch == u'|' || ch == u'=') && !cells.empty()) {
            (ch == u'|' ? cells.back().barRight : cells.back().barBelow) = true;
            continue;
        }
        // For "[ONE]" at 0, close is 4, the text is the 3 characters from 1, and reading goes on
        // at 5. With "[]" or no closing bracket, "[" is an ordinary character, so no cell text is
        // ever empty.
        const qsizetype close = ch == u'[' ? line.indexOf(u']', i) : -1;
        if (close > i + 1) {
            cells.push_back({line.mid(i + 1, close - i - 1)});
            i = close;
            continue;
        }
        cells.push_back({QString(ch)});
    }
    return cells;
}
} // namespace

LetterGrid LetterGrid::fromPicture(const QStringList& rows, GridKind kind)
{
    // All rows are parsed before the grid is made, because the width counts cells, not characters:
    // "A|[ONE]=" is 8 characters but 2 cells.
    std::vector<std::vector<PictureCell>> cells;
    std::size_t width = 0;
    for (const QString& line : rows) {
        cells.push_back(pictureCells(line));
        width = std::max(width, cells.back().size());
    }
    LetterGrid grid(static_cast<int>(width), static_cast<int>(rows.size()), kind);
    for (int row = 0; row < grid.height() && row < rows.size(); ++row) {
        const std::vector<PictureCell>& line = cells[static_cast<std::size_t>(row)];
        for (int col = 0; col < grid.width() && col < static_cast<int>(line.size()); ++col) {
            const PictureCell& cell = line[static_cast<std::size_t>(col)];
            if (cell.text == u"#")
                grid.setKindAt(col, row, CellKind::Block);
            else if (cell.text == u"_")
                grid.setKindAt(col, row, CellKind::Void);
            else if (cell.text.size() > 1)
                grid.setCell(col, row, squareEntry(cell.text).value_or(QString()));
            else
                grid.setCell(col, row, cellAfterKey(cell.text[0]));
            // Passing false here cannot undo a bar set by an earlier cell, since these two edges
            // are the cell's own.
            grid.setBar(col, row, Side::Right, cell.barRight);
            grid.setBar(col, row, Side::Bottom, cell.barBelow);
        }
    }
    return grid;
}

QStringList LetterGrid::picture() const
{
    QStringList rows;
    for (int row = 0; row < m_height; ++row) {
        QString line;
        for (int col = 0; col < m_width; ++col) {
            switch (kindAt(col, row)) {
            case CellKind::Block:
                line += u'#';
                break;
            case CellKind::Void:
                line += u'_';
                break;
            case CellKind::Open:
                // Rebus is tested first because isLetter is true for a rebus square too.
                if (isRebus(col, row))
                    line += u'[' + cell(col, row) + u']';
                else
                    line += isLetter(col, row) ? letterAt(col, row) : QChar(u'.');
                break;
            }
            if (hasBar(col, row, Side::Right))
                line += u'|';
            if (hasBar(col, row, Side::Bottom))
                line += u'=';
        }
        rows.append(line);
    }
    return rows;
}

QString cellAfterKey(QChar ch)
{
    if (!isAsciiLetter(ch))
        return QString();
    return QString(ch >= u'a' ? QChar(ch.unicode() - u'a' + u'A') : ch);
}

// " one " gives "ONE" and blank text gives "", but "A B" gives nothing because of the inner space.
std::optional<QString> squareEntry(QStringView text)
{
    QString entry;
    for (const QChar ch : text.trimmed()) {
        const QString letter = cellAfterKey(ch);
        if (letter.isEmpty())
            return std::nullopt;
        entry += letter;
    }
    return entry;
}

LetterGrid blockedGridOfSize(int width, int height)
{
    LetterGrid grid(width, height, GridKind::Blocked);
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            // A file of 2 x 5 cells gets a 3 x 5 grid whose column 2 is void.
            if (col >= width || row >= height)
                grid.setKindAt(col, row, CellKind::Void);
        }
    }
    return grid;
}

} // namespace velmora
