// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace rulvane {

// A line for screen readers to speak at once, wherever the focus is: each
// announce() shows it anew as a notification, which readers speak even
// when its text is the same as the last. It draws nothing and takes
// neither the focus nor a click.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace rulvane
