#pragma once

#include "core/puzzle/LetterGrid.h"

#include <QTableWidget>

namespace velmora {

/* The 10 x 10 letter grid control. It has no in-place editor: every character typed while it has the focus is
   reported through characterTyped, one character at a time, and the owner applies the key rule. */
class LetterGridWidget : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int CellSize = 24;
    static constexpr int LineWidth = 2;

    explicit LetterGridWidget(QWidget* parent = nullptr);

    LetterGrid grid() const;
    /* shows grid's letters in every cell */
    void setGrid(const LetterGrid& grid);
    QString cellText(int col, int row) const;
    void setCellText(int col, int row, const QString& text);

Q_SIGNALS:
    /* a character was typed into the current cell */
    void characterTyped(QChar ch);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void typeText(const QString& text);
};

} // namespace velmora
