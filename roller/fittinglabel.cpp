// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/fittinglabel.h"

#include <QPainter>
#include <QTextLayout>

namespace rulvane {

namespace {

constexpr qreal PointStep = 0.25;

QTextOption wrapping(Qt::Alignment alignment)
{
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays the text out in lines of the given width; returns the height used.
qreal layOut(QTextLayout &layout, qreal width)
{
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

bool fits(const QString &text, const QFont &font, const QTextOption &option, const QSize &size)
{
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    const qreal height = layOut(layout, size.width());
    for (int i = 0; i < layout.lineCount(); ++i) {
        if (layout.lineAt(i).naturalTextWidth() > size.width())
            return false; // a single character wider than the label
    }
    return height <= size.height();
}

} // namespace

FittingLabel::FittingLabel(qreal smallestPoints, QWidget *parent)
    : QLabel(parent)
    , smallestPoints_(smallestPoints)
{
}

FittingLabel::Fit FittingLabel::fitFor(const QSize &size) const
{
    const QString key = font().key();
    if (lastFit_ && lastFit_->text == text() && lastFit_->face == key && lastFit_->size == size)
        return lastFit_->fit;

    const QTextOption option = wrapping(alignment());
    QFont face = font();
    Fit fit{face, false};
    for (qreal points = face.pointSizeF(); points >= smallestPoints_; points -= PointStep) {
        face.setPointSizeF(points);
        if (fits(text(), face, option, size)) {
            fit = {face, true};
            break;
        }
    }
    if (!fit.whole) {
        face.setPointSizeF(smallestPoints_);
        fit.font = face;
    }
    lastFit_ = FitFor{text(), key, size, fit};
    return fit;
}

QFont FittingLabel::shownFont() const
{
    return fitFor(contentsRect().size()).font;
}

bool FittingLabel::showsAllText() const
{
    return fitFor(contentsRect().size()).whole;
}

bool FittingLabel::fitsIn(const QSize &size) const
{
    return fitFor(size).whole;
}

void FittingLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    const QRect area = contentsRect();
    const Fit fit = fitFor(area.size());

    QTextLayout layout(text(), fit.font);
    layout.setTextOption(wrapping(alignment()));
    layOut(layout, area.width());

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(fit.font);
    const QFontMetricsF metrics(fit.font);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const bool lastShown = i + 1 < layout.lineCount() && line.y() + 2 * line.height() > area.height();
        if (!lastShown) {
            line.draw(&painter, area.topLeft());
            continue;
        }
        // Text that cannot fit even in the smallest face ends in an ellipsis
        // on its last line that shows; the whole of it is in the tooltip.
        const QString rest = text().mid(line.textStart());
        const QString elided = metrics.elidedText(rest, Qt::ElideRight, area.width());
        painter.drawText(QRectF(area.left(), area.top() + line.y(), area.width(), line.height()),
                         int(alignment() & Qt::AlignHorizontal_Mask), elided);
        break;
    }
}

} // namespace rulvane
