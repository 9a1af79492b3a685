#include "gui/resources/LazyIconStyle.h"

#include "gui/resources/Pictures.h"

#include <QPointer>
#include <QWidget>

namespace velmora {

QIcon LazyIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    // An option lives only as long as the call: an icon asked for with one is made at once.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    QPointer<QStyle> base(baseStyle());
    QPointer<const QWidget> asking(widget);
    return lazyIcon([base, asking, standardIcon] {
        return base ? base->standardIcon(standardIcon, nullptr, asking.data()) : QIcon();
    });
}

} // namespace velmora
