// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QGroupBox>

namespace rulvane {

// A captioned panel of a window that is shown and put away whole, one in
// place of another.
class Panel : public QGroupBox
{
    Q_OBJECT
public:
    Panel(const QString &title, QWidget *parent);

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;
};

} // namespace rulvane
