// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// libFuzzer target for the expert roll: three box texts and a draw go
// through number reading, the arithmetic and the result text, and every
// answer is checked against a slow reading and formatting of its own.
//
// Input: three bytes of draw bits, then the dice, sides and modifier texts
// separated by newlines.

#include "roller/expertroll.h"
#include "roller/rangeroll.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

using namespace rulvane;
using Status = NumberReading::Status;

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// The number forms, said once more as a regular expression, and read by
// the C library: for texts in ASCII, with its white space around.
NumberReading slowReading(const std::string &text)
{
    static const std::regex blank("[ \t\n\v\f\r]*");
    static const std::regex number("[ \t\n\v\f\r]*[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)[ \t\n\v\f\r]*");
    if (std::regex_match(text, blank))
        return {Status::Empty, 0};
    if (!std::regex_match(text, number))
        return {Status::NotANumber, 0};
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return {Status::TooLarge, 0};
    return {Status::Ok, value};
}

std::string slowText(double v)
{
    if (v < 0)
        return "0";
    std::vector<char> text(400);
    std::snprintf(text.data(), text.size(), "%.0f", v);
    return text.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::uint32_t bits = (std::uint32_t(data[0]) << 24) | (std::uint32_t(data[1]) << 16)
                               | (std::uint32_t(data[2]) << 8);
    const float r = DrawFromBits(bits);
    check(r >= 0.0f && r < 1.0f, "draw in [0, 1)");

    std::string texts[3];
    int box = 0;
    for (std::size_t i = 3; i < size; ++i) {
        if (data[i] == '\n' && box < 2)
            ++box;
        else
            texts[box] += char(data[i]);
    }

    NumberReading readings[3];
    for (int i = 0; i < 3; ++i) {
        readings[i] = ReadNumber(texts[i]);
        // Other characters (Unicode's spaces, other scripts' digits, signs
        // of other forms) are read by tables that the unit tests check
        // row by row; here they need only be read without a fault.
        const auto outsideAscii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
        if (std::any_of(texts[i].begin(), texts[i].end(), outsideAscii))
            continue;
        const NumberReading slow = slowReading(texts[i]);
        check(readings[i].status == slow.status, "reading status");
        if (slow.status == Status::Ok) {
            const bool same = readings[i].value == slow.value
                              || std::abs(readings[i].value - slow.value) <= DBL_MIN; // underflow to zero
            check(same, "reading value");
        }
    }

    const ExpertOutcome outcome = ExpertRoll(texts[0], texts[1], texts[2], r);
    const bool allRead = readings[0].status == Status::Ok && readings[1].status == Status::Ok
                         && readings[2].status == Status::Ok;
    check(outcome.result.has_value() != !outcome.error.empty(), "a result or an error, never both");
    if (!allRead) {
        check(!outcome.result, "no result from a bad text");
        return 0;
    }

    const double n = readings[0].value;
    const double s = readings[1].value;
    const double m = readings[2].value;
    const double v = std::floor((((s * n) + 1.0) - n) * double(r) + n + m);
    if (!std::isfinite(v)) {
        check(!outcome.result, "no result past the range of double");
        return 0;
    }
    check(outcome.result.has_value(), "a result for finite arithmetic");
    check(*outcome.result == slowText(v), "result text");
    check(outcome.result->find_first_not_of("0123456789") == std::string::npos, "plain digits");
    return 0;
}
