/*
 * Keeps the full list of suggestions and, beside it, the positions of those that pass the filter
 * and the dead-end setting. A table row is looked up in two steps: the row gives a position, and
 * the position gives the suggestion. Its word and score are then read from the shared index under
 * the current length. Each change to the list, the filter or the setting rebuilds the positions
 * inside a model reset, so views never see rows half changed.
 */
#include "gui/words/SuggestionModel.h"

#include "gui/Look.h"

#include <QFont>

using namespace Qt::StringLiterals;

namespace velmora {

SuggestionModel::SuggestionModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_index(std::make_shared<WordIndex>())
{
}

void SuggestionModel::setSuggestions(const WordSelection& words, int length, std::vector<Suggestion> suggestions)
{
    // A suggestion holds only a number that means something together with the index and the
    // length, so all three are replaced within one reset. The filter and the dead-end setting stay
    // and apply to the new words too.
    beginResetModel();
    m_index = words.sharedIndex();
    m_length = length;
    m_suggestions = std::move(suggestions);
    select();
    endResetModel();
}

void SuggestionModel::setFilter(const QString& filter)
{
    QByteArray letters;
    for (const QChar ch : filter) {
        if (const QString letter = cellAfterKey(ch); !letter.isEmpty())
            letters.append(letter.toLatin1());
    }
    // Compared after cleaning: typing a character that is passed over changes nothing, and the
    // views are spared a reset, which would lose their selection.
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

void SuggestionModel::select()
{
    // Positions are taken in ascending order, so the rows keep the order of the suggestions. With
    // three suggestions and the second a hidden dead end, m_rows is {0, 2}, and row 1 shows
    // suggestion 2.
    m_rows.clear();
    m_rows.reserve(m_suggestions.size());
    for (std::size_t i = 0; i < m_suggestions.size(); ++i) {
        const Suggestion& suggestion = m_suggestions[i];
        if (m_hideDeadEnds && suggestion.deadEnd)
            continue;
        // The letters must stand together and in order: the filter AT keeps CATS but not TART's
        // reverse order TA alone, as in TAB.
        if (!m_filter.isEmpty() && !m_index->word(m_length, suggestion.word).contains(m_filter))
            continue;
        m_rows.push_back(static_cast<int>(i));
    }
}

QByteArray SuggestionModel::wordAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return QByteArray();
    return m_index->word(m_length, m_suggestions[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)])].word)
        .toByteArray();
}

bool SuggestionModel::isDeadEnd(int row) const
{
    return row >= 0 && row < rowCount()
        && m_suggestions[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)])].deadEnd;
}

int SuggestionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SuggestionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SuggestionModel::data(const QModelIndex& index, int role) const
{
    // Turns away an index that is invalid, out of range or of another model, so the unchecked
    // lookups below stay within m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Suggestion& suggestion
        = m_suggestions[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(index.row())])];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == WordColumn)
            return QString::fromLatin1(m_index->word(m_length, suggestion.word));
        return m_index->score(m_length, suggestion.word);
    case Qt::ForegroundRole:
        return suggestion.deadEnd ? QVariant(look::DeadEndText) : QVariant();
    case Qt::FontRole:
        if (suggestion.deadEnd) {
            QFont font;
            font.setStrikeOut(true);
            return font;
        }
        return {};
    case Qt::ToolTipRole:
        return suggestion.deadEnd ? u"It leaves a crossing slot that no word fits"_s : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == ScoreColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant SuggestionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == WordColumn ? u"Word"_s : u"Score"_s;
}

} // namespace velmora
