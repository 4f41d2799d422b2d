// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QFrame;
class QTimer;

namespace rulvane {

// The start-up window: product, version and logo, until the first click,
// character key or the ten-second timer asks for the main window.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);

signals:
    // Every trigger of the splash: its owner dismisses it.
    void triggered();
    // The splash has painted its first frame.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *frame_;
    bool painted_ = false;
};

} // namespace rulvane
