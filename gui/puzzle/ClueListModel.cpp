/*
 * Keeps a copy of one direction's clue table and the row of the word at the cursor, and answers
 * views from these two. The document's changed signal reads the table anew and finds the row
 * again, while cursorChanged only moves the mark. cursorFor goes the opposite way, from a row to
 * the word's first cell in the grid.
 */
#include "gui/puzzle/ClueListModel.h"

#include "core/puzzle/ClueMarkup.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/PuzzleDocument.h"
#include "gui/Look.h"

#include <QBrush>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
const ClueTable& tableOf(const Puzzle& puzzle, Direction direction)
{
    // The reference is good only as long as the puzzle is, so the callers copy the table within
    // the same expression.
    return direction == Direction::Across ? puzzle.across : puzzle.down;
}
} // namespace

QString wordCaption(const QString& number, Direction direction)
{
    return number + (direction == Direction::Across ? u" Across"_s : u" Down"_s);
}

// m_current is initialised last because rowAtCursor already reads the direction, the document and
// the table.
ClueListModel::ClueListModel(Direction direction, PuzzleDocument& document, QObject* parent)
    : QAbstractListModel(parent)
    , m_direction(direction)
    , m_document(document)
    , m_table(tableOf(document.filePuzzle(), direction))
    , m_current(rowAtCursor())
{
    connect(&m_document, &PuzzleDocument::changed, this, &ClueListModel::documentChanged);
    connect(&m_document, &PuzzleDocument::cursorChanged, this, &ClueListModel::cursorChanged);
}

int ClueListModel::rowAtCursor() const
{
    const std::optional<Slot> slot = cursorSlot(m_document.grid(), m_document.cursor());
    if (!slot || slot->direction != m_direction)
        return -1;
    // Rows hold their number as text, so the slot's number is turned into text once for the
    // comparison.
    const QString number = QString::number(slot->number);
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        if (m_table[row].number == number)
            return static_cast<int>(row);
    }
    return -1;
}

void ClueListModel::documentChanged()
{
    ClueTable table = tableOf(m_document.filePuzzle(), m_direction);
    const int before = static_cast<int>(m_table.size());
    const int after = static_cast<int>(table.size());
    // Rows are added or dropped at the end without a model reset, so views can keep their
    // selection and scroll position. Going from 10 rows to 12 announces rows 10 and 11 as new. The
    // table is swapped between the begin and end calls, so that rowCount changes just when views
    // expect it.
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_table = std::move(table);
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_table = std::move(table);
        endRemoveRows();
    } else {
        m_table = std::move(table);
    }
    // Found again before the signal, so that views repainting read the new mark. All rows are
    // reported, as a word added early in the grid can shift the contents of those after it.
    m_current = rowAtCursor();
    if (!m_table.empty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(m_table.size()) - 1));
}

void ClueListModel::cursorChanged()
{
    const int current = rowAtCursor();
    if (current == m_current)
        return;
    const int before = m_current;
    m_current = current;
    // Both the row losing the mark and the one gaining it are repainted; -1 stands for no row and
    // is skipped. A move from row 3 to a word of the other direction repaints row 3 alone.
    for (const int row : {before, current}) {
        if (row >= 0)
            Q_EMIT dataChanged(index(row), index(row), {Qt::BackgroundRole, CurrentRole});
    }
}

std::optional<GridCursor> ClueListModel::cursorFor(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_table.size()))
        return std::nullopt;
    const LetterGrid& grid = m_document.grid();
    for (const WordStart& start : numberedScan(grid)) {
        // One cell can start both an across and a down word under the same number, so the flag for
        // the model's direction has to be set too.
        const bool starts = m_direction == Direction::Across ? start.across : start.down;
        if (starts && QString::number(start.number) == m_table[static_cast<std::size_t>(row)].number)
            return GridCursor {start.col, start.row, m_direction};
    }
    return std::nullopt;
}

int ClueListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_table.size());
}

QVariant ClueListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= rowCount())
        return {};
    const ClueRow& row = m_table[static_cast<std::size_t>(index.row())];
    const bool current = index.row() == m_current;
    switch (role) {
    case Qt::DisplayRole:
        // as a screen reader says it: the number and the clue as it reads
        return row.number + u' ' + (row.clue.isEmpty() ? row.word : clueMarkupToText(row.clue));
    case Qt::ToolTipRole:
        return wordCaption(row.number, m_direction) + u": "_s + row.word;
    case MarkupRole:
        if (row.clue.isEmpty()) {
            // The word is plain text and is converted to mark-up first, whereas a clue goes in
            // below as the mark-up it already is.
            return u"<b>%1</b>&nbsp; <span style=\"color:%2\">%3</span>"_s.arg(
                row.number, look::GridLine.name(), clueTextToMarkup(row.word));
        }
        // Both places are filled in one pass, so a clue that itself contains %1 is not altered.
        return u"<b>%1</b>&nbsp; %2"_s.arg(row.number, row.clue);
    case WordRole:
        return row.word;
    case ClueRole:
        return row.clue;
    case CurrentRole:
        return current;
    case Qt::BackgroundRole:
        // An empty value leaves the background to the view.
        return current ? QVariant(QBrush(look::CurrentWord)) : QVariant();
    }
    return {};
}

Qt::ItemFlags ClueListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= rowCount())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace velmora
