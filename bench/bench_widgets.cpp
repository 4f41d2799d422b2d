// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// The handlers through the real widgets, on the offscreen platform: a
// preset click until both labels are set, an expert Roll, a mode switch.

#include "roller/mainwindow.h"

#include <QApplication>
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

static void ExpertRollClick(benchmark::State &state)
{
    mainWindow()->ShowExpertMode();
    QPushButton *roll = button("Roll");
    for (auto _ : state)
        roll->click();
}
BENCHMARK(ExpertRollClick);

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
