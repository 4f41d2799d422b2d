// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/rangeroll.h"

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace rulvane {

void DrawEngine::reseed(std::uint64_t seed)
{
    // seed_seq takes 32-bit words, so the seed goes in as its low half, then its high half.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

float SecondsSinceMidnight(std::chrono::system_clock::time_point now)
{
    using namespace std::chrono;
    const auto whole = floor<seconds>(now);
    const std::time_t t = system_clock::to_time_t(whole);
    // The standard call, on every platform: only the window thread asks
    // for the time, so its shared result is not raced for.
    const std::tm local = *std::localtime(&t);
    const double fraction = duration<double>(now - whole).count();
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

std::uint64_t SeedFromTimeOfDay(float secondsSinceMidnight)
{
    return std::bit_cast<std::uint32_t>(secondsSinceMidnight);
}

DrawEngine &ProgramEngine()
{
    // Built on first use with seed 0: until SeedRandom runs, the draws are the same in every run.
    static DrawEngine engine;
    return engine;
}

void SeedRandom()
{
    ProgramEngine().reseed(SeedFromTimeOfDay(SecondsSinceMidnight()));
}

namespace {
DrawSource &injectedSource()
{
    static DrawSource source;
    return source;
}
} // namespace

void SetDrawSource(DrawSource source)
{
    injectedSource() = std::move(source);
}

float NextDraw()
{
    const DrawSource &source = injectedSource();
    return source ? source() : ProgramEngine().nextDraw();
}

long long RangeRoll(long long base, long long span)
{
    const double r = NextDraw();
    // For 2d6, base 2 and span 11, a draw of 0 gives 2, 0.5 gives floor(7.5) = 7 and the largest
    // gives 12. One draw picks the total, so totals are spread evenly, not as a sum of separate
    // dice.
    return static_cast<long long>(std::floor(r * static_cast<double>(span) + static_cast<double>(base)));
}

std::string ResultText(double wholeNumber)
{
    if (wholeNumber == 0)
        return "0"; // no "-0"
    char text[400]; // a double's largest whole value has 309 digits
    // to_chars writes no final null, so the string is cut at end.
    const auto [end, error] = std::to_chars(text, text + sizeof text, wholeNumber, std::chars_format::fixed, 0);
    return error == std::errc{} ? std::string(text, end) : std::string{};
}

} // namespace rulvane
