#include "gui/resources/Pictures.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <png.h>

#include <array>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

/* the PNG picture of the resource at path, read as PNG without asking the other image formats' plugins */
QPixmap readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

/* adds :/pictures/<name>.png and its double-size twin <name>@2x.png as one state of the icon
   (as pixmaps: QIcon::addFile would add the twin a second time, under the small size) */
void addPicture(QIcon& icon, const QString& name, QIcon::Mode mode)
{
    icon.addPixmap(readPng(u":/pictures/%1.png"_s.arg(name)), mode);
    QPixmap twice = readPng(u":/pictures/%1@2x.png"_s.arg(name));
    twice.setDevicePixelRatio(2.0);
    icon.addPixmap(twice, mode);
}

/* An icon whose pictures are decoded the first time anything of it is asked for (a paint, a pixmap, its sizes),
   by build; from then on it is the icon build made. Creating one reads no file. */
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QIcon()> build)
        : m_build(std::move(build))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The engine's calls are in the icon's own pixels: the built icon is asked at scale 1 (QIcon's calls without a
    // scale would multiply by the screen's).
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    /* size is in device pixels, scale times the size asked of the icon */
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(QSize(qRound(size.width() / scale), qRound(size.height() / scale)), scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }
    QString key() const override { return u"velmora-lazy"_s; }

private:
    LazyIconEngine(const LazyIconEngine& other) = default;

    const QIcon& icon()
    {
        if (!m_icon)
            m_icon = std::make_shared<QIcon>(m_build());
        return *m_icon;
    }

    std::function<QIcon()> m_build;
    // shared by the engine's copies, so that the pictures are decoded once for all of them
    std::shared_ptr<QIcon> m_icon;
};

} // namespace

QIcon lazyIcon(std::function<QIcon()> build)
{
    return QIcon(new LazyIconEngine(std::move(build)));
}

namespace {

QIcon twoStatePicture(const QString& name)
{
    return lazyIcon([name] {
        QIcon icon;
        addPicture(icon, name, QIcon::Normal);
        addPicture(icon, name + u"-disabled"_s, QIcon::Disabled);
        return icon;
    });
}

QIcon onePicture(const QString& name)
{
    return lazyIcon([name] {
        QIcon icon;
        addPicture(icon, name, QIcon::Normal);
        return icon;
    });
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
    return lazyIcon([] {
        QIcon icon;
        for (const int size : {16, 32, 48, 64, 128, 256})
            icon.addPixmap(readPng(u":/icons/velmora-%1.png"_s.arg(size)));
        return icon;
    });
}

QImage readPalettePng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), std::size_t(bytes.size())))
        return {};
    const bool palette = (png.format & PNG_FORMAT_FLAG_COLORMAP) && !(png.format & PNG_FORMAT_FLAG_ALPHA);
    QImage image = palette ? QImage(int(png.width), int(png.height), QImage::Format_Indexed8) : QImage();
    std::array<png_byte, PNG_MAX_PALETTE_LENGTH * 3> colours {};
    png.format = PNG_FORMAT_RGB_COLORMAP;
    if (image.isNull()
        || !png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), colours.data())) {
        png_image_free(&png);
        return {};
    }
    QList<QRgb> table;
    for (std::size_t entry = 0; entry < png.colormap_entries; ++entry)
        table.append(qRgb(colours[entry * 3], colours[entry * 3 + 1], colours[entry * 3 + 2]));
    image.setColorTable(table);
    return image;
}

QPixmap splashPicture(qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        QPixmap picture = QPixmap::fromImage(readPalettePng(u":/pictures/splash@2x.png"_s));
        picture.setDevicePixelRatio(2.0);
        return picture;
    }
    return QPixmap::fromImage(readPalettePng(u":/pictures/splash.png"_s));
}

} // namespace velmora
