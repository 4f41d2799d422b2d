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
    // Only the sizes a window shows: every size given goes to the window
    // system with the window, and 128 and 256 pixels cost it some 10 ms.
    QIcon icon(QStringLiteral(":/assets/rulvane.png"));
    icon.addFile(QStringLiteral(":/assets/rulvane-64.png"), QSize(64, 64));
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
