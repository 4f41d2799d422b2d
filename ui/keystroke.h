// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

class QAction;
class QKeyEvent;
class QMenuBar;

namespace rulvane {

// Ends a keystroke where it did its work: once the press of a key has
// closed one window, the rest of that stroke reaches no other control. Its
// repeats and its release are dropped, and so is the press and release
// that Windows makes again from the character the key typed, which would
// otherwise click the button that has the focus in the next window. The
// stroke is over at the key's release, at another key or at a click.
void endKeystrokeHere(const QKeyEvent *press);

// Whether a key press types a character, as the desktops deliver it: with
// its text, or where a browser gives no text for a key that has one
// elsewhere (Enter, Esc, Backspace, Tab, Delete), as that key. Arrows,
// function keys and modifiers alone type none.
bool typesCharacter(const QKeyEvent *press);

// Takes a held key's repeats for repeats when the window system reports
// them as new strokes, as X11 does when the program is busy: the press that
// follows a release of the same key at the same time is a repeat. Without
// this, a held Space clicks a button over and over, closes the message it
// opened and types over the text of a box. Done once, for the whole program.
void mendMissedKeyRepeats();

// Ctrl+Q triggers the action from the key where Q is also where the
// keyboard layout puts a letter of another script there (Russian or
// Persian alone): the toolkit finds the Latin letter only in a Latin
// layout that the desktop also has. A layout with a Latin letter or a sign
// there (French, Dvorak, Greek) keeps the key as it is.
void takeCtrlQByPlace(QAction *action);

// Left and Right in an open menu of the bar close it and open the next one,
// as F10 opens the first: by its name, its entries a Down away. Moving from
// one open menu to the next itself, the toolkit hands the focus back to the
// control behind the menus for a moment, and screen readers then speak
// that control over the open menu.
void stepThroughMenusQuietly(QMenuBar *bar);

} // namespace rulvane
