// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

class QKeyEvent;

namespace rulvane {

// Ends a keystroke where it did its work: once the press of a key has
// closed one window, the rest of that stroke reaches no other control. Its
// repeats and its release are dropped, and so is the press and release
// that Windows makes again from the character the key typed, which would
// otherwise click the button that has the focus in the next window. The
// stroke is over at the key's release, at another key or at a click.
void endKeystrokeHere(const QKeyEvent *press);

} // namespace rulvane
