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

int linesMade = 0;
qsizetype charactersMade = 0;

// The most characters a label of this size can show in this face: every
// character is at least a pixel wide, on the lines that fit and one more.
// Only that much of a text is ever laid out, however long the text.
qsizetype mostShown(const QFont &face, const QSize &size)
{
    const int lines = int(size.height() / QFontMetricsF(face).lineSpacing()) + 2;
    return qsizetype(lines) * (size.width() + 1);
}

// Lays out the lines that stand wholly inside the size, and no more;
// says whether they hold all of the layout's text, none of it wider than
// the label.
bool layOutVisible(QTextLayout &layout, const QSize &size)
{
    qreal height = 0;
    bool whole = true;
    charactersMade += layout.text().size();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        ++linesMade;
        line.setLineWidth(size.width());
        if (height + line.height() > size.height() || line.naturalTextWidth() > size.width()) {
            whole = false; // a line that does not show, or a character wider than the label
            break;
        }
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return whole;
}

bool fits(const QString &text, const QFont &font, const QTextOption &option, const QSize &size)
{
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    return layOutVisible(layout, size);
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
    QFont smallest = font();
    smallest.setPointSizeF(smallestPoints_);
    Fit fit{smallest, false};
    // A text longer than the smallest face can show does not fit in any.
    if (text().size() <= mostShown(smallest, size)) {
        QFont face = font();
        for (qreal points = face.pointSizeF(); points >= smallestPoints_; points -= PointStep) {
            face.setPointSizeF(points);
            if (fits(text(), face, option, size)) {
                fit = {face, true};
                break;
            }
        }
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

int FittingLabel::linesLaidOut()
{
    return linesMade;
}

qsizetype FittingLabel::charactersLaidOut()
{
    return charactersMade;
}

void FittingLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    const QRect area = contentsRect();
    const Fit fit = fitFor(area.size());

    // A text that fits is short already.
    const QString shown = fit.whole ? text() : text().left(mostShown(fit.font, area.size()));
    QTextLayout layout(shown, fit.font);
    layout.setTextOption(wrapping(alignment()));
    layOutVisible(layout, area.size());

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(fit.font);
    // Only whole lines are drawn: the last line laid out of a text that
    // does not fit is the one that did not show. Such a text, too long even
    // for the smallest face, ends in an ellipsis on the last whole line;
    // the whole of it is in the tooltip.
    const int lines = fit.whole ? layout.lineCount() : layout.lineCount() - 1;
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (fit.whole || i + 1 < lines) {
            line.draw(&painter, area.topLeft());
            continue;
        }
        const QString elided =
            QFontMetricsF(fit.font).elidedText(shown.mid(line.textStart()), Qt::ElideRight, area.width());
        painter.drawText(QRectF(area.left(), area.top() + line.y(), area.width(), line.height()),
                         int(alignment() & Qt::AlignHorizontal_Mask), elided);
    }
}

} // namespace rulvane
