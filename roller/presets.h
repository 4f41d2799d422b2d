// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace rulvane {

// One preset button of the simple panel: Count dice of Sides sides.
struct DicePreset {
    const char *Name;    // the button's object name
    const char *Caption; // "2d6"
    int Count;
    int Sides;

    constexpr long long Base() const { return Count; }
    constexpr long long Span() const { return static_cast<long long>(Count) * Sides - Count + 1; }
    std::string TypeText() const { return std::string(Caption) + " ="; }

    // What a screen reader says for the button: "Roll 2 dice of 6 sides".
    std::string SpokenRoll() const
    {
        return "Roll " + std::to_string(Count) + (Count == 1 ? " die of " : " dice of ") + std::to_string(Sides)
               + " sides";
    }
};

// Die sizes in row order, top to bottom; counts run left to right.
inline constexpr std::array<int, 7> PresetRowSides{4, 6, 8, 10, 12, 20, 100};

inline constexpr std::array<DicePreset, 35> DicePresets{{
    {"oned4", "1d4", 1, 4},
    {"onedsix", "1d6", 1, 6},
    {"onedeight", "1d8", 1, 8},
    {"onedten", "1d10", 1, 10},
    {"onedtwelve", "1d12", 1, 12},
    {"onedtwenty", "1d20", 1, 20},
    {"onedhundred", "1d100", 1, 100},
    {"twodfour", "2d4", 2, 4},
    {"twodsix", "2d6", 2, 6},
    {"twodeight", "2d8", 2, 8},
    {"twodten", "2d10", 2, 10},
    {"twodtwelve", "2d12", 2, 12},
    {"twodtwenty", "2d20", 2, 20},
    {"twodhundred", "2d100", 2, 100},
    {"threedfour", "3d4", 3, 4},
    {"threedsix", "3d6", 3, 6},
    {"threedeight", "3d8", 3, 8},
    {"threedten", "3d10", 3, 10},
    {"threedtwelve", "3d12", 3, 12},
    {"threedtwenty", "3d20", 3, 20},
    {"threedhundred", "3d100", 3, 100},
    {"fourdfour", "4d4", 4, 4},
    {"fourdsix", "4d6", 4, 6},
    {"fourdeight", "4d8", 4, 8},
    {"fourdten", "4d10", 4, 10},
    {"fourdtwelve", "4d12", 4, 12},
    {"fourdtwenty", "4d20", 4, 20},
    {"fourdhundred", "4d100", 4, 100},
    {"fivedfour", "5d4", 5, 4},
    {"fivedsix", "5d6", 5, 6},
    {"fivedeight", "5d8", 5, 8},
    {"fivedten", "5d10", 5, 10},
    {"fivedtwelve", "5d12", 5, 12},
    {"fivedtwenty", "5d20", 5, 20},
    {"fivedhundred", "5d100", 5, 100},
}};

constexpr const DicePreset &presetOf(int count, int sides)
{
    return *std::find_if(DicePresets.begin(), DicePresets.end(),
                         [=](const DicePreset &p) { return p.Count == count && p.Sides == sides; });
}

// Where a preset button sits in its panel, in twips: a column per count,
// a row per die size, every button 1095 by 375.
inline constexpr int PresetWidthTwips = 1095;
inline constexpr int PresetHeightTwips = 375;

constexpr int PresetLeftTwips(const DicePreset &preset)
{
    return 240 + 1200 * (preset.Count - 1);
}

constexpr int PresetTopTwips(const DicePreset &preset)
{
    const auto row = std::find(PresetRowSides.begin(), PresetRowSides.end(), preset.Sides) - PresetRowSides.begin();
    return 360 + 480 * static_cast<int>(row);
}

} // namespace rulvane
