// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

namespace rulvane {

// The About window: icon, version, a short description and the legal
// notice. Modeless; OK, Enter or Esc close and destroy it.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    void done(int result) override;

signals:
    // OK, Enter or Esc: the window is about to close.
    void closing();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace rulvane
