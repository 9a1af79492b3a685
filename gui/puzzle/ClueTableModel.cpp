/*
 * Presents one clue table of the document as rows under a heading row, so that table row r stands
 * for entry r - 1. Texts are read from the document whenever a view asks; only the row count and
 * the labels in m_shown are kept, and documentChanged renews them. Edits go through setData into
 * the document, whose changed signal brings them back to the views. Where m_list is set, an extra
 * clue list takes the place of the direction's table.
 */
#include "gui/puzzle/ClueTableModel.h"

#include "core/puzzle/PuzzleDocument.h"
#include "gui/Look.h"
#include "gui/puzzle/ClueListModel.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace velmora {

ClueTableModel::ClueTableModel(Direction direction, PuzzleDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_direction(direction)
    , m_document(document)
{
    // One heading row and at least 19 word rows: 5 words give 20 rows, 30 words give 31.
    m_rows = 1 + std::max(MinimumWordRows, words());
    readShown();
    connect(&m_document, &PuzzleDocument::changed, this, &ClueTableModel::documentChanged);
}

void ClueTableModel::readShown()
{
    // Extra clues carry their own numbers, so m_shown stays empty for them. For a direction, entry
    // i belongs to table row i + 1.
    m_shown = m_list ? std::vector<ShownClue>() : shownClues(m_document.puzzle(), m_direction);
}

// The direction passed on is only a filler, as m_list is tested before m_direction wherever the
// two compete. The delegated constructor still counts the Across words, so reload() counts again
// once m_list is set.
ClueTableModel::ClueTableModel(std::size_t list, PuzzleDocument& document, QObject* parent)
    : ClueTableModel(Direction::Across, document, parent)
{
    m_list = list;
    reload();
}

int ClueTableModel::words() const
{
    const Puzzle& puzzle = m_document.puzzle();
    // A list index beyond the puzzle's extra clues counts as an empty list, which keeps isWordRow
    // false and the other methods from indexing past the end.
    if (m_list)
        return *m_list < puzzle.extraClues.size() ? static_cast<int>(puzzle.extraClues[*m_list].clues.size()) : 0;
    return static_cast<int>((m_direction == Direction::Across ? puzzle.across : puzzle.down).size());
}

void ClueTableModel::reload()
{
    beginResetModel();
    readShown();
    m_rows = 1 + std::max(MinimumWordRows, words());
    endResetModel();
}

void ClueTableModel::documentChanged()
{
    // The labels are renewed first, because views may ask for data while rows are being inserted
    // or removed.
    readShown();
    // Rows come and go at the end, so that a view keeps its current cell where it is.
    const int rows = 1 + std::max(MinimumWordRows, words());
    // Going from 19 to 22 words raises m_rows from 20 to 23 and inserts rows 20 to 22; the way
    // back removes the same rows. m_rows has to change between the begin and end calls, as Qt
    // requires of a model.
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    Q_EMIT dataChanged(
        index(1, 0), index(m_rows - 1, ColumnCount - 1), {Qt::DisplayRole, Qt::EditRole, Qt::ForegroundRole});
}

// With 5 words, rows 1 to 5 qualify and rows 6 to 19 are padding. Callers rely on this before they
// use row - 1 as an index.
bool ClueTableModel::isWordRow(int row) const
{
    return row > HeadingRow && row <= words();
}

int ClueTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The count last announced to the views, which may differ from the document's until
    // documentChanged has run.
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
        if (m_list)
            return *m_list < m_document.puzzle().extraClues.size() ? m_document.puzzle().extraClues[*m_list].name()
                                                                   : QString();
        return m_direction == Direction::Across ? tr("Across") : tr("Down");
    case WordColumn:
        return tr("Words");
    case ClueColumn:
        return tr("Definitions");
    }
    return {};
}

QString ClueTableModel::text(int row, int column) const
{
    if (row == HeadingRow)
        return heading(column);
    if (!isWordRow(row))
        return {};
    const Puzzle& puzzle = m_document.puzzle();
    const auto index = static_cast<std::size_t>(row - 1);
    if (m_list) {
        const ExtraClue& clue = puzzle.extraClues[*m_list].clues[index];
        return column == NumberColumn ? clue.number
            : column == WordColumn    ? extraClueWord(puzzle.grid, clue)
                                      : clue.clue;
    }
    const ClueRow& word = (m_direction == Direction::Across ? puzzle.across : puzzle.down)[index];
    switch (column) {
    case NumberColumn:
        // The size is checked because m_shown can lag behind the document until documentChanged
        // has run; the plain number then serves.
        return index < m_shown.size() ? m_shown[index].label : word.number;
    case WordColumn:
        return word.word;
    case ClueColumn:
        return word.clue;
    }
    return {};
}

QString ClueTableModel::seeText(const QModelIndex& index) const
{
    if (index.column() != ClueColumn || !isWordRow(index.row()) || m_list)
        return {};
    const auto row = static_cast<std::size_t>(index.row() - 1);
    if (row >= m_shown.size() || !text(index.row(), ClueColumn).isEmpty())
        return {};
    return seeCaption(m_shown[row]);
}

QVariant ClueTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const bool headingRow = index.row() == HeadingRow;
    switch (role) {
    // The "See ..." caption is for display only. EditRole returns the stored, empty clue, so an
    // editor never opens with the caption as its text.
    case Qt::DisplayRole:
        if (const QString see = seeText(index); !see.isEmpty())
            return see;
        return text(index.row(), index.column());
    case Qt::EditRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        if (headingRow || index.column() == NumberColumn)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        return headingRow ? QVariant(QBrush(look::Maroon)) : QVariant();
    case Qt::ForegroundRole:
        if (!seeText(index).isEmpty())
            return QBrush(look::GridLine);
        return headingRow ? QVariant(QBrush(Qt::white)) : QVariant();
    }
    return {};
}

QVariant ClueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Any role is passed on, so the header takes its colours and alignment from the heading row
    // too.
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

// Emits no dataChanged of its own: documentChanged does that when the document reports the change.
bool ClueTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != ClueColumn
        || !isWordRow(index.row()))
        return false;
    if (m_list)
        m_document.setExtraClue(*m_list, static_cast<std::size_t>(index.row() - 1), value.toString());
    else
        m_document.setClue(m_direction, static_cast<std::size_t>(index.row() - 1), value.toString());
    return true;
}

} // namespace velmora
