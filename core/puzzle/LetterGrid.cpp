#include "core/puzzle/LetterGrid.h"

#include <algorithm>

namespace velmora {

namespace {
bool isAsciiLetter(QChar ch)
{
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
}

int withinLimits(int size)
{
    return std::clamp(size, LetterGrid::MinimumSize, LetterGrid::MaximumSize);
}
} // namespace

LetterGrid::LetterGrid()
    : LetterGrid(Size, Size, GridKind::FreeForm)
{
}

LetterGrid::LetterGrid(int width, int height, GridKind kind)
    : m_width(withinLimits(width))
    , m_height(withinLimits(height))
    , m_kind(kind)
    , m_letters(static_cast<std::size_t>(m_width * m_height))
    , m_kinds(static_cast<std::size_t>(m_width * m_height), CellKind::Open)
{
}

QString LetterGrid::cell(int col, int row) const
{
    const QChar letter = letterAt(col, row);
    return letter.isNull() ? QString() : QString(letter);
}

void LetterGrid::setCell(int col, int row, const QString& text)
{
    if (!contains(col, row) || m_kinds[index(col, row)] != CellKind::Open)
        return;
    m_letters[index(col, row)] = text.isEmpty() ? QChar() : text[0];
}

void LetterGrid::setKindAt(int col, int row, CellKind kind)
{
    if (!contains(col, row))
        return;
    m_kinds[index(col, row)] = kind;
    if (kind != CellKind::Open)
        m_letters[index(col, row)] = QChar();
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
    for (int row = 0; row < result.m_height && row < m_height; ++row) {
        for (int col = 0; col < result.m_width && col < m_width; ++col) {
            result.m_kinds[result.index(col, row)] = m_kinds[index(col, row)];
            result.m_letters[result.index(col, row)] = m_letters[index(col, row)];
        }
    }
    return result;
}

LetterGrid LetterGrid::withKind(GridKind kind) const
{
    LetterGrid result = *this;
    result.m_kind = kind;
    if (kind == GridKind::FreeForm)
        std::fill(result.m_kinds.begin(), result.m_kinds.end(), CellKind::Open);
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

LetterGrid LetterGrid::fromPicture(const QStringList& rows, GridKind kind)
{
    qsizetype width = 0;
    for (const QString& line : rows)
        width = std::max(width, line.size());
    LetterGrid grid(static_cast<int>(width), static_cast<int>(rows.size()), kind);
    for (int row = 0; row < grid.height() && row < rows.size(); ++row) {
        const QString& line = rows[row];
        for (int col = 0; col < grid.width() && col < line.size(); ++col) {
            if (line[col] == u'#')
                grid.setKindAt(col, row, CellKind::Block);
            else if (line[col] == u'_')
                grid.setKindAt(col, row, CellKind::Void);
            else
                grid.setCell(col, row, cellAfterKey(line[col]));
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
                line += isLetter(col, row) ? letterAt(col, row) : QChar(u'.');
                break;
            }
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

LetterGrid blockedGridOfSize(int width, int height)
{
    LetterGrid grid(width, height, GridKind::Blocked);
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            if (col >= width || row >= height)
                grid.setKindAt(col, row, CellKind::Void);
        }
    }
    return grid;
}

} // namespace velmora
