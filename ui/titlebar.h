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


// The border of a window that draws its own title bar, in pixels: its
// layout keeps this much free at each edge for paintWindowBorder.
constexpr int WindowBorder = 1;

// Paints that border on the window's outermost pixels at any scale;
// called from its paint event.
void paintWindowBorder(QWidget *window);

} // namespace rulvane
