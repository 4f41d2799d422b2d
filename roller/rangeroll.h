// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace rulvane {

// A draw is the top 24 bits of a 32-bit engine output times 2^-24: every
// value is exact in single precision, uniform over [0, 1), and never 1.
constexpr float DrawFromBits(std::uint32_t bits)
{
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

// The largest draw there is: 1 - 2^-24.
inline constexpr float LargestDraw = DrawFromBits(0xFFFFFFFFu);

// A Mersenne Twister whose whole state is spread from one seed value.
class DrawEngine
{
public:
    explicit DrawEngine(std::uint64_t seed = 0) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint32_t nextBits() { return static_cast<std::uint32_t>(engine_()); }
    float nextDraw() { return DrawFromBits(nextBits()); }

private:
    std::mt19937 engine_;
};

// Seconds since local midnight at a moment, now unless one is given, with
// the fraction, in single precision.
float SecondsSinceMidnight(std::chrono::system_clock::time_point moment = std::chrono::system_clock::now());

// The seed that a time of day gives: the bit pattern of the float, so that
// every representable time of day seeds a different sequence.
std::uint64_t SeedFromTimeOfDay(float secondsSinceMidnight);

// The program-wide generator, seeded once per run from the time of day.
DrawEngine &ProgramEngine();
void SeedRandom();

// The next draw of the program's one sequence.
float NextDraw();

// Tests replace the program's draws with a scripted or seeded source;
// an empty function puts the program's own generator back.
using DrawSource = std::function<float()>;
void SetDrawSource(DrawSource source);

// The greatest whole number not above r * span + base, formed in double
// precision; one draw per call. The result lies in [base, base + span - 1].
long long RangeRoll(long long base, long long span);

// A whole-number result as plain decimal digits, with "-" when negative:
// no exponent, decimal point or grouping, however large.
std::string ResultText(double wholeNumber);

} // namespace rulvane
