#pragma once

#include <QIcon>
#include <QPixmap>

namespace rulvane {

// The pictures built into the program.
QIcon AppIcon();      // 32 by 32, 16 colours
QPixmap LogoPixmap(); // 134 by 152, 24-bit

} // namespace rulvane
