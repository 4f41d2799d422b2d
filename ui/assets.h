// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QPixmap>

namespace rulvane {

// The pictures built into the program.
// 32 by 32 in 16 colours, with a smooth 64 by 64 for screens at twice the
// density.
QIcon AppIcon();

// 134 by 152, 24-bit; drawn at twice the pixels where the screen has them.
QPixmap LogoPixmap(qreal devicePixelRatio = 1.0);

// A warning sign of side by side logical pixels, drawn for the given
// density so that it is sharp on any screen.
QPixmap WarningPixmap(int side, qreal devicePixelRatio);

// Loads the image plug-ins, which the toolkit loads all at once the first
// time it reads a picture of its own (the style's, the menu bar's
// extension arrow) without naming its format: call it where nothing waits.
void LoadImagePlugins();

} // namespace rulvane
