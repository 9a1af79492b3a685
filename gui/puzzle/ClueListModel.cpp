/*
 * Presents one direction's clue table as a flat, read-only list and keeps its current row in step
 * with the document's cursor. New contents arrive through setTable, which compares them with the
 * rows held and tells the views only of the differences; a cursor move arrives by signal and
 * touches at most two rows. m_table, m_shown and m_current describe the same rows, so they have to
 * change together, and data builds each role's answer from all three.
 */
#include "gui/puzzle/ClueListModel.h"

#include "core/puzzle/ClueMarkup.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/PuzzleDocument.h"
#include "gui/Look.h"

#include <QBrush>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
const ClueTable& tableOf(const Puzzle& puzzle, Direction direction)
{
    return direction == Direction::Across ? puzzle.across : puzzle.down;
}
} // namespace

QString wordCaption(const QString& number, Direction direction)
{
    return (direction == Direction::Across ? ClueListModel::tr("%1 Across") : ClueListModel::tr("%1 Down")).arg(number);
}

QString seeCaption(const ShownClue& shown)
{
    //: a word whose clue is another word's linked clue: "See 8 Across"
    return shown.seeNumber.isEmpty()
        ? QString()
        : ClueListModel::tr("See %1").arg(wordCaption(shown.seeNumber, shown.seeDirection));
}

// m_current is set last because rowAtCursor reads m_direction, m_document and m_table, which the
// class declares before it.
ClueListModel::ClueListModel(Direction direction, PuzzleDocument& document, QObject* parent)
    : QAbstractListModel(parent)
    , m_direction(direction)
    , m_document(document)
    , m_table(tableOf(document.filePuzzle(), direction))
    , m_shown(shownClues(document.filePuzzle(), direction))
    , m_current(rowAtCursor())
{
    connect(&m_document, &PuzzleDocument::cursorChanged, this, &ClueListModel::cursorChanged);
}

int ClueListModel::rowAtCursor() const
{
    return rowAtCursor(m_table);
}

int ClueListModel::rowAtCursor(const ClueTable& table) const
{
    // The cursor's word is matched by its number as text, because the table holds numbers as
    // strings.
    const std::optional<Slot> slot = cursorSlot(m_document.grid(), m_document.cursor());
    if (!slot || slot->direction != m_direction)
        return -1;
    const QString number = QString::number(slot->number);
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (table[row].number == number)
            return static_cast<int>(row);
    }
    return -1;
}

void ClueListModel::setTable(ClueTable table, std::vector<ShownClue> shown)
{
    // Gives each row of the table an entry in shown, so the comparison below can index both alike.
    shown.resize(table.size());
    const int before = static_cast<int>(m_table.size());
    const int after = static_cast<int>(table.size());
    const auto common = static_cast<std::size_t>(std::min(before, after));
    // the rows both tables have that differ, and the roles of each that changed (none: every role)
    std::vector<std::optional<QList<int>>> changed(common);
    for (std::size_t row = 0; row < common; ++row) {
        const ClueRow& was = m_table[row];
        const ClueRow& now = table[row];
        // A row without a clue can show its word, so a new word there counts as a change of every
        // role.
        if (was.number != now.number || was.clue != now.clue || (now.clue.isEmpty() && was.word != now.word)
            || m_shown[row] != shown[row])
            changed[row] = QList<int>();
        else if (was.word != now.word)
            changed[row] = QList<int> {WordRole, Qt::ToolTipRole}; // the row shows its clue, not the word
    }
    // Looked up in the new table, as m_table still holds the former rows. If the current row moves
    // from 2 to 5, both are told as changed, since one loses the mark and the other gains it.
    const int current = rowAtCursor(table);
    if (current != m_current) {
        for (const int row : {m_current, current}) {
            if (row >= 0 && static_cast<std::size_t>(row) < common)
                changed[static_cast<std::size_t>(row)] = QList<int>();
        }
    }
    // The rows both tables have change first, then rows come or go at the end: at each step the views are told
    // of, every other row reads as it did.
    std::move(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(common), m_table.begin());
    m_shown = std::move(shown);
    // A current row among those still to be inserted does not exist for the views yet, so it stays
    // -1 until the insertion below.
    m_current = current < static_cast<int>(common) ? current : -1;
    for (std::size_t first = 0; first < changed.size(); ++first) {
        if (!changed[first])
            continue;
        std::size_t last = first;
        // Neighbouring rows with the same roles go out as one signal: if rows 2 to 4 changed in
        // every role and row 5 in its word only, the views hear of 2 to 4 and then of 5.
        while (last + 1 < changed.size() && changed[last + 1] == changed[first])
            ++last;
        Q_EMIT dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last)), *changed[first]);
        first = last;
    }
    if (after > before) {
        // Row numbers are inclusive: growing from 3 rows to 5 inserts rows 3 to 4.
        beginInsertRows({}, before, after - 1);
        std::move(table.begin() + before, table.end(), std::back_inserter(m_table));
        m_current = current;
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_table.resize(common);
        endRemoveRows();
    }
}

void ClueListModel::cursorChanged()
{
    const int current = rowAtCursor();
    if (current == m_current)
        return;
    const int before = m_current;
    m_current = current;
    // Only the mark changes, so the text roles are left out and ClueListView need not measure the
    // rows again.
    for (const int row : {before, current}) {
        if (row >= 0)
            Q_EMIT dataChanged(index(row), index(row), {Qt::BackgroundRole, CurrentRole});
    }
}

ShownClue ClueListModel::shownAt(int row) const
{
    const auto at = static_cast<std::size_t>(row);
    // While setTable is shrinking the list, m_shown is already shorter than m_table, and the rows
    // about to go fall back to their number. A negative row becomes a huge index and gets an empty
    // label.
    if (at < m_shown.size())
        return m_shown[at];
    return {at < m_table.size() ? m_table[at].number : QString()};
}

std::optional<GridCursor> ClueListModel::cursorFor(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_table.size()))
        return std::nullopt;
    const LetterGrid& grid = m_document.grid();
    // One cell can start a word in both directions, so only starts in the model's own direction
    // count. A number the grid no longer has yields no cursor.
    for (const WordStart& start : numberedScan(grid)) {
        const bool starts = m_direction == Direction::Across ? start.across : start.down;
        if (starts && QString::number(start.number) == m_table[static_cast<std::size_t>(row)].number)
            return GridCursor {start.col, start.row, m_direction};
    }
    return std::nullopt;
}

int ClueListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.size());
}

QVariant ClueListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= rowCount())
        return {};
    const ClueRow& row = m_table[static_cast<std::size_t>(index.row())];
    const ShownClue shown = shownAt(index.row());
    const bool current = index.row() == m_current;
    // a word without a clue of its own shows where its linked clue is, else its letters
    const QString see = seeCaption(shown);
    const QString stands = see.isEmpty() ? row.word : see;
    switch (role) {
    case Qt::DisplayRole:
        // as a screen reader says it: the number and the clue as it reads
        return shown.label + u' ' + (row.clue.isEmpty() ? stands : clueMarkupToText(row.clue));
    // Both values go into one arg call, so a percent sign and digit in the first is not taken for
    // a place to fill.
    case Qt::ToolTipRole:
        //: a word's number and direction, then its letters
        return tr("%1: %2").arg(wordCaption(shown.label, m_direction), row.word);
    case NumberRole:
        return shown.label;
    // A clue is returned as the table's own shared string, by whose address ClueLayouts recognises
    // a text that moved to another row. The grey text is built on each call, so there only a
    // comparison of the characters can find it unchanged.
    case BodyRole:
        if (row.clue.isEmpty())
            return u"<span style=\"color:%1\">%2</span>"_s.arg(look::GridLine.name(), clueTextToMarkup(stands));
        return row.clue;
    case WordRole:
        return row.word;
    case ClueRole:
        return row.clue;
    case CurrentRole:
        return current;
    case Qt::BackgroundRole:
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
