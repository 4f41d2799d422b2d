// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// Start-up against the floor: the program beside a bare Qt Widgets program
// that shows one empty window, on whatever platform QT_QPA_PLATFORM names.
//
//   rulvane-startup [RUNS]          runs both RUNS times, prints medians
//   rulvane-startup --child KIND    one run of "program", "bare" or "label"
//   rulvane-startup --first-frame KIND
//                                   one run that ends at its first frame, for
//                                   counting instructions under callgrind
//
// A run reports, in milliseconds: process start to the first painted frame
// of its first window; for the program, the dismissal of the splash to the
// first painted frame of the main window, and for the bare program the
// same for a second empty window; and the event loop's wake-ups in a
// second once that window is up. The parent adds the child's peak resident memory.

#include "roller/mainwindow.h"
#include "shell/fontwarmup.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Calls back once, when the first window of a given class has painted its
// first frame: the toolkit paints and flushes a widget window while it
// handles the window's expose or update request. Set before the window is
// shown, since on some platforms the first frame comes within show().
class FrameWatchingApp : public QApplication
{
    Q_OBJECT

public:
    using QApplication::QApplication;

    void watch(const QMetaObject *type, std::function<void()> painted)
    {
        type_ = type;
        painted_ = std::move(painted);
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        // Decided before delivery: a deferred delete frees its receiver.
        const bool frame = type_ && receiver->isWindowType()
                           && (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest);
        const bool result = QApplication::notify(receiver, event);
        if (frame && type_ && isWatchedAndExposed(static_cast<QWindow *>(receiver))) {
            type_ = nullptr;
            auto painted = std::move(painted_);
            painted();
        }
        return result;
    }

private:
    bool isWatchedAndExposed(QWindow *window) const
    {
        if (!window->isExposed())
            return false;
        for (QWidget *widget : topLevelWidgets()) {
            if (widget->windowHandle() == window)
                return widget->metaObject()->inherits(type_);
        }
        return false;
    }

    const QMetaObject *type_ = nullptr;
    std::function<void()> painted_;
};

int child(int argc, char **argv, const std::string &kind, bool endAtFirstFrame)
{
    const char *t0env = std::getenv("RULVANE_T0");
    const long long t0 = t0env ? std::atoll(t0env) : nowNs();
    // The program starts as its own main() does; the floors as bare Qt.
    std::optional<rulvane::FontWarmUp> fonts;
    if (kind == "program")
        fonts.emplace();
    FrameWatchingApp app(argc, argv);
    if (fonts)
        fonts->join();
    double firstMs = 0;
    double secondMs = 0;
    int wakeUps = 0;

    // Once the window is up and its own set-up work is done (a few
    // zero-time timers of the list views), the loop should sleep: count its
    // wake-ups for one second. An idle loop counts the iteration that goes
    // to sleep and the one that ends the count; the bare window shows that.
    const auto countWakeUpsThenQuit = [&] {
        QTimer::singleShot(200, &app, [&] {
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &app,
                             [&] { ++wakeUps; });
            QTimer::singleShot(1000, &app, &QCoreApplication::quit);
        });
    };

    rulvane::Shell shell;
    QWidget bare;
    QFrame secondBare; // of its own class, so that only it is watched
    QLabel label;
    if (kind == "program") {
        app.watch(&rulvane::SplashWindow::staticMetaObject, [&] {
            if (endAtFirstFrame)
                std::_Exit(0); // nothing after the frame is counted
            firstMs = (nowNs() - t0) / 1e6;
            QTimer::singleShot(0, &app, [&] {
                const long long dismissed = nowNs();
                app.watch(&rulvane::MainWindow::staticMetaObject, [&, dismissed] {
                    secondMs = (nowNs() - dismissed) / 1e6;
                    QTimer::singleShot(0, &app, countWakeUpsThenQuit);
                });
                shell.DismissSplash();
            });
        });
        shell.start();
    } else if (kind == "label") {
        // The floor for a window that shows text: one label in Arial.
        label.setText(QStringLiteral("Rulvane"));
        label.setFont(QFont(QStringLiteral("Arial"), 32));
        app.watch(&QLabel::staticMetaObject, [&] {
            firstMs = (nowNs() - t0) / 1e6;
            QTimer::singleShot(0, &app, countWakeUpsThenQuit);
        });
        label.show();
    } else {
        app.watch(&QWidget::staticMetaObject, [&] {
            if (endAtFirstFrame)
                std::_Exit(0);
            firstMs = (nowNs() - t0) / 1e6;
            QTimer::singleShot(0, &app, [&] {
                const long long shown = nowNs();
                app.watch(&QFrame::staticMetaObject, [&, shown] {
                    secondMs = (nowNs() - shown) / 1e6;
                    QTimer::singleShot(0, &app, countWakeUpsThenQuit);
                });
                secondBare.resize(400, 300);
                secondBare.show();
            });
        });
        bare.resize(400, 300);
        bare.show();
    }
    app.exec();
    std::printf("%.3f %.3f %d\n", firstMs, secondMs, wakeUps);
    return 0;
}

struct Run {
    double firstMs, secondMs, wakeUps, peakMiB;
};

bool runChild(const char *self, const char *kind, Run &run)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    setenv("RULVANE_T0", std::to_string(nowNs()).c_str(), 1);
    char *args[] = {const_cast<char *>(self), const_cast<char *>("--child"), const_cast<char *>(kind), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    run.peakMiB = usage.ru_maxrss / 1024.0;
    return std::sscanf(text.c_str(), "%lf %lf %lf", &run.firstMs, &run.secondMs, &run.wakeUps) == 3;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int parent(const char *self, int runs)
{
    std::vector<Run> program, bare, label;
    for (int i = 0; i < runs; ++i) {
        Run a{}, b{}, c{};
        if (!runChild(self, "program", a) || !runChild(self, "bare", b) || !runChild(self, "label", c)) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        program.push_back(a);
        bare.push_back(b);
        label.push_back(c);
    }
    const auto column = [](const std::vector<Run> &runs, double Run::*field) {
        std::vector<double> values;
        for (const Run &r : runs)
            values.push_back(r.*field);
        return median(values);
    };
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, median of %d runs\n", platform ? platform : "(default)", runs);
    std::printf("| measure | Rulvane | bare window | ratio | window with one label |\n|---|---:|---:|---:|---:|\n");
    const auto row = [&](const char *name, double Run::*field, const char *unit, bool labelToo) {
        const double p = column(program, field);
        const double b = column(bare, field);
        std::printf("| %s | %.2f %s | %.2f %s | %.2f |", name, p, unit, b, unit, b > 0 ? p / b : 0.0);
        if (labelToo)
            std::printf(" %.2f %s |\n", column(label, field), unit);
        else
            std::printf(" |\n");
    };
    row("start to first frame", &Run::firstMs, "ms", true);
    row("dismissal (bare: second window) to first frame", &Run::secondMs, "ms", false);
    row("peak resident memory", &Run::peakMiB, "MiB", true);
    row("wake-ups in a second, once up", &Run::wakeUps, "", true);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--child")
        return child(argc, argv, argv[2], false);
    if (argc == 3 && std::string(argv[1]) == "--first-frame")
        return child(argc, argv, argv[2], true);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    return parent("/proc/self/exe", runs);
}

#include "startup.moc"
