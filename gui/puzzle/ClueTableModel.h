#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/Puzzle.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

namespace velmora {

class PuzzleDocument;

/* One clue table as the editor shows it: row 0 is the heading ("Across" or "Down", or the name of one of the
   puzzle's other clue lists; "Words", "Definitions"), then one row per word of the table (a clue of the list), then
   empty rows up to at least MinimumWordRows word rows. A word's number is its clue's label where it has one; the
   Definitions of a word without a clue that a linked clue goes on in shows "See 8 Across" in grey. Only the Definitions
   cell of a word row can be edited, and the clue typed there goes into the document's table; rows after the last word
   hold nothing. A clue of another list shows its number or label as the file gives it and the letters of the cells it
   names. */
class ClueTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NumberColumn = 0, WordColumn = 1, ClueColumn = 2, ColumnCount };
    static constexpr int HeadingRow = 0;
    static constexpr int MinimumWordRows = 19;

    /* shows and edits the document's table of the direction; the document must outlive the model */
    ClueTableModel(Direction direction, PuzzleDocument& document, QObject* parent = nullptr);
    /* shows and edits the puzzle's other clue list of index list (Puzzle::extraClues) */
    ClueTableModel(std::size_t list, PuzzleDocument& document, QObject* parent = nullptr);

    /* the table's rows were replaced: views are reset */
    void reload();

    /* returns whether the row holds a word (rows 1 to the number of words) */
    bool isWordRow(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /* the horizontal header repeats the heading row, for views that keep it in place while scrolling */
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /* stores the clue of a word row's Definitions cell; every other cell refuses */
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QString heading(int column) const;
    QString text(int row, int column) const;
    /* the number of word rows: the table's words, or the list's clues */
    int words() const;
    /* the document changed: the rows it shows are told, or the view reset when their number changed */
    void documentChanged();

    /* "See 8 Across" for the Definitions cell of a word without a clue that a linked clue goes on in, else "" */
    QString seeText(const QModelIndex& index) const;
    /* what the rows of the direction's table show beside their clues, read again from the document */
    void readShown();

    Direction m_direction;
    std::vector<ShownClue> m_shown; // of each word row of a direction's table
    std::optional<std::size_t> m_list; // the other list shown, instead of a direction's table
    PuzzleDocument& m_document;
    int m_rows = 0;
};

} // namespace velmora
