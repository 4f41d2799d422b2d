// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

class QKeyEvent;
class QWidget;

namespace rulvane {

// What the desktop's window system does for the program's windows, and the
// few hints the toolkit has no word for: X11, Wayland and Windows, each in
// this one place. Each is a no-op where it does not apply.

// Keeps a window that is not shown yet off taskbars and pagers (X11).
void keepOffTaskbar(QWidget *window);

// Names the program's launcher on a window that is not shown yet, so that
// task managers match the two (X11 before Qt 6.8; the toolkit does it
// elsewhere).
void nameLauncher(QWidget *window);

// Gives a shown window the keyboard at once, as well as asking the window
// manager to make it active (X11): when the window that had the keyboard
// is about to go, xfwm4 can mark the new one active and leave the keyboard
// with none, the program's own answer to it coming too late.
void giveKeyboardFocus(QWidget *window);

// Whether the window system draws title bars for the program's windows.
// Only a Wayland compositor without server-side decorations leaves them to
// the program; the toolkit's own then offers a maximise button on every
// window, fixed size or not.
bool windowSystemDrawsTitleBars();

// Whether screen readers name a control by the label that names it (the
// labelled-by relation of Linux's AT-SPI) rather than by its own name, as
// on Windows. Naming it both ways there has it heard twice.
bool readersNameByLabels();

// Whether a key is the one where US keyboards have the letter Q, by its
// place, whatever the layout puts there (X11 and Wayland, by the xkb key
// code). On Windows the toolkit itself reads a letter key with Ctrl by its
// place.
bool isKeyOfLatinQ(const QKeyEvent *event);

// Whether the toolkit's message boxes copy their text on Ctrl+C, as they
// do on Windows alone.
bool toolkitCopiesMessages();

// Keeps the toolkit's own warnings about a desktop's harmless slips off
// standard error: under mutter, Qt 6.8 warns at every window that closes
// of a text-input leave for no surface, which mutter sends. The program's
// own messages, and the toolkit's others, still go out; QT_LOGGING_RULES
// brings these back.
void quietDesktopSlips();

// Follows the desktop's dark mode where the toolkit's own choice of style
// would not: Windows 10's style (windowsvista) draws only light, so there,
// while Windows is dark, the toolkit's own style draws the windows in the
// dark palette Windows gives. Windows 11's style, and the Linux desktops'
// styles, follow it themselves. A style the user chose (-style) is kept.
void followDarkMode();

// Ends the program with a status: its event loop returns. In a page, where
// the loop never returns, the program's run-time ends there and then, and
// the page is told.
void endProgram(int status);

// Tells the user that no window can be shown, on standard error (no
// display to open). On Windows the toolkit has told them already.
void tellNoDisplay();

} // namespace rulvane
