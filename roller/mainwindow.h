// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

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
    explicit MainWindow(QWidget *parent = nullptr);

    void ShowExpertMode();
    void ShowSimpleMode();

signals:
    void quitRequested();
    void aboutRequested();

private:
    void load();

    SimplePanel *simple_;
    ExpertPanel *expert_;
};

} // namespace rulvane
