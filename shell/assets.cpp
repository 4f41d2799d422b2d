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
    return QIcon(QStringLiteral(":/assets/rulvane.png"));
}

QPixmap LogoPixmap()
{
    initAssets();
    return QPixmap(QStringLiteral(":/assets/logo.bmp"));
}

} // namespace rulvane
