// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace rulvane {

// A line for screen readers to speak at once, wherever the focus is: each
// announce() tells them that a notification with this text has shown,
// which they speak even when its text is the same as the last. The widget
// itself stays hidden: it draws nothing, takes neither the focus nor a
// click, and costs nothing on screen.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};

} // namespace rulvane
