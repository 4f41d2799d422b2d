#include "shell/assets.h"

// The resources live in a static library, so nothing would pull them into
// the program unless they are initialised by name.
static void initAssets()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)done;
}

namespace rulvane {

QIcon AppIcon()
{
    initAssets();
    QIcon icon(QStringLiteral(":/assets/rulvane.png"));
    for (int size : {64, 128, 256})
        icon.addFile(QStringLiteral(":/assets/rulvane-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap LogoPixmap(qreal devicePixelRatio)
{
    initAssets();
    if (devicePixelRatio <= 1.0)
        return QPixmap(QStringLiteral(":/assets/logo.bmp"));
    QPixmap sharp(QStringLiteral(":/assets/logo@2x.bmp"));
    sharp.setDevicePixelRatio(2.0);
    return sharp;
}

} // namespace rulvane
