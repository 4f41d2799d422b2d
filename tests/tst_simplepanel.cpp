// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"
#include "roller/presets.h"
#include "ui/controls.h"
#include "testing.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <set>

using namespace rulvane;
using testing::control;


// A preset's name spells its count, "d" and its sides in words.
static QString spelledName(int count, int sides)
{
    // Indexed by the count itself, so slot 0 is a filler and only counts 1 to 5 may be passed.
    static const char *counts[] = {"", "one", "two", "three", "four", "five"};
    // The one name that breaks the pattern, with a digit in place of "four". Tests look the button
    // up by this name.
    if (count == 1 && sides == 4)
        return QStringLiteral("oned4");
    // Any number of sides not listed falls through to "hundred", so a preset with a new size needs
    // its own word here.
    const QString words = sides == 4 ? "four" : sides == 6 ? "six" : sides == 8 ? "eight" : sides == 10 ? "ten"
                        : sides == 12 ? "twelve" : sides == 20 ? "twenty" : "hundred";
    return QString::fromLatin1(counts[count]) + "d" + words;
}

// Clicks the buttons of the simple panel in a fresh main window for each test or data row, and
// reads the two labels they fill. A ScriptedDraws or SeededDraws object in a test supplies the
// draws, so it has to be made before the first click and outlive the last.
class TestSimplePanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> main;

    // Looked up by object name at every call, not kept, because the window it belongs to is
    // replaced between tests.
    QLabel *result() const { return control<QLabel>(main.get(), "SimpleResult"); }
    QLabel *diceType() const { return control<QLabel>(main.get(), "DiceType"); }
    QPushButton *button(const char *name) const { return control<QPushButton>(main.get(), name); }


private slots:
    // QTest runs this before every test function and every data row, so no result carries over
    // from one to the next.
    void init()
    {
        main = testing::openMainWindow();
        QVERIFY(main);
    }

    void cleanup() { main.reset(); }

    void everyCombinationOnce()
    {
        // A set drops repeats, so a combination listed twice would leave fewer than 35, which is 5
        // counts times 7 sizes of dice.
        std::set<std::pair<int, int>> combinations;
        for (const DicePreset &preset : DicePresets)
            combinations.insert({preset.Count, preset.Sides});
        QCOMPARE(combinations.size(), std::size_t{35});
        // Pairs sort by count first, so the ends of the set hold the smallest and the largest
        // count.
        QCOMPARE(combinations.begin()->first, 1);
        QCOMPARE(combinations.rbegin()->first, 5);
    }

    void presetAgreesWithItsDice_data() { testing::presetRows(); }
    void presetAgreesWithItsDice()
    {
        QFETCH(const DicePreset *, preset);
        const int n = preset->Count;
        const int s = preset->Sides;
        QCOMPARE(QString::fromLatin1(preset->Name), spelledName(n, s));
        QCOMPARE(QString::fromLatin1(preset->Caption), QStringLiteral("%1d%2").arg(n).arg(s));
        QCOMPARE(preset->Base(), n);
        // The totals run from n to n * s with both ends included: 2d6 has 12 - 2 + 1 = 11.
        QCOMPARE(preset->Span(), n * s - n + 1);
        QCOMPARE(QString::fromStdString(preset->TypeText()), QStringLiteral("%1d%2 =").arg(n).arg(s));

        QPushButton *b = button(preset->Name);
        QCOMPARE(b->text(), QString::fromLatin1(preset->Caption));
        QCOMPARE(b->parentWidget()->objectName(), QStringLiteral("SimpleFrame"));
        // The place in this list is the button's row, so d4 is row 0 and d100 is row 6.
        const int row = QList<int>{4, 6, 8, 10, 12, 20, 100}.indexOf(s);
        // Columns go by count and rows by sides, measured in twips from the frame's corner. 3d8 is
        // column 2, row 2, at 240 + 2400 = 2640 across and 360 + 960 = 1320 down.
        QCOMPARE(b->geometry(), twipsRect(240 + 1200 * (n - 1), 360 + 480 * row, 1095, 375));
        QVERIFY(b->fontMetrics().horizontalAdvance(b->text()) < b->width());
    }

    // The smallest and the largest draw give the ends of the range.
    void clickRollsItsRange_data() { testing::presetRows(); }
    void clickRollsItsRange()
    {
        QFETCH(const DicePreset *, preset);
        // One draw for each of the two clicks, in order. For 5d100 they give 5 and then 5 + 495 =
        // 500.
        testing::ScriptedDraws draws({0.0f, LargestDraw});
        QTest::mouseClick(button(preset->Name), Qt::LeftButton);
        QCOMPARE(result()->text(), QString::number(preset->Count));
        QCOMPARE(diceType()->text(), QStringLiteral("%1 =").arg(preset->Caption));
        QTest::mouseClick(button(preset->Name), Qt::LeftButton);
        QCOMPARE(result()->text(), QString::number(preset->Count * preset->Sides));
    }

    void everyClickTakesOneDrawAndRewritesBoth()
    {
        testing::SeededDraws draws(7);
        QTest::mouseClick(button("fivedsix"), Qt::LeftButton);
        QCOMPARE(diceType()->text(), QStringLiteral("5d6 ="));
        // Both rolls leave the same type label, so comparing it again would not show that the
        // second click wrote it. The marker text does. The new total may equal the old one by
        // chance, so it is only compared with the marker.
        result()->setText(QStringLiteral("stale"));
        diceType()->setText(QStringLiteral("stale"));
        QTest::mouseClick(button("fivedsix"), Qt::LeftButton);
        QCOMPARE(diceType()->text(), QStringLiteral("5d6 ="));
        QVERIFY(result()->text() != QStringLiteral("stale"));
        QCOMPARE(draws.taken(), 2L);
    }

    // Through the real buttons, every total of a preset is as likely as any
    // other: 2 to 40 for 2d20, each about equally often.
    void totalsAreUniform_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("oned4") << "oned4" << 1 << 4;
        QTest::newRow("twodsix") << "twodsix" << 2 << 12;
        QTest::newRow("twodtwenty") << "twodtwenty" << 2 << 40;
        QTest::newRow("fivedhundred") << "fivedhundred" << 5 << 500;
    }

    void totalsAreUniform()
    {
        QFETCH(QString, name);
        QFETCH(int, low);
        QFETCH(int, high);
        // A fixed seed repeats the same draws in every run, so the statistic below cannot pass
        // once and fail the next time.
        testing::SeededDraws draws(1215);
        QPushButton *b = button(qPrintable(name));
        std::vector<long> counts(high - low + 1);
        // At least 100 clicks for each total, and 2000 more that help the small ranges. 2d20 has
        // 39 totals, so 5900 clicks, or about 151 for each.
        const long clicks = 100L * long(counts.size()) + 2000;
        for (long i = 0; i < clicks; ++i) {
            b->click();
            bool ok = false;
            const int total = result()->text().toInt(&ok);
            // A failed QVERIFY returns from the test, which keeps a total outside the range from
            // indexing past the counts.
            QVERIFY(ok && total >= low && total <= high);
            ++counts[total - low];
        }
        for (long c : counts)
            QVERIFY(c > 0);
        const double statistic = testing::chiSquare(counts);
        // The counts add up to a fixed number of clicks, so there is one degree of freedom fewer
        // than there are totals: 38 for 2d20.
        QVERIFY2(statistic < testing::chiSquareLimit(int(counts.size()) - 1), qPrintable(QString::number(statistic)));
    }

    void clearEmptiesBothAndTheNextClickFillsThem()
    {
        QTest::mouseClick(button("twodsix"), Qt::LeftButton);
        QVERIFY(!result()->text().isEmpty());
        QTest::mouseClick(button("ClearSimple"), Qt::LeftButton);
        QCOMPARE(result()->text(), QString());
        QCOMPARE(diceType()->text(), QString());
        QTest::mouseClick(button("onedtwenty"), Qt::LeftButton);
        QVERIFY(!result()->text().isEmpty());
        QCOMPARE(diceType()->text(), QStringLiteral("1d20 ="));
    }

    void resultAreaStandsAtItsPlace()
    {
        auto *form = control<QGroupBox>(main.get(), "SimpleResultForm");
        QCOMPARE(form->title(), QStringLiteral("Result"));
        QCOMPARE(form->geometry(), twipsRect(1440, 3840, 2295, 1095));
        QCOMPARE(result()->parentWidget(), form);
        // The label is a child of the group box, so its place is measured from the box and not
        // from the window.
        QCOMPARE(result()->geometry(), twipsRect(240, 240, 1815, 735));
        QVERIFY2(testing::hasArialMetrics(result()->font()), qPrintable(result()->font().family()));
        QCOMPARE(result()->font().pointSizeF(), 36.0);
        // The alignment is a set of flags. Only the horizontal one is tested, and the vertical one
        // is left open.
        QVERIFY(result()->alignment() & Qt::AlignHCenter);
        QCOMPARE(diceType()->geometry(), twipsRect(120, 4200, 1215, 495));
        QCOMPARE(diceType()->font().pointSizeF(), 15.75);
        QVERIFY(diceType()->alignment() & Qt::AlignRight);
        QCOMPARE(button("ClearSimple")->text(), QStringLiteral("Clear Results"));
        QCOMPARE(button("ClearSimple")->geometry(), twipsRect(3960, 3840, 2175, 495));

        // The largest total and the longest label fit in their frames.
        QVERIFY(result()->fontMetrics().horizontalAdvance(QStringLiteral("500")) <= result()->width());
        QVERIFY(diceType()->fontMetrics().horizontalAdvance(QStringLiteral("5d100 =")) <= diceType()->width());
    }

    void switchingModesKeepsTheResult()
    {
        // The script holds the roll's single draw. 3d8 has base 3 and span 22, so the largest draw
        // gives 3 + 21 = 24, which must still show after both switches.
        testing::ScriptedDraws draws({LargestDraw});
        QTest::mouseClick(button("threedeight"), Qt::LeftButton);
        QTest::mouseClick(button("SwitchToExpert"), Qt::LeftButton);
        QTest::mouseClick(button("SwitchToSimple"), Qt::LeftButton);
        QCOMPARE(result()->text(), QStringLiteral("24"));
        QCOMPARE(diceType()->text(), QStringLiteral("3d8 ="));
    }
};

QTEST_MAIN(TestSimplePanel)
#include "tst_simplepanel.moc"
