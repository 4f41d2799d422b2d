// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>

#include <optional>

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
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void makeEditableWithoutCompleter();

    // Whether the style's own frame and focus stand out from the window,
    // as worked out for a style, a palette and a size.
    struct Edges {
        const QStyle *style;
        qint64 palette;
        QSize size;
        bool frameShows;
        bool focusShows;
    };
    Edges styleEdges() const;
    mutable std::optional<Edges> edges_;
};

} // namespace rulvane
