// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace rulvane {

class AboutWindow;
class MainWindow;
class SplashWindow;

// Owns the program's three windows and decides when the program ends:
// when its last open window has closed, or at once on Quit.
class Shell : public QObject
{
    Q_OBJECT
public:
    explicit Shell(QObject *parent = nullptr);
    ~Shell() override;

    void start();
    void DismissSplash();
    void openAbout();
    void Quit();

    SplashWindow *splash() const;
    MainWindow *main() const;
    AboutWindow *about() const;

signals:
    // The program is over; the caller leaves its event loop.
    void ended();

private:
    template <class Window>
    Window *track(QPointer<Window> &slot, Window *window);
    void discard(QWidget *window);
    QList<QWidget *> openWindows() const;
    void endIfNoWindowIsOpen();
    void end();

    QPointer<SplashWindow> splash_;
    QPointer<MainWindow> main_;
    QPointer<AboutWindow> about_;
    bool ended_ = false;
};

} // namespace rulvane
