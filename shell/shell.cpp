// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "shell/shell.h"

#include "roller/mainwindow.h"
#include "shell/aboutwindow.h"
#include "shell/splashwindow.h"
#include "ui/appinfo.h"
#include "ui/assets.h"
#include "ui/controls.h"
#include "ui/desktop.h"

#include <QApplication>

namespace rulvane {

Shell::Shell(QObject *parent)
    : QObject(parent)
{
    // The end of the program is decided here, not by the toolkit: the splash
    // closes before the main window exists, and that is no reason to stop.
    QApplication::setQuitOnLastWindowClosed(false);
    // The program's name, for its messages and for screen readers.
    QApplication::setApplicationName(QString::fromLatin1(AppInfo::Title));
    // The launcher's name: window systems and task managers match the
    // windows to it (the Wayland app id, and the desktop file on X11).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppInfo::DesktopFileName));
    // The program's own face for everything, also what a control makes
    // before it takes its window's font: no second face to load.
    QApplication::setFont(dialogFont());
}

Shell::~Shell()
{
    for (QWidget *window : openWindows()) {
        window->disconnect(this);
        delete window;
    }
}

QList<QWidget *> Shell::openWindows() const
{
    QList<QWidget *> windows;
    for (QWidget *window : {static_cast<QWidget *>(about_), static_cast<QWidget *>(main_),
                            static_cast<QWidget *>(splash_)}) {
        if (window)
            windows << window;
    }
    return windows;
}

SplashWindow *Shell::splash() const
{
    return splash_;
}

MainWindow *Shell::main() const
{
    return main_;
}

AboutWindow *Shell::about() const
{
    return about_;
}

// Every window of the program is deleted when it closes, and the program
// ends once none is left. A widget says it is destroyed before its guarded
// pointers are cleared: the one going away counts as closed already.
template <class Window>
Window *Shell::track(QPointer<Window> &slot, Window *window)
{
    slot = window;
    nameLauncher(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, this, [this, &slot] {
        slot.clear();
        endIfNoWindowIsOpen();
    });
    return window;
}

// A window the program itself ends goes at once, without a close event
// that could hold it, and without counting as the last to close.
void Shell::discard(QWidget *window)
{
    window->disconnect(this);
    window->hide();
    window->deleteLater();
}

void Shell::start()
{
    // Closed by the window manager, the splash goes with its timer, and
    // with it the program's last window.
    track(splash_, new SplashWindow);
    // Dismissed once the click, key or timeout that asked for it is over,
    // so that the splash can go at once, before Main is built: the two
    // windows never hold their memory together.
    connect(splash_, &SplashWindow::triggered, this, &Shell::DismissSplash, Qt::QueuedConnection);
    // Main's icon and the image plug-ins that Main's first frame would
    // load are read once the splash has painted, while it is up: neither
    // window's first frame waits for them.
    connect(
        splash_, &SplashWindow::firstPainted, this,
        [] {
            AppIcon();
            LoadImagePlugins();
        },
        Qt::QueuedConnection);
    splash_->show();
    // Keys dismiss only while the splash is the active window, and no
    // window manager activates a new window of this kind on its own.
    splash_->activateWindow();
}

void Shell::DismissSplash()
{
    if (!splash_)
        return;
    // The splash goes first, with its timer; a click or key that came
    // after the first asked for nothing more.
    splash_->disconnect(this);
    delete splash_.data();

    if (!main_) {
        track(main_, new MainWindow);
        connect(main_, &MainWindow::quitRequested, this, &Shell::Quit);
        connect(main_, &MainWindow::aboutRequested, this, &Shell::openAbout);
    }
    // At its own size: where the platform would show a window full screen
    // (the browser), a plain show() would.
    main_->showNormal();
    main_->activateWindow();
}

void Shell::openAbout()
{
    if (!about_) {
        track(about_, new AboutWindow);
        // Main takes the focus back while About still has it to give: a
        // Wayland compositor gives it to no window by itself.
        connect(about_, &AboutWindow::closing, this, [this] {
            if (main_)
                main_->activateWindow();
        });
        // Transient for the main window, so it has no taskbar entry of its
        // own; not its child, so it outlives a closed main window.
        if (main_) {
            makeTransientFor(about_, main_);
            // On the monitor that shows Main, not the first one.
            centerOnScreen(about_, main_->screen());
        }
    }
    about_->showNormal();
    about_->raise();
    about_->activateWindow();
}

// Every window goes at once.
void Shell::Quit()
{
    for (QWidget *window : openWindows())
        discard(window);
    end();
}

void Shell::endIfNoWindowIsOpen()
{
    if (splash_.isNull() && main_.isNull() && about_.isNull())
        end();
}

void Shell::end()
{
    if (!ended_) {
        ended_ = true;
        emit ended();
    }
}

} // namespace rulvane
