#include "gui/puzzle/ClueTableModel.h"

#include "gui/Look.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

ClueTableModel::ClueTableModel(Direction direction, ClueTable& table, QObject* parent)
    : QAbstractTableModel(parent)
    , m_direction(direction)
    , m_table(table)
{
}

void ClueTableModel::reload()
{
    beginResetModel();
    endResetModel();
}

bool ClueTableModel::isWordRow(int row) const
{
    return row > HeadingRow && static_cast<std::size_t>(row) <= m_table.size();
}

int ClueTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return 1 + std::max(MinimumWordRows, static_cast<int>(m_table.size()));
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
    const ClueRow& word = m_table[static_cast<std::size_t>(row - 1)];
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
    m_table[static_cast<std::size_t>(index.row() - 1)].clue = value.toString();
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

} // namespace velmora
