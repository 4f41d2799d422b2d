// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// The pure paths: a draw, a range roll, a result's text, an expert roll,
// and one on the longest texts the boxes take.

#include "roller/expertroll.h"
#include "roller/rangeroll.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace rulvane;

static void Draw(benchmark::State &state)
{
    DrawEngine engine(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.nextDraw());
}
BENCHMARK(Draw);

static void RangeRoll2d6(benchmark::State &state)
{
    SeedRandom();
    for (auto _ : state)
        benchmark::DoNotOptimize(RangeRoll(2, 11));
}
BENCHMARK(RangeRoll2d6);

static void ResultTextSmall(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ResultText(12));
}
BENCHMARK(ResultTextSmall);

static void ResultTextHuge(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ResultText(1e300));
}
BENCHMARK(ResultTextHuge);

static void ExpertRoll3d6Plus2(benchmark::State &state)
{
    DrawEngine engine(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExpertRoll("3", "6", "+2", engine.nextDraw()));
}
BENCHMARK(ExpertRoll3d6Plus2);

// Three boxes of 32767 characters, read and echoed: the cost of a long text
// is the cost of reading it once.
static void ExpertRollLongestTexts(benchmark::State &state)
{
    const std::string longest = std::string(32766, '0') + '1';
    DrawEngine engine(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExpertRoll(longest, longest, longest, engine.nextDraw()));
        benchmark::DoNotOptimize(EchoText(longest, longest, longest));
    }
}
BENCHMARK(ExpertRollLongestTexts)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
