// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/rangeroll.h"
#include "testing.h"

#include <QTest>

#include <chrono>
#include <ctime>

#include <cmath>
#include <vector>

using namespace rulvane;
using testing::ScriptedDraws;

// Follows a roll from the clock to the total: the time of day becomes seconds, the seconds seed an
// engine, raw bits become a draw from 0 up to but not including 1, and a base and span turn that
// draw into a whole total. The text form of a total is checked separately. Rolls take their draws
// from a script put in place by a local object, so each expected total is exact. The time zone has
// to be set before the clock tests run, which is why it is done once at the start.
class TestRangeRoll : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // tzset reads TZ from the environment, so the variable has to be set first. In another
        // zone the expected seconds would be off by that zone's offset.
        qputenv("TZ", "UTC");
        tzset();
    }

    void drawsAreTheTop24BitsAndNeverOne()
    {
        QCOMPARE(DrawFromBits(0), 0.0f);
        QCOMPARE(DrawFromBits(0xFFu), 0.0f); // the low 8 bits do not count
        // The lowest bit that counts: 0x100 without its low 8 bits is 1, and 1 of 2^24 steps is
        // 2^-24.
        QCOMPARE(DrawFromBits(0x100u), 0x1p-24f);
        QCOMPARE(LargestDraw, 1.0f - 0x1p-24f);
        // QCOMPARE on floats allows a small relative difference and would take 1.0f as equal here,
        // so the strict bound needs its own check. A draw of 1 would give a total one past the
        // range.
        QVERIFY(LargestDraw < 1.0f);
    }

    void rollEdges_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<long long>("base");
        QTest::addColumn<long long>("span");
        QTest::addColumn<long long>("expected");

        QTest::newRow("1d4, smallest draw") << 0.0f << 1LL << 4LL << 1LL;
        QTest::newRow("1d4, largest draw") << LargestDraw << 1LL << 4LL << 4LL;
        QTest::newRow("2d6, smallest draw") << 0.0f << 2LL << 11LL << 2LL;
        // Two dice have 11 totals, 2 to 12. Eleven times the largest draw is just under 11, its
        // floor is 10, and 2 + 10 = 12.
        QTest::newRow("2d6, largest draw") << LargestDraw << 2LL << 11LL << 12LL;
        QTest::newRow("5d100, largest draw") << LargestDraw << 5LL << 496LL << 500LL;
        QTest::newRow("span 1, largest draw") << LargestDraw << 7LL << 1LL << 7LL;
        QTest::newRow("span 1, middle draw") << 0.5f << 7LL << 1LL << 7LL;
        // With a span of 4 the steps lie at quarters. Just below 0.25 the product stays under 1
        // and the total is 1; at 0.25 it is exactly 1 and the total is 2.
        QTest::newRow("1d4, just below a step") << std::nextafter(0.25f, 0.0f) << 1LL << 4LL << 1LL;
        QTest::newRow("1d4, on a step") << 0.25f << 1LL << 4LL << 2LL;
    }

    void rollEdges()
    {
        QFETCH(float, draw);
        QFETCH(long long, base);
        QFETCH(long long, span);
        QFETCH(long long, expected);
        ScriptedDraws draws({draw});
        QCOMPARE(RangeRoll(base, span), expected);
    }

    void everyRollTakesExactlyOneDraw()
    {
        // A roll that took two draws would shift the rest of the script, and the second roll would
        // no longer see the largest draw. The last is 1 + floor(0.5 * 4) = 3.
        ScriptedDraws draws({0.0f, LargestDraw, 0.5f});
        QCOMPARE(RangeRoll(1, 4), 1LL);
        QCOMPARE(RangeRoll(1, 4), 4LL);
        QCOMPARE(RangeRoll(1, 4), 3LL);
    }

    void seedingFollowsTheTimeOfDay()
    {
        DrawEngine morning(SeedFromTimeOfDay(32400.25f));
        DrawEngine sameMorning(SeedFromTimeOfDay(32400.25f));
        // Floats near 32400 lie about 0.002 apart, so .25 and .3 remain different seeds.
        DrawEngine later(SeedFromTimeOfDay(32400.3f));
        std::vector<std::uint32_t> a, b, c;
        for (int i = 0; i < 8; ++i) {
            a.push_back(morning.nextBits());
            b.push_back(sameMorning.nextBits());
            c.push_back(later.nextBits());
        }
        QCOMPARE(a, b);
        QVERIFY(a != c);
    }

    // The time of day is read with its fraction of a second, so two runs
    // started within one second seed differently. The tests' clock is in
    // UTC (set in initTestCase).
    void timeOfDayHasItsFraction_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("milliseconds"); // past the minute
        QTest::addColumn<float>("seconds");
        QTest::newRow("midnight") << 0 << 0 << 0 << 0.0f;
        QTest::newRow("a quarter second past one") << 1 << 0 << 250 << 3600.25f;
        // 23 hours and 59 minutes are 86340 seconds, and 59500 milliseconds add 59.5.
        QTest::newRow("half a second before midnight") << 23 << 59 << 59500 << 86399.5f;
    }

    void timeOfDayHasItsFraction()
    {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, milliseconds);
        QFETCH(float, seconds);
        using namespace std::chrono;
        // sys_days is midnight in UTC, so with TZ at UTC the amounts added are the time of day
        // itself.
        const auto moment = sys_days{2026y / December / 16} + hours * 1h + minutes * 1min + milliseconds * 1ms;
        QCOMPARE(SecondsSinceMidnight(moment), seconds);
    }

    void twoRunsInOneSecondRollDifferently()
    {
        using namespace std::chrono;
        const auto second = sys_days{2026y / December / 16} + 9h;
        DrawEngine first(SeedFromTimeOfDay(SecondsSinceMidnight(second + 250ms)));
        DrawEngine next(SeedFromTimeOfDay(SecondsSinceMidnight(second + 500ms)));
        std::vector<std::uint32_t> a, b;
        for (int i = 0; i < 8; ++i) {
            a.push_back(first.nextBits());
            b.push_back(next.nextBits());
        }
        QVERIFY(a != b);
    }

    void resultText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("12") << 12.0 << "12";
        QTest::newRow("zero") << 0.0 << "0";
        // Ordinary formatting keeps the sign of a negative zero and would show "-0".
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative") << -3.0 << "-3";
        QTest::newRow("10^15") << 1e15 << "1000000000000000";
        QTest::newRow("2^60") << std::ldexp(1.0, 60) << "1152921504606846976";
        // Beyond the range of a 64-bit integer, so the digits cannot come from a conversion to
        // long long.
        QTest::newRow("-10^20") << -1e20 << "-100000000000000000000";
    }

    void resultText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ResultText(value)), text);
    }

    void resultTextOfTheLargestDoubleIsPlainDigits()
    {
        const std::string text = ResultText(-1.7976931348623157e308);
        // The largest double has 309 digits before its point, and the minus sign makes 310.
        QCOMPARE(text.size(), std::size_t{310});
        QCOMPARE(text.front(), '-');
        // The search starts at 1 to pass over the sign; a point or an exponent would be found.
        QVERIFY(text.find_first_not_of("0123456789", 1) == std::string::npos);
    }
};

QTEST_APPLESS_MAIN(TestRangeRoll)
#include "tst_rangeroll.moc"
