// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

namespace rulvane {

// A colour as 8-bit sRGB channels.
struct Rgb {
    int red;
    int green;
    int blue;
};

// The WCAG relative luminance of a colour, 0 for black to 1 for white.
double relativeLuminance(Rgb colour);

// The WCAG contrast ratio of two colours, from 1 (none) to 21 (black on
// white); text reads at 4.5 or more.
double contrastRatio(Rgb a, Rgb b);

} // namespace rulvane
