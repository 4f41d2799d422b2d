// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>

namespace rulvane {

// An editable list that keeps exactly what the user typed: no inline
// completion that would turn "2" into "20", Enter adds no entry, what is
// pasted stays on one line, and the wheel changes only the box the user is
// working in, not one the pointer passes over. Its frame and its focus
// show whatever the style and the palette. Screen readers hear it by its
// name and its text, once each.
class NumberBox : public QComboBox
{
    Q_OBJECT
public:
    NumberBox(QWidget *parent, const char *name, const char *text, const QRect &rect);

    // Whether the style draws anything where the arrow belongs.
    bool drawsItsArrow() const;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void makeEditableWithoutCompleter();
    void drawOwnEdgesWhereNeeded();

    // Draws the frame or the focus over the box, its line edit included,
    // where the style's own does not stand out from the window.
    QWidget *ownEdges_;
};

} // namespace rulvane
