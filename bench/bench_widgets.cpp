// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// The handlers through the real widgets, on the offscreen platform: a
// preset click until both labels are set, an expert Roll as it starts and
// on the longest texts the boxes take, a mode switch.

#include "roller/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace rulvane;

static MainWindow *mainWindow()
{
    static MainWindow *window = [] {
        auto *w = new MainWindow;
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qFatal("the main window did not show");
        return w;
    }();
    return window;
}

static QPushButton *button(const char *name)
{
    return mainWindow()->findChild<QPushButton *>(QString::fromLatin1(name));
}

static void PresetClick(benchmark::State &state)
{
    mainWindow()->ShowSimpleMode();
    QPushButton *preset = button("twodsix");
    auto *result = mainWindow()->findChild<QLabel *>(QStringLiteral("SimpleResult"));
    for (auto _ : state) {
        preset->click();
        benchmark::DoNotOptimize(result->text().size());
    }
}
BENCHMARK(PresetClick);

// A Roll until its result and echo are painted, with the boxes as they
// start ("1", "4", "+0") and with every box at the longest text it takes.
static void rollAndPaint(benchmark::State &state, const QString &text)
{
    mainWindow()->ShowExpertMode();
    for (const char *name : {"NumOfDice", "DiceSize", "Modifier"}) {
        auto *box = mainWindow()->findChild<QComboBox *>(QString::fromLatin1(name));
        box->setEditText(text.isEmpty() ? box->itemText(0) : text);
    }
    QPushButton *roll = button("Roll");
    auto *result = mainWindow()->findChild<QLabel *>(QStringLiteral("ExpertResult"));
    auto *echo = mainWindow()->findChild<QLabel *>(QStringLiteral("CalcBox"));
    for (auto _ : state) {
        roll->click();
        result->repaint();
        echo->repaint();
    }
    for (const char *name : {"NumOfDice", "DiceSize", "Modifier"}) {
        auto *box = mainWindow()->findChild<QComboBox *>(QString::fromLatin1(name));
        box->setEditText(box->itemText(0)); // as they start, for what runs next
    }
}

static void ExpertRollClick(benchmark::State &state)
{
    rollAndPaint(state, QString());
}
BENCHMARK(ExpertRollClick);

static void ExpertRollClickLongestBoxes(benchmark::State &state)
{
    rollAndPaint(state, QString(32766, '0') + '1');
}
BENCHMARK(ExpertRollClickLongestBoxes)->Unit(benchmark::kMillisecond);

static void ModeSwitchThereAndBack(benchmark::State &state)
{
    mainWindow()->ShowSimpleMode();
    QPushButton *toExpert = button("SwitchToExpert");
    QPushButton *toSimple = button("SwitchToSimple");
    for (auto _ : state) {
        toExpert->click();
        toSimple->click();
    }
}
BENCHMARK(ModeSwitchThereAndBack);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
