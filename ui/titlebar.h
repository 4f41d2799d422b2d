// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPoint>

#include <optional>

namespace rulvane {

// A window's own title bar, for a window that the window system leaves
// without one: the title, and a drag on it moves the window. With
// MinimiseAndClose it also has the icon and those two buttons, with
// CloseOnly a close button; never a maximise button.
//
// Plain is the desktop's look, light in the window's own colours, for a
// window on a compositor that draws no title bars; Highlight is a caption
// on the highlight colour. Either way an inactive window's bar is in the
// window's colours with a dimmed caption, as window managers draw one.
class TitleBar : public QLabel
{
    Q_OBJECT

public:
    enum class Buttons { NoButtons, CloseOnly, MinimiseAndClose };
    enum class Look { Plain, Highlight };
    TitleBar(QWidget *window, Buttons buttons, Look look);

    // The bar's colours as it is drawn now, and its caption's.
    QColor background() const;
    QColor caption() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasTheKeys() const;

    Look look_;
    std::optional<QPoint> pressedAt_;
};

// Whether a window draws its own title bar: the one answer that a window,
// and the messages it opens, ask.
bool hasOwnTitleBar(const QWidget *window);

// Gives a window of the toolkit's own making (a message box) the program's
// title bar, with a close button and a border, in place of the toolkit's
// stand-in: to be called before it is shown.
void giveOwnTitleBar(QWidget *window);

// The border of a window that draws its own title bar, in pixels: its
// layout keeps this much free at each edge for paintWindowBorder.
constexpr int WindowBorder = 1;

// Paints that border on the window's outermost pixels at any scale;
// called from its paint event.
void paintWindowBorder(QWidget *window);

} // namespace rulvane
