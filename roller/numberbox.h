// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>

namespace rulvane {

// An editable list that keeps exactly what the user typed: no inline
// completion that would turn "2" into "20", Enter adds no entry, what is
// pasted stays on one line, and the wheel changes only the box the user is
// working in, not one the pointer passes over. Screen readers hear it by
// its name and its text, once each.
class NumberBox : public QComboBox
{
    Q_OBJECT
public:
    NumberBox(QWidget *parent, const char *name, const char *text, const QRect &rect);

    // Whether the style draws anything where the arrow belongs.
    bool drawsItsArrow() const;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void makeEditableWithoutCompleter();
};

} // namespace rulvane
