// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

// What the start-up bench measures in each program it runs, the program's
// own and the floors alike, so that all are measured the same way.

#include <QApplication>

#include <functional>

namespace bench {

// Calls back once, when a window of a given class has finished its first
// frame: the toolkit paints a widget window and flushes it to the window
// system while it handles the window's expose or update request, so the
// frame is finished when that event's delivery returns. Set before the
// window is shown, since on some platforms the first frame comes within
// show().
class FrameWatchingApp : public QApplication
{
    Q_OBJECT

public:
    using QApplication::QApplication;

    void watch(const QMetaObject *type, std::function<void()> finished);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    bool isWatchedAndExposed(const QWindow *window) const;

    const QMetaObject *type_ = nullptr;
    std::function<void()> finished_;
};

// One run, as the bench's parent reads it from the child's output:
//   first  start of the process to the first window's finished first frame
//   second a key pressed on that window, 300 ms after its first frame, to
//          the next window's finished first frame, or 0 where there is no
//          next window
//   wakeUps of the event loop in a second, once the last window is up
//   privateKiB of memory of the process's own, then
// A counted run, one given the argument "count" to run under callgrind,
// ends once its last frame is finished, and marks the counts at each step:
// "first-frame", "idle" (the wait for the key) and "dismissal". Given
// "at-once" as well, the key is pressed as soon as the first frame is
// finished, as if it had been waiting: whatever that frame left to do
// later falls in the dismissal.
struct Steps {
    // The class of the first window, and what shows it, called once the
    // watching is set up.
    const QMetaObject *first = nullptr;
    std::function<void()> show;
    // The window a key is pressed on once the first frame is finished, and
    // the class of the window that then shows; none for a single window.
    std::function<QWidget *()> pressOn;
    const QMetaObject *second = nullptr;
};

// Runs the steps in the application's loop, then prints the run's line.
int run(FrameWatchingApp &app, const Steps &steps);

// The monotonic clock, in nanoseconds, that a run's times are taken on: the
// parent passes its start to the child in RULVANE_T0.
long long nowNs();

} // namespace bench
