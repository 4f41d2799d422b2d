// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/controls.h"

namespace rulvane {

// The faces of the main window's panels beyond the dialog face, in one
// place: both panels draw their results in one.
inline QFont resultFont()
{
    return makeFont("Arial", 36);
}

inline QFont diceTypeFont()
{
    return makeFont("Arial", 15.75);
}

inline QFont instructionFont()
{
    return makeFont("MS Sans Serif", 8.25, FontStyle::Underline);
}

} // namespace rulvane
