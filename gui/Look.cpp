/*
 * Builds the shared fonts and palette entries; styleCommandButton goes through the other two
 * functions, so a change to either also reaches the command buttons.
 */
#include "gui/Look.h"

#include "gui/resources/Pictures.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace velmora::look {

QFont arial(int pixelSize, bool bold)
{
    QFont font(u"Arial"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // widget->palette() is read-only, so a copy is changed in one role and set back.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void styleCommandButton(QPushButton* button, const QIcon& picture)
{
    button->setFont(arial(13, true));
    setColour(button, QPalette::ButtonText, Navy);
    button->setIcon(picture);
    button->setIconSize(buttonPictureSize);
}

} // namespace velmora::look
