// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// The program as its own main() starts it, measured to the splash's first
// frame and from a key press on the splash to Main's first frame.

#include "frames.h"

#include "roller/mainwindow.h"
#include "shell/fontwarmup.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"

int main(int argc, char **argv)
{
    rulvane::FontWarmUp fonts;
    bench::FrameWatchingApp app(argc, argv);
    fonts.join();
    rulvane::Shell shell;
    return bench::run(app, {&rulvane::SplashWindow::staticMetaObject, [&shell] { shell.start(); },
                            [&shell]() -> QWidget * { return shell.splash(); },
                            &rulvane::MainWindow::staticMetaObject});
}
