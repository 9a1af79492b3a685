#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/puzzle/GridEditing.h"
#include "core/puzzle/Puzzle.h"

#include <QAbstractListModel>

#include <optional>
#include <vector>

namespace velmora {

class PuzzleDocument;

/* The clues of one direction as the clue panel lists them: one row per word of the grid as it is now, with the clue
   each word gets in the puzzle's files and exports (PuzzleDocument::filePuzzle), and the word under the document's
   cursor marked as the current one. Read-only: clues are typed in the panel's current-clue box. The owner gives it
   the document's table after each change (setTable), so that the two directions read the puzzle once. */
class ClueListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        NumberRole = Qt::UserRole, // the word's number or its clue's label, shown in bold before its text
        BodyRole, // the text after the number as rich text: the clue's own mark-up, or in grey "See 8 Across" for a
                  // word a linked clue goes on in, or the word
        WordRole, // the word's letters, a white square as "."
        ClueRole, // the clue as typed
        CurrentRole, // whether it is the word at the cursor
    };

    /* lists the direction's words of the document as it is now; the document must outlive the model */
    ClueListModel(Direction direction, PuzzleDocument& document, QObject* parent = nullptr);

    Direction direction() const { return m_direction; }
    /* the document changed: table is its direction's table now (of filePuzzle()), shown what its rows show beside
       their clues (shownClues). Rows come and go at the end; only the rows whose number, label, word or clue changed
       (and the current row, where it moved) are told as changed. */
    void setTable(ClueTable table, std::vector<ShownClue> shown);
    /* the rows as they are now */
    const ClueTable& table() const { return m_table; }
    /* what row shows beside its clue: its label and "See 8 Across" (its number alone outside the table) */
    ShownClue shownAt(int row) const;
    /* the row of the word at the document's cursor, or -1 when that word runs the other way or there is none */
    int currentRow() const { return m_current; }
    /* where the cursor goes for the word of row: its first cell, in the model's direction */
    std::optional<GridCursor> cursorFor(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    /* the cursor moved: the current row follows it */
    void cursorChanged();
    int rowAtCursor() const;
    /* the row of table that rowAtCursor would be */
    int rowAtCursor(const ClueTable& table) const;

    Direction m_direction;
    PuzzleDocument& m_document;
    ClueTable m_table;
    std::vector<ShownClue> m_shown; // of each row of m_table
    int m_current = -1;
};

/* the text shown for a word of a direction: "12 Across" */
QString wordCaption(const QString& number, Direction direction);
/* the text shown for a word that a linked clue goes on in: "See 8 Across"; "" for any other word */
QString seeCaption(const ShownClue& shown);

} // namespace velmora
