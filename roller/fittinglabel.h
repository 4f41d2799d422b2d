// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

#include <optional>

namespace rulvane {

// A label for a result or an echo that must be read whole. Its text wraps
// at spaces and, where a word is wider than the label, anywhere in it
// (unless word wrap is turned off: then it stays on one line); and where
// the text does not fit in the label's own face, it is drawn in smaller
// type, down to a smallest size. The text itself stays as it was set, with
// no breaks added, so screen readers and tests read it plainly.
class FittingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FittingLabel(qreal smallestPoints, QWidget *parent = nullptr);

    // The face the text is drawn in now, and whether all of it shows.
    QFont shownFont() const;
    bool showsAllText() const;

    // Whether the whole text would show in a label of this size.
    bool fitsIn(const QSize &size) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Fit {
        QFont font;
        bool whole = false;
    };
    Fit fitFor(const QSize &size) const;

    // The last fit worked out, and for what: a roll asks where its result
    // fits, then paints it, for one and the same text, face and size.
    struct FitFor {
        QString text;
        QString face;
        QSize size;
        bool wraps;
        Fit fit;
    };
    mutable std::optional<FitFor> lastFit_;

    qreal smallestPoints_;
};

} // namespace rulvane
