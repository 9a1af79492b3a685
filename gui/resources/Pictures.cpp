/*
 * Loads the application's pictures from the Qt resources. A button's icon is put together from a
 * plain file and its @2x twin, and for three of the buttons a second pair named -disabled is added
 * as the disabled state. The application icon gathers six sizes in one QIcon, and the splash
 * picture is chosen by the screen's scale.
 */
#include "gui/resources/Pictures.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

/* adds :/pictures/<name>.png and its double-size twin <name>@2x.png as one state of the icon
   (as pixmaps: QIcon::addFile would add the twin a second time, under the small size) */
void addPicture(QIcon& icon, const QString& name, QIcon::Mode mode)
{
    icon.addPixmap(QPixmap(u":/pictures/%1.png"_s.arg(name)), mode);
    QPixmap twice(u":/pictures/%1@2x.png"_s.arg(name));
    // Without the ratio the icon would take the twin for a picture of twice the size.
    twice.setDevicePixelRatio(2.0);
    icon.addPixmap(twice, mode);
}

QIcon twoStatePicture(const QString& name)
{
    QIcon icon;
    addPicture(icon, name, QIcon::Normal);
    addPicture(icon, name + u"-disabled"_s, QIcon::Disabled);
    return icon;
}

QIcon onePicture(const QString& name)
{
    QIcon icon;
    addPicture(icon, name, QIcon::Normal);
    return icon;
}

} // namespace

QIcon buttonPicture(ButtonPicture picture)
{
    switch (picture) {
    case ButtonPicture::AddClues:
        return twoStatePicture(u"addclues"_s);
    case ButtonPicture::Export:
        return twoStatePicture(u"export"_s);
    case ButtonPicture::Quit:
        return twoStatePicture(u"quit"_s);
    case ButtonPicture::Info:
        return onePicture(u"info"_s);
    case ButtonPicture::Ok:
        return onePicture(u"ok"_s);
    }
    // Reached only by a value outside the enumeration, which gets an empty icon.
    return {};
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(u":/icons/velmora-%1.png"_s.arg(size), QSize(size, size));
    return icon;
}

QPixmap splashPicture(qreal devicePixelRatio)
{
    // A fractional scale such as 1.25 takes the twin too; marked with ratio 2, it keeps its size
    // on screen.
    if (devicePixelRatio > 1.0) {
        QPixmap picture(u":/pictures/splash@2x.png"_s);
        picture.setDevicePixelRatio(2.0);
        return picture;
    }
    return QPixmap(u":/pictures/splash.png"_s);
}

} // namespace velmora
