// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QScreen;
class QStyle;
class QWidget;

class QColor;

namespace rulvane {

// Places and sizes are laid out in twips; 15 twips make one logical pixel.
constexpr int twips(int value)
{
    return (value + 7) / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// A font asked for by family and point size, with its style flags.
enum class FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)
QFont makeFont(const char *family, qreal pointSize, FontStyles style = FontStyle::Plain);

// The font of every control whose font is not its own: Arial 8.25, as
// narrow as the classic dialog face the controls were laid out for, so
// that captions fit on any desktop, and one face less to look up at start.
QFont dialogFont();

// Named controls at their places; a label's text is plain and top-aligned.
QLabel *placeLabel(QLabel *label, const char *name, const QString &caption, const QRect &rect,
                   Qt::Alignment alignment = Qt::AlignLeft);
QLabel *addLabel(QWidget *parent, const char *name, const QString &caption, const QRect &rect,
                 Qt::Alignment alignment = Qt::AlignLeft);
QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, const QRect &rect);
QGroupBox *addFrame(QWidget *parent, const char *name, const QString &caption, const QRect &rect);

// The toolkit's own style, one for the program, for a control that the
// desktop's style cannot draw as it must look.
QStyle *fallbackStyle();

// Whether a button reads as one on the ground it stands on, as its style
// draws it: its caption reads on its face at rest, under the mouse and with
// the focus, and its edge shows. Some styles draw in colours of their own,
// not the palette's: Adwaita's dark variant a dark face, Windows 11's style
// in dark mode a light grey face under the mouse and an edge that only a
// dark ground shows.
bool readsAsButton(QPushButton *button);

// Has the toolkit's own style draw every button of a panel where the
// desktop's style would draw them so that they do not read as buttons. They
// share one look: the first tells for all.
void drawButtonsReadably(QWidget *panel);

// The WCAG contrast ratio of two colours as the toolkit holds them.
double contrastBetween(const QColor &a, const QColor &b);

// Tab moves through the controls in this order.
void setTabChain(const QList<QWidget *> &order);

// Gives the focus to the first control that Tab reaches in a panel.
void focusFirstControl(QWidget *panel);

// Gives a control a new accessible name and tells screen readers of it.
void setSpokenName(QWidget *widget, const QString &name);

// Where a window's frame stands in the middle of a screen's free area (the
// screen less its panels and docks); one too tall or too wide for it
// starts at that area's top or left, so that its title bar can always be
// reached.
QRect centredFrame(QRect frame, QRect area);

// Moves a top-level window so that it stands in the middle of its screen,
// frame included, once the window manager has framed it. One too large for
// the screen starts at its top left, title bar in sight.
void centerOnScreen(QWidget *window);

// Makes a window transient for another, which it outlives: on Wayland a
// window whose transient parent goes is closed with it, so the window lets
// go of its parent as the parent closes, before its native window goes,
// and takes the keyboard, which no window manager is bound to give it.
void makeTransientFor(QWidget *window, QWidget *parent);

// Moves a window that centerOnScreen placed to the middle of another
// screen: the one that shows the window it belongs to.
void centerOnScreen(QWidget *window, QScreen *screen);

} // namespace rulvane
