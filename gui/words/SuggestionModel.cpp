/*
 * Presents a vector of suggestions as a read-only table by way of m_rows, which holds the indices
 * of the suggestions that pass the filter and the dead-end choice, in their given order. The
 * setters change their input and rebuild m_rows with select() inside a model reset, so a view
 * loses its current row each time. A word's text and score are looked up in m_index by m_length
 * and the suggestion's word, so index, length and suggestions have to change together.
 */
#include "gui/words/SuggestionModel.h"

#include "core/language/Language.h"
#include "gui/Look.h"

#include <QFont>

namespace velmora {

// Begins with an empty index, so that m_index is not null before the first setSuggestions.
SuggestionModel::SuggestionModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_index(std::make_shared<WordIndex>())
{
}

void SuggestionModel::setSuggestions(const WordSelection& words, int length, std::vector<Suggestion> suggestions)
{
    beginResetModel();
    m_index = words.sharedIndex();
    m_length = length;
    m_suggestions = std::move(suggestions);
    select();
    endResetModel();
}

void SuggestionModel::setFilter(const QString& filter)
{
    // Different texts can give the same letters, because a character for which cellAfterKey
    // returns nothing adds nothing. The comparison below then skips the reset, and the view keeps
    // its current row.
    QByteArray letters;
    for (const QChar ch : filter) {
        if (const QString letter = cellAfterKey(ch); !letter.isEmpty())
            letters.append(letter.toLatin1());
    }
    if (letters == m_filter)
        return;
    beginResetModel();
    m_filter = letters;
    select();
    endResetModel();
}

void SuggestionModel::setDeadEndsHidden(bool hidden)
{
    if (hidden == m_hideDeadEnds)
        return;
    beginResetModel();
    m_hideDeadEnds = hidden;
    select();
    endResetModel();
}

// Changes the row count, so it may run only between beginResetModel and endResetModel. With five
// suggestions of which 1 and 3 are hidden dead ends, m_rows becomes 0, 2, 4, and row 1 of the
// table shows suggestion 2.
void SuggestionModel::select()
{
    m_rows.clear();
    m_rows.reserve(m_suggestions.size());
    for (std::size_t i = 0; i < m_suggestions.size(); ++i) {
        const Suggestion& suggestion = m_suggestions[i];
        if (m_hideDeadEnds && suggestion.deadEnd)
            continue;
        // The filter's letters must stand side by side in the order typed: ER keeps OTTER and
        // drops RED.
        if (!m_filter.isEmpty() && !m_index->word(m_length, suggestion.word).contains(m_filter))
            continue;
        m_rows.push_back(static_cast<int>(i));
    }
}

QByteArray SuggestionModel::wordAt(int row) const
{
    // A row out of range gives an empty word, so a caller may ask for row 0 of an empty table.
    if (row < 0 || row >= rowCount())
        return QByteArray();
    return m_index->word(m_length, m_suggestions[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)])].word)
        .toByteArray();
}

bool SuggestionModel::isDeadEnd(int row) const
{
    return row >= 0 && row < rowCount() && suggestionAt(row).deadEnd;
}

// Does not check the row; isDeadEnd and data() test it before they call this.
const Suggestion& SuggestionModel::suggestionAt(int row) const
{
    return m_suggestions[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)])];
}

int SuggestionModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children. A tree view asks for the rows under each item, and 0 here keeps the
    // table flat.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SuggestionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SuggestionModel::data(const QModelIndex& index, int role) const
{
    // checkIndex also tests that row and column lie within the table, which suggestionAt below
    // relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Suggestion& suggestion = suggestionAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case WordColumn: {
            const QString word = QString::fromLatin1(m_index->word(m_length, suggestion.word));
            return suggestion.excluded ? tr("%1 (excluded)").arg(word) : word;
        }
        case ScoreColumn:
            return m_index->score(m_length, suggestion.word);
        default:
            // A negative crossingLeft means there is no figure to show, so the cell gets a dash.
            // Zero is a real figure and is shown as a number.
            return suggestion.crossingLeft < 0 ? QVariant(tr("\u2014")) : QVariant(suggestion.crossingLeft);
        }
    case Qt::ForegroundRole:
        // A word can be both a dead end and excluded. The dead end's colour then wins, while the
        // font below shows both marks, struck through and italic.
        if (suggestion.deadEnd)
            return look::DeadEndText;
        return suggestion.excluded ? QVariant(look::ExcludedText) : QVariant();
    case Qt::FontRole:
        if (suggestion.deadEnd || suggestion.excluded) {
            QFont font;
            font.setStrikeOut(suggestion.deadEnd);
            font.setItalic(suggestion.excluded);
            return font;
        }
        return {};
    case Qt::ToolTipRole: {
        QStringList tips;
        if (suggestion.deadEnd)
            tips.append(tr("It leaves a crossing slot that no word fits"));
        if (suggestion.excluded)
            tips.append(tr("On the exclusion list: Autofill never uses it (Grid > Word Lists\u2026 allows it)"));
        if (index.column() == LeavesColumn && suggestion.crossingLeft >= 0)
            tips.append(countedText("velmora::SuggestionModel",
                QT_TRANSLATE_N_NOOP(
                    "velmora::SuggestionModel", "Placed, it leaves %n words to its tightest crossing slot"),
                "Placed, it leaves 1 word to its tightest crossing slot", suggestion.crossingLeft));
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(u'\n'));
    }
    case Qt::TextAlignmentRole:
        return index.column() != WordColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant SuggestionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::ToolTipRole && section == LeavesColumn)
        return tr("The fewest words a crossing slot keeps once the word is placed: more is easier to finish");
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case WordColumn:
        return tr("Word");
    case ScoreColumn:
        return tr("Score");
    default:
        return tr("Leaves");
    }
}

} // namespace velmora
