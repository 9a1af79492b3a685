#include "gui/resources/LazyIconStyle.h"

#include "gui/resources/Pictures.h"

#include <QPointer>
#include <QWidget>

namespace velmora {

QIcon LazyIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    // Only the menu bar's extension buttons, which are never null; an option lives only as long as the call.
    const bool extension
        = standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton;
    if (!extension || option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    QPointer<QStyle> base(baseStyle());
    QPointer<const QWidget> asking(widget);
    return lazyIcon([base, asking, standardIcon] {
        return base ? base->standardIcon(standardIcon, nullptr, asking.data()) : QIcon();
    });
}

} // namespace velmora
