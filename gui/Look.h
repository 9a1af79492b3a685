#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>

class QPushButton;
class QWidget;

/* The look every window shares: its two colours, its fonts and its command buttons. */
namespace velmora::look {

/* the buttons' captions and the current cell of the letter grid */
inline constexpr QColor Navy(0x00, 0x00, 0x80);
/* the labels of the main window and the heading row of the clue tables */
inline constexpr QColor Maroon(0x80, 0x00, 0x00);

/* The letter grid's colours: what the solver will see, and where the author is. */
inline constexpr QColor GridLine(0x80, 0x80, 0x80);
inline constexpr QColor LetterCell(0xFF, 0xFF, 0xFF);
inline constexpr QColor BlockCell(0x20, 0x20, 0x20);
inline constexpr QColor GapCell(0xD4, 0xD0, 0xC8); // a free-form grid's cell without a letter
inline constexpr QColor CurrentWord(0xC6, 0xDB, 0xF7);
inline constexpr QColor CurrentCell = Navy;
inline constexpr QColor CurrentBlock(0x3A, 0x3A, 0x9A);
inline constexpr QColor SelectedCells(0xF3, 0xE2, 0x9B);
inline constexpr QColor CellNumber(0x30, 0x30, 0x30);
/* the squares of a slot that no word of the lists fits any more */
inline constexpr QColor DeadEnd(0xF4, 0x8A, 0x8A);
/* a suggested word that would leave a crossing slot no word fits */
inline constexpr QColor DeadEndText(0xB0, 0x20, 0x20);
/* a suggested word of the exclusion list, which no fill uses */
inline constexpr QColor ExcludedText(0x70, 0x70, 0x70);
/* a cell the author shaded, and the circle of a circled one (Grid > Shade, Circle) */
inline constexpr QColor ShadedCell(0xCC, 0xCC, 0xCC);
inline constexpr QColor CircleLine(0x50, 0x50, 0x50);

QFont arial(int pixelSize, bool bold = false);

/* sets one colour role of the widget's palette */
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

/* a command button: navy Arial 13 px bold caption beside its picture */
void styleCommandButton(QPushButton* button, const QIcon& picture);

} // namespace velmora::look
