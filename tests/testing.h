// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

// Helpers shared by the tests: scripted and seeded draws, a chi-square, the
// program or a main window of the test's own, and finding a named control.

#include "roller/mainwindow.h"
#include "roller/presets.h"
#include "roller/rangeroll.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"

#include <QObject>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(const rulvane::DicePreset *)

namespace testing {

// The title bars' colours under the toolkit's own light palette, as the
// offscreen tests run with it: its window colour is #efefef and its text
// black. A plain bar is the window a shade (104 %) darker; an inactive
// caption is the text faded 45 % toward the bar, the furthest it goes
// that still reads at 4.5:1 (4.52:1).
inline const QString PlainBar = QStringLiteral("#e6e6e6");
inline const QString FadedCaption = QStringLiteral("#676767");

// Whether a face asked for as "Arial" is one with Arial's metrics: Arial
// itself where it is installed, else Liberation Sans or Arimo, or the
// program's own copy of Liberation Sans.
inline bool hasArialMetrics(const QFont &font)
{
    return QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}.contains(
        font.family());
}

// A row for each of the 35 presets, named as its button is, in a column
// "preset".
inline void presetRows()
{
    QTest::addColumn<const rulvane::DicePreset *>("preset");
    for (const rulvane::DicePreset &preset : rulvane::DicePresets)
        QTest::newRow(preset.Name) << &preset;
}

// How far a window's frame stands from being centred on a point, as
// "x,y off"; empty within two pixels, as a frame rounds at any scale.
inline QString offCentre(const QWidget *window, QPoint centre)
{
    const QPoint off = window->frameGeometry().center() - centre;
    if (qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2)
        return QString();
    return QStringLiteral("%1,%2 off").arg(off.x()).arg(off.y());
}

// The main window's title: the program's name and the project's version, as
// the build gives it, to its minor number ("Rulvane v1.0").
inline QString mainTitle()
{
    return QStringLiteral("Rulvane v%1.%2").arg(RULVANE_VERSION_MAJOR).arg(RULVANE_VERSION_MINOR);
}

// Replaces the program's draws while it lives, cycling through a script.
class ScriptedDraws
{
public:
    explicit ScriptedDraws(std::vector<float> draws)
    {
        rulvane::SetDrawSource(
            [draws = std::move(draws), i = std::size_t{0}]() mutable { return draws[i++ % draws.size()]; });
    }
    ~ScriptedDraws() { rulvane::SetDrawSource({}); }
    ScriptedDraws(const ScriptedDraws &) = delete;
    ScriptedDraws &operator=(const ScriptedDraws &) = delete;
};

// The program's draws from an engine with a fixed seed, counting them.
class SeededDraws
{
public:
    explicit SeededDraws(std::uint64_t seed)
        : engine_(seed)
    {
        rulvane::SetDrawSource([this] {
            ++taken_;
            return engine_.nextDraw();
        });
    }
    ~SeededDraws() { rulvane::SetDrawSource({}); }
    SeededDraws(const SeededDraws &) = delete;
    SeededDraws &operator=(const SeededDraws &) = delete;

    long taken() const { return taken_; }

private:
    rulvane::DrawEngine engine_;
    long taken_ = 0;
};

// Pearson's statistic of counts against equal expected counts.
inline double chiSquare(const std::vector<long> &counts)
{
    long total = 0;
    for (long c : counts)
        total += c;
    const double expected = double(total) / double(counts.size());
    double sum = 0;
    for (long c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

// The upper 0.1% point of chi-square with df degrees of freedom
// (Wilson-Hilferty), a threshold a fair generator with a fixed seed meets.
inline double chiSquareLimit(int df)
{
    const double z = 3.0902;
    const double k = 2.0 / (9.0 * df);
    const double root = 1.0 - k + z * std::sqrt(k);
    return df * root * root * root;
}

// A main window of its own, shown and active, or none if it did not come.
inline std::unique_ptr<rulvane::MainWindow> openMainWindow()
{
    auto main = std::make_unique<rulvane::MainWindow>();
    main->show();
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main.get()))
        return nullptr;
    return main;
}

// Space on the splash, and the main window that comes once the key's own
// event is over; none if it does not come.
inline rulvane::MainWindow *pressSpaceOnSplash(rulvane::Shell &shell)
{
    QTest::keyClick(shell.splash(), Qt::Key_Space);
    if (!QTest::qWaitFor([&] { return shell.main() != nullptr; }))
        return nullptr;
    return shell.main();
}

// The program as a user meets it: started, the splash dismissed with a key,
// the main window up and active; or none if it did not come.
inline std::unique_ptr<rulvane::Shell> startPastSplash()
{
    auto shell = std::make_unique<rulvane::Shell>();
    shell->start();
    QWidget *main = pressSpaceOnSplash(*shell);
    if (!main)
        return nullptr;
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main))
        return nullptr;
    return shell;
}

template <typename T>
T *control(const QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

} // namespace testing
