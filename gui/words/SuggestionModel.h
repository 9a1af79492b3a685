#pragma once

#include "core/words/SlotWords.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace velmora {

/* The words that fit the current slot as a table of three columns, "Word", "Score" and "Leaves" (the fewest words
   the word leaves to a crossing slot), in the order of suggestionsFor: those that contain the filter's letters,
   and when dead ends are hidden, only the words that leave every crossing a word. A dead end's row reads in
   look::DeadEndText, struck through; an excluded word's in look::ExcludedText, italic, marked "(excluded)". */
class SuggestionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { WordColumn, ScoreColumn, LeavesColumn, ColumnCount };

    explicit SuggestionModel(QObject* parent = nullptr);

    /* the words of a slot of length, from words' index (which the model keeps while it shows them) */
    void setSuggestions(const WordSelection& words, int length, std::vector<Suggestion> suggestions);
    /* letters a word must contain; any other character is passed over */
    void setFilter(const QString& filter);
    void setDeadEndsHidden(bool hidden);
    bool deadEndsHidden() const { return m_hideDeadEnds; }

    /* the word of a row, and whether it is a dead end */
    QByteArray wordAt(int row) const;
    bool isDeadEnd(int row) const;
    /* the suggestion of a row (row within rowCount()) */
    const Suggestion& suggestionAt(int row) const;
    /* every suggestion before the filter */
    int totalCount() const { return static_cast<int>(m_suggestions.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void select();

    std::shared_ptr<const WordIndex> m_index;
    int m_length = 0;
    std::vector<Suggestion> m_suggestions;
    std::vector<int> m_rows; // the suggestions shown
    QByteArray m_filter;
    bool m_hideDeadEnds = false;
};

} // namespace velmora
