#pragma once

#include <QProxyStyle>

namespace velmora {

/* The application's own style, unchanged but for the standard icons it gives without a style option: those are
   decoded when first painted instead of when asked for. (The menu bar asks for its extension button's icon when it
   is made, which decodes that icon and loads every image format plugin before the first window shows.) */
class LazyIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace velmora
