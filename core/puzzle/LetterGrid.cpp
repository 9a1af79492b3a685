#include "core/puzzle/LetterGrid.h"

namespace velmora {

namespace {
bool inside(int col, int row)
{
    return col >= 0 && col < LetterGrid::Size && row >= 0 && row < LetterGrid::Size;
}

bool isAsciiLetter(QChar ch)
{
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
}
} // namespace

QString LetterGrid::cell(int col, int row) const
{
    return inside(col, row) ? m_cells[static_cast<std::size_t>(row * Size + col)] : QString();
}

void LetterGrid::setCell(int col, int row, const QString& text)
{
    if (inside(col, row))
        m_cells[static_cast<std::size_t>(row * Size + col)] = text;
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

QString cellAfterKey(QChar ch)
{
    if (!isAsciiLetter(ch))
        return QString();
    return QString(ch >= u'a' ? QChar(ch.unicode() - u'a' + u'A') : ch);
}

} // namespace velmora
