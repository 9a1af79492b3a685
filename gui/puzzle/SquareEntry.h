#pragma once

#include <QFrame>
#include <QRect>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;

namespace velmora {

/* The small entry Insert opens on the current square of a blocked grid: a box for the square's letters (several make
   a rebus square, none empties it) and its OK, which is enabled while the box holds letters only (squareEntry).
   Return or OK enters them, Escape closes it with nothing changed; when the focus goes elsewhere in the window (a
   click on the grid) letters it holds are entered, as a table's cell editor keeps what was typed in it; while another
   window has the focus it stays open. */
class SquareEntry : public QFrame {
    Q_OBJECT
public:
    /* takes the letters the author entered; the entry has closed by then */
    using EnterHandler = std::function<void(const QString&)>;

    /* shown over parent (the letter grid), hidden until open */
    SquareEntry(QWidget& parent, EnterHandler enter);

    /* shows the entry over square (the square's rectangle in the parent) holding text, all of it selected, with the
       focus */
    void open(const QRect& square, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    /* enters the box's letters when they are letters only */
    void enter();
    /* hides the entry and gives the focus back to the grid */
    void finish();
    /* the focus moved from old to now: leaving the entry enters what it holds */
    void focusMoved(QWidget* old, QWidget* now);

    QLineEdit* edtSquare = nullptr;
    QPushButton* btnSquareOK = nullptr;
    EnterHandler m_enter;
    bool m_finishing = false;
};

} // namespace velmora
