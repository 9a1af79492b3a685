#pragma once

#include <QProxyStyle>

namespace velmora {

/* The application's own style, unchanged but for the tool bar extension buttons' standard icons asked for without
   a style option: those are decoded when first painted instead of when asked for. (The menu bar asks for its
   extension button's icon when it is made, which reads that icon and loads every image format plugin before the
   first window shows.) */
class LazyIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};

} // namespace velmora
