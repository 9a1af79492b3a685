#include "gui/puzzle/ClueTableModel.h"

#include "core/puzzle/PuzzleDocument.h"
#include "gui/Look.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

ClueTableModel::ClueTableModel(Direction direction, PuzzleDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_direction(direction)
    , m_document(document)
{
    m_rows = 1 + std::max(MinimumWordRows, static_cast<int>(table().size()));
    connect(&m_document, &PuzzleDocument::changed, this, &ClueTableModel::documentChanged);
}

const ClueTable& ClueTableModel::table() const
{
    return m_direction == Direction::Across ? m_document.puzzle().across : m_document.puzzle().down;
}

void ClueTableModel::reload()
{
    beginResetModel();
    m_rows = 1 + std::max(MinimumWordRows, static_cast<int>(table().size()));
    endResetModel();
}

void ClueTableModel::documentChanged()
{
    // Rows come and go at the end, so that a view keeps its current cell where it is.
    const int rows = 1 + std::max(MinimumWordRows, static_cast<int>(table().size()));
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    Q_EMIT dataChanged(index(1, 0), index(m_rows - 1, ColumnCount - 1), {Qt::DisplayRole, Qt::EditRole});
}

bool ClueTableModel::isWordRow(int row) const
{
    return row > HeadingRow && static_cast<std::size_t>(row) <= table().size();
}

int ClueTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_rows;
}

int ClueTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ClueTableModel::heading(int column) const
{
    switch (column) {
    case NumberColumn:
        return m_direction == Direction::Across ? u"Across"_s : u"Down"_s;
    case WordColumn:
        return u"Words"_s;
    case ClueColumn:
        return u"Definitions"_s;
    }
    return {};
}

QString ClueTableModel::text(int row, int column) const
{
    if (row == HeadingRow)
        return heading(column);
    if (!isWordRow(row))
        return {};
    const ClueRow& word = table()[static_cast<std::size_t>(row - 1)];
    switch (column) {
    case NumberColumn:
        return word.number;
    case WordColumn:
        return word.word;
    case ClueColumn:
        return word.clue;
    }
    return {};
}

QVariant ClueTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const bool headingRow = index.row() == HeadingRow;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        if (headingRow || index.column() == NumberColumn)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        return headingRow ? QVariant(QBrush(look::Maroon)) : QVariant();
    case Qt::ForegroundRole:
        return headingRow ? QVariant(QBrush(Qt::white)) : QVariant();
    }
    return {};
}

QVariant ClueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return data(index(HeadingRow, section), role);
}

Qt::ItemFlags ClueTableModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    // The heading row cannot become the current cell, like a fixed row.
    if (index.row() == HeadingRow)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ClueColumn && isWordRow(index.row()))
        result |= Qt::ItemIsEditable;
    return result;
}

bool ClueTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != ClueColumn
        || !isWordRow(index.row()))
        return false;
    m_document.setClue(m_direction, static_cast<std::size_t>(index.row() - 1), value.toString());
    return true;
}

} // namespace velmora
