// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/desktop.h"
#include "ui/titlebar.h"

#include <QDialog>

namespace rulvane {

// The About window: icon, version, a short description and the legal
// notice. Modeless; OK, Enter or Esc close it.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    // The caption has the desktop's plain look where the compositor draws
    // no title bars, as the program's other windows then have.
    explicit AboutWindow(QWidget *parent = nullptr,
                         TitleBar::Look captionLook = windowSystemDrawsTitleBars() ? TitleBar::Look::Highlight
                                                                                    : TitleBar::Look::Plain);

    void done(int result) override;

signals:
    // OK, Enter or Esc: the window is about to close.
    void closing();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace rulvane
