// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rulvane {

// Reading a box's text as a number: an optional sign, digits and an optional
// decimal fraction ("3", "+2", "-1.5", ".5", "4."), with white space of any
// kind around it. Digits of every script are read by their value; the
// minus sign U+2212, the full-width signs and point, and the Arabic decimal
// point as the plain ones; format characters that draw nothing (direction
// marks, zero-width spaces and joiners, soft hyphens) as nothing. Exponents, "inf", "nan", hexadecimal and
// thousands or decimal commas are refused.
struct NumberReading {
    enum class Status { Ok, Empty, NotANumber, TooLarge };
    Status status;
    double value;
};
NumberReading ReadNumber(std::string_view text);

// A text on one line: each tab, line break or other control character
// becomes a space, so a pasted "3\n" reads and shows as "3 ".
std::string OneLine(std::string_view text);

// The echo of a request: "1d4, Modifier: +0". Each text is shown as the
// box shows it: on one line, without the white space around it or the
// characters that draw nothing.
std::string EchoText(std::string_view dice, std::string_view sides, std::string_view modifier);

// The expert total before the clamp, in double precision and in this order:
// S times N, plus 1, minus N, times r, plus N, plus M, then the floor.
double ExpertTotal(double dice, double sides, double modifier, float r);

// One expert roll over the three box texts with the draw r already taken:
// either the text to show as the result ("0" for totals below zero), or an
// error that names the box and what it held, and which box that is (the
// number of dice for a total too large, the first box of the three).
enum class ExpertBox { Dice, Sides, Modifier };
struct ExpertOutcome {
    std::optional<std::string> result;
    std::string error;
    ExpertBox errorBox = ExpertBox::Dice;
};
ExpertOutcome ExpertRoll(std::string_view dice, std::string_view sides, std::string_view modifier, float r);

} // namespace rulvane
