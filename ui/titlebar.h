// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace rulvane {

// A window's own title bar, for a window that the window system leaves
// without one: the title, and a drag on it moves the window. With
// MinimiseAndClose it also has the icon and those two buttons, and never a
// maximise button.
class TitleBar : public QLabel
{
public:
    enum Buttons { NoButtons, MinimiseAndClose };
    TitleBar(QWidget *window, Buttons buttons);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// The colours a title bar is drawn in under a palette.
struct CaptionColours {
    QColor background;
    QColor text;
};
CaptionColours captionColours(const QPalette &palette);

// Paints the one-pixel border of a window that draws its own title bar,
// on its outermost pixels at any scale; called from its paint event.
void paintWindowBorder(QWidget *window);

} // namespace rulvane
