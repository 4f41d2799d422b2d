// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "frames.h"

#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define RULVANE_MARK(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define RULVANE_MARK(name) ((void)0)
#endif

namespace bench {

namespace {

// The process's own memory, shared libraries' pages that it alone has
// touched included: what it costs the machine beyond what others share.
long privateKiB()
{
    FILE *file = std::fopen("/proc/self/smaps_rollup", "r");
    if (!file)
        return 0;
    long total = 0;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        long kib = 0;
        if (std::sscanf(line, "Private_Clean: %ld kB", &kib) == 1 || std::sscanf(line, "Private_Dirty: %ld kB", &kib) == 1)
            total += kib;
    }
    std::fclose(file);
    return total;
}

void pressSpace(QWidget *window)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(window, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
}

} // namespace

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

void FrameWatchingApp::watch(const QMetaObject *type, std::function<void()> finished)
{
    type_ = type;
    finished_ = std::move(finished);
}

bool FrameWatchingApp::notify(QObject *receiver, QEvent *event)
{
    // Decided before delivery: a deferred delete frees its receiver.
    const bool frame = type_ && receiver->isWindowType()
                       && (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest);
    const bool result = QApplication::notify(receiver, event);
    if (frame && type_ && isWatchedAndExposed(static_cast<QWindow *>(receiver))) {
        type_ = nullptr;
        auto finished = std::move(finished_);
        finished();
    }
    return result;
}

bool FrameWatchingApp::isWatchedAndExposed(const QWindow *window) const
{
    if (!window->isExposed())
        return false;
    for (QWidget *widget : topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget->metaObject()->inherits(type_);
    }
    return false;
}

int run(FrameWatchingApp &app, const Steps &steps)
{
    const bool count = QCoreApplication::arguments().contains(QStringLiteral("count"));
    const bool atOnce = QCoreApplication::arguments().contains(QStringLiteral("at-once"));
    const char *t0env = std::getenv("RULVANE_T0");
    const long long t0 = t0env ? std::atoll(t0env) : nowNs();
    double firstMs = 0;
    double secondMs = 0;
    int wakeUps = 0;
    long privateMemory = 0;

    // Once the last window is up and its own set-up work is done (a few
    // zero-time timers of the list views), the loop should sleep: count its
    // wake-ups for one second. An idle loop counts the iteration that goes
    // to sleep and the one that ends the count; the empty window shows that.
    const auto lastWindowUp = [&] {
        if (count)
            std::_Exit(0); // nothing after the last frame is counted
        QTimer::singleShot(200, &app, [&] {
            privateMemory = privateKiB();
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &app,
                             [&] { ++wakeUps; });
            QTimer::singleShot(1000, &app, &QCoreApplication::quit);
        });
    };

    app.watch(steps.first, [&] {
        firstMs = (nowNs() - t0) / 1e6;
        RULVANE_MARK("first-frame");
        if (!steps.second) {
            lastWindowUp();
            return;
        }
        // A quick user's key press: the window sits idle until then. Or a
        // key that was waiting already, before anything the first frame
        // left to be done later has run.
        const auto press = [&] {
            RULVANE_MARK("idle");
            const long long pressed = nowNs();
            app.watch(steps.second, [&, pressed] {
                secondMs = (nowNs() - pressed) / 1e6;
                RULVANE_MARK("dismissal");
                lastWindowUp();
            });
            pressSpace(steps.pressOn());
        };
        if (atOnce)
            press();
        else
            QTimer::singleShot(300, &app, press);
    });
    steps.show();
    app.exec();
    std::printf("%.3f %.3f %d %ld\n", firstMs, secondMs, wakeUps, privateMemory);
    return 0;
}

} // namespace bench
