// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// Start-up against its floors, on whatever platform QT_QPA_PLATFORM names:
// the program, an empty Qt window, and the honest floor (a plain Qt window
// that shows what the splash shows), each its own program beside this one.
//
//   rulvane-startup [RUNS]   runs each RUNS times and prints the medians
//                            and the program's ratio to each floor
//
// Each run is a child process that reports its own times and memory (see
// frames.h); the parent adds its peak resident memory.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Run {
    double firstMs, secondMs, wakeUps, privateMiB, peakMiB;
};

// The children's clock (bench::nowNs), here without linking their Qt.
long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

bool runChild(const std::string &program, Run &run)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    setenv("RULVANE_T0", std::to_string(nowNs()).c_str(), 1);
    char *args[] = {const_cast<char *>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ);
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
    double privateKiB = 0;
    const bool read = std::sscanf(text.c_str(), "%lf %lf %lf %lf", &run.firstMs, &run.secondMs, &run.wakeUps,
                                  &privateKiB) == 4;
    run.privateMiB = privateKiB / 1024.0;
    return read;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string besideThis(const char *name)
{
    std::string self(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size());
    self.resize(n > 0 ? std::size_t(n) : 0);
    return self.substr(0, self.rfind('/') + 1) + name;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string programs[] = {besideThis("rulvane-startup-program"), besideThis("rulvane-floor-empty"),
                                    besideThis("rulvane-floor-honest")};
    std::vector<Run> results[3];
    // Interleaved, so that a slow spell of the machine falls on all three.
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 3; ++k) {
            Run run{};
            if (!runChild(programs[k], run)) {
                std::fprintf(stderr, "a run of %s failed\n", programs[k].c_str());
                return 1;
            }
            results[k].push_back(run);
        }
    }
    const auto column = [&](int k, double Run::*field) {
        std::vector<double> values;
        for (const Run &r : results[k])
            values.push_back(r.*field);
        return median(values);
    };
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, median of %d runs\n", platform ? platform : "(default)", runs);
    std::printf("| measure | Rulvane | empty window | ratio | honest floor | ratio |\n"
                "|---|---:|---:|---:|---:|---:|\n");
    // The honest floor has no window to go on to: it has no dismissal.
    const auto row = [&](const char *name, double Run::*field, const char *unit, bool honestToo) {
        const double p = column(0, field);
        const double e = column(1, field);
        std::printf("| %s | %.2f %s | %.2f %s | %.2f |", name, p, unit, e, unit, e > 0 ? p / e : 0.0);
        if (honestToo) {
            const double h = column(2, field);
            std::printf(" %.2f %s | %.2f |\n", h, unit, h > 0 ? p / h : 0.0);
        } else {
            std::printf(" | |\n");
        }
    };
    row("start to first frame", &Run::firstMs, "ms", true);
    row("key press to the next window's first frame (empty: a second window)", &Run::secondMs, "ms", false);
    row("peak resident memory", &Run::peakMiB, "MiB", true);
    row("private memory, last window up", &Run::privateMiB, "MiB", true);
    row("wake-ups in a second, once up", &Run::wakeUps, "", true);
    return 0;
}
