#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <functional>

namespace velmora {

enum class ButtonPicture { AddClues, Export, Info, Quit, Ok };

/* the size buttons show their pictures at, in device-independent pixels (QAbstractButton::setIconSize) */
inline constexpr QSize buttonPictureSize(24, 24);

/* a button's picture, drawn at scales 1 and 2; AddClues, Export and Quit also carry a drawn disabled state,
   Info and Ok leave the disabled look to the style */
QIcon buttonPicture(ButtonPicture picture);

/* an icon that is build's, called the first time anything of the icon is asked for (a paint, a pixmap, its
   sizes); making it costs no file read or decoding */
QIcon lazyIcon(std::function<QIcon()> build);

/* the application's icon, 16 to 256 pixels */
QIcon applicationIcon();

/* the picture of the PNG file at path with a palette of colours and no transparency, decoded by libpng without
   Qt's image readers (which list every image format plugin first): the picture QImage reads from the file, in
   QImage::Format_Indexed8; a null image for any other file */
QImage readPalettePng(const QString& path);

/* the splash picture, read by readPalettePng: 240 x 162 device-independent pixels in 16 colours, drawn with twice the
   pixels when devicePixelRatio is above 1 */
QPixmap splashPicture(qreal devicePixelRatio);

} // namespace velmora
