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

QFont arial(int pixelSize, bool bold = false);

/* sets one colour role of the widget's palette */
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

/* a command button: navy Arial 13 px bold caption beside its picture */
void styleCommandButton(QPushButton* button, const QIcon& picture);

} // namespace velmora::look
