// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/desktop.h"

#include <QMainWindow>

namespace rulvane {

class SimplePanel;
class ExpertPanel;

// The window in which all rolling happens: two panels in one place, one of
// them shown, and the menus.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // ownTitleBar: draw the title bar in the window, for a window system
    // that draws none.
    explicit MainWindow(QWidget *parent = nullptr, bool ownTitleBar = !windowSystemDrawsTitleBars());

    void ShowExpertMode();
    void ShowSimpleMode();

signals:
    void quitRequested();
    void aboutRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load();

    SimplePanel *simple_;
    ExpertPanel *expert_;
};

} // namespace rulvane
