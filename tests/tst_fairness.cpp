// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/expertroll.h"
#include "roller/presets.h"
#include "roller/rangeroll.h"
#include "testing.h"

#include <QTest>

#include <cmath>
#include <map>
#include <vector>

using namespace rulvane;


namespace {

constexpr std::uint32_t DrawCount = 1u << 24; // every draw there is

// Rolls the range once for every possible draw, in order, and counts how
// often each total comes up.
std::vector<long> countsOverEveryDraw(long long base, long long span)
{
    std::uint32_t next = 0;
    SetDrawSource([&next] { return DrawFromBits(next++ << 8); });
    std::vector<long> counts(span);
    bool inRange = true;
    for (std::uint32_t i = 0; i < DrawCount; ++i) {
        const long long total = RangeRoll(base, span);
        inRange = inRange && total >= base && total < base + span;
        if (inRange)
            ++counts[total - base];
    }
    SetDrawSource({});
    if (!inRange)
        counts.clear();
    return counts;
}

// Each total has the floor or the ceiling of 2^24 / span draws: no total,
// the lowest and the highest included, is favoured by more than one draw.
bool sharesAreEven(const std::vector<long> &counts, long long span)
{
    if (counts.size() != std::size_t(span))
        return false;
    const long low = long(DrawCount / span);
    const long high = low + (DrawCount % span != 0);
    long total = 0;
    for (long c : counts) {
        if (c < low || c > high)
            return false;
        total += c;
    }
    return total == long(DrawCount);
}

} // namespace

class TestFairness : public QObject
{
    Q_OBJECT


private slots:
    // Exact, not statistical: over all 2^24 draws every total of a preset
    // has its fair share, to one draw in 2^24.
    void everyPresetIsExactlyFair_data() { testing::presetRows(); }
    void everyPresetIsExactlyFair()
    {
        QFETCH(const DicePreset *, preset);
        const std::vector<long> counts = countsOverEveryDraw(preset->Base(), preset->Span());
        QVERIFY(sharesAreEven(counts, preset->Span()));
    }

    // Expert ranges of millions of totals: still within one draw of even,
    // each total of a 2^24 range has exactly one draw.
    void largeRangesAreExactlyFair_data()
    {
        QTest::addColumn<long long>("base");
        QTest::addColumn<long long>("span");
        QTest::newRow("1d1000000") << 1LL << 1000000LL;
        QTest::newRow("3d1000000") << 3LL << 2999998LL;
        QTest::newRow("span 2^24") << 0LL << (1LL << 24);
    }

    void largeRangesAreExactlyFair()
    {
        QFETCH(long long, base);
        QFETCH(long long, span);
        QVERIFY(sharesAreEven(countsOverEveryDraw(base, span), span));
    }

    // The expert arithmetic, with a modifier and the clamp, over every draw.
    void expertTotalsAreExactlyFair_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<QString>("sides");
        QTest::addColumn<QString>("modifier");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("3d6+2") << "3" << "6" << "+2" << 5 << 20;
        QTest::newRow("2d20+0") << "2" << "20" << "+0" << 2 << 40;
        QTest::newRow("15d8-5") << "15" << "8" << "-5" << 10 << 115;
        QTest::newRow("10d100+10") << "10" << "100" << "+10" << 20 << 1010;
    }

    void expertTotalsAreExactlyFair()
    {
        QFETCH(QString, dice);
        QFETCH(QString, sides);
        QFETCH(QString, modifier);
        QFETCH(int, low);
        QFETCH(int, high);
        const double n = ReadNumber(dice.toStdString()).value;
        const double s = ReadNumber(sides.toStdString()).value;
        const double m = ReadNumber(modifier.toStdString()).value;
        std::vector<long> counts(high - low + 1);
        for (std::uint32_t i = 0; i < DrawCount; ++i) {
            const double v = ExpertTotal(n, s, m, DrawFromBits(i << 8));
            QVERIFY(v >= low && v <= high);
            ++counts[std::size_t(v - low)];
        }
        QVERIFY(sharesAreEven(counts, high - low + 1));
    }

    // With -3 on 1d4 the shown result is 0 for three draws in four.
    void clampShowsZeroForItsShare()
    {
        std::map<std::string, long> shown;
        for (std::uint32_t i = 0; i < DrawCount; i += 16)
            ++shown[*ExpertRoll("1", "4", "-3", DrawFromBits(i << 8)).result];
        QCOMPARE(shown.size(), std::size_t{2});
        QCOMPARE(shown["0"], long(DrawCount / 16 / 4 * 3));
        QCOMPARE(shown["1"], long(DrawCount / 16 / 4));
    }

    // The program's own generator, seeded: a chi-square over each preset,
    // and the lowest and highest totals at their expected rate (within
    // 4.5 standard deviations; the seed is fixed, so this cannot flake).
    void seededGeneratorIsUniform_data() { testing::presetRows(); }
    void seededGeneratorIsUniform()
    {
        QFETCH(const DicePreset *, preset);
        testing::SeededDraws draws(0x5eed0000u + std::uint32_t(preset - DicePresets.data()));
        const long long span = preset->Span();
        const long rolls = 400 * long(span);
        std::vector<long> counts(span);
        for (long i = 0; i < rolls; ++i)
            ++counts[RangeRoll(preset->Base(), span) - preset->Base()];
        const double statistic = testing::chiSquare(counts);
        QVERIFY2(statistic < testing::chiSquareLimit(int(span) - 1), qPrintable(QString::number(statistic)));

        const double p = 1.0 / double(span);
        const double expected = rolls * p;
        const double slack = 4.5 * std::sqrt(rolls * p * (1 - p));
        QVERIFY2(std::abs(counts.front() - expected) < slack, qPrintable(QString::number(counts.front())));
        QVERIFY2(std::abs(counts.back() - expected) < slack, qPrintable(QString::number(counts.back())));
    }

    // Millions of totals, counted in a thousand bands of equal width.
    void seededGeneratorIsUniformOverMillions()
    {
        testing::SeededDraws draws(424242);
        const long long span = 5000000;
        const long bands = 1000;
        std::vector<long> counts(bands);
        for (long i = 0; i < 4000000; ++i)
            ++counts[(RangeRoll(1, span) - 1) / (span / bands)];
        const double statistic = testing::chiSquare(counts);
        QVERIFY2(statistic < testing::chiSquareLimit(bands - 1), qPrintable(QString::number(statistic)));
    }
};

QTEST_APPLESS_MAIN(TestFairness)
#include "tst_fairness.moc"
