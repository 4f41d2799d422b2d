// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// Counts the totals of a few rolls over many seeded draws, made by the
// program's own rule and generator, for the fairness picture
// (tools/fairness_picture.py): a line "ROLL TOTAL COUNT" each.
//
//   rulvane-totals SEED DRAWS

#include "roller/rangeroll.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rulvane-totals SEED DRAWS\n");
        return 2;
    }
    const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    const long long draws = std::strtoll(argv[2], nullptr, 10);
    // Each roll as the program makes it: N dice of S sides are one draw
    // over N to N times S, and a modifier adds to that.
    struct Roll {
        const char *name;
        long long dice, sides, modifier;
    };
    for (const Roll &roll : {Roll{"3d6", 3, 6, 0}, Roll{"1d20+5", 1, 20, 5}, Roll{"2d100", 2, 100, 0}}) {
        rulvane::DrawEngine engine(seed);
        rulvane::SetDrawSource([&engine] { return engine.nextDraw(); });
        const long long span = roll.dice * roll.sides - roll.dice + 1;
        std::vector<long long> counts(static_cast<std::size_t>(span));
        for (long long i = 0; i < draws; ++i)
            ++counts[static_cast<std::size_t>(rulvane::RangeRoll(roll.dice, span) - roll.dice)];
        for (long long i = 0; i < span; ++i)
            std::printf("%s %lld %lld\n", roll.name, roll.dice + i + roll.modifier, counts[static_cast<std::size_t>(i)]);
    }
    return 0;
}
