// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/fittinglabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace rulvane {

namespace {

// The sizes tried: the label's own, then each a quarter point smaller, down
// to the smallest.
constexpr qreal PointStep = 0.25;

QTextOption wrapping(const QLabel *label)
{
    QTextOption option(label->alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(label->wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return option;
}

// The most characters that the lines of a label of this size could hold
// in this face, were each at least a pixel wide, on the lines that fit and
// one more. Marks, joiners and spaces may take no room at all, so this is
// only where laying out starts.
qsizetype mostShown(const QFont &face, const QSize &size)
{
    const int lines = int(size.height() / QFontMetricsF(face).lineSpacing()) + 2;
    return qsizetype(lines) * (size.width() + 1);
}

struct Shown {
    int lines = 0;      // laid out wholly inside the size
    bool whole = false; // they hold all of the text, none of it wider than the size
};

// Lays out the lines of the layout's text that stand wholly inside the size,
// and no more.
Shown layOutVisible(QTextLayout &layout, const QSize &size)
{
    Shown shown{0, true};
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(size.width());
        if (height + line.height() > size.height() || line.naturalTextWidth() > size.width()) {
            shown.whole = false; // a line that does not show, or a character wider than the label
            break;
        }
        line.setPosition(QPointF(0, height));
        height += line.height();
        ++shown.lines;
    }
    layout.endLayout();
    return shown;
}

// The first characters of a text, as far as they are laid out: no run of
// marks on one character longer than 30, the most that text in a
// stream-safe form carries. More only pile up out of sight, each of them
// drawn all the same.
QString laidOutPart(const QString &text, qsizetype end)
{
    constexpr int MostMarks = 30;
    const QStringView all(text);
    QString part;
    part.reserve(std::min(text.size(), end));
    int marks = 0;
    for (qsizetype i = 0; i < text.size() && i < end; ++i) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        const QChar::Category kind = QChar::category(c);
        marks = kind == QChar::Mark_NonSpacing || kind == QChar::Mark_Enclosing ? marks + 1 : 0;
        if (marks <= MostMarks)
            part += all.sliced(i, units);
        i += units - 1;
    }
    return part;
}

// Lays out what of the text shows in the size, in the layout's face: never
// much more of it than shows, however long the text, and all of it that
// shows, whatever its characters.
Shown layOutShown(QTextLayout &layout, const QString &text, const QSize &size)
{
    for (qsizetype end = std::max(mostShown(layout.font(), size), qsizetype(1));; end *= 2) {
        layout.setText(laidOutPart(text, end));
        const Shown shown = layOutVisible(layout, size);
        if (!shown.whole || end >= text.size())
            return shown;
        // All of it showed: characters that take no room. Lay out more.
    }
}

bool fits(const QString &text, const QFont &font, const QTextOption &option, const QSize &size)
{
    QTextLayout layout(QString(), font);
    layout.setTextOption(option);
    return layOutShown(layout, text, size).whole;
}

} // namespace

FittingLabel::FittingLabel(qreal smallestPoints, QWidget *parent)
    : QLabel(parent)
    , smallestPoints_(smallestPoints)
{
    setWordWrap(true);
}

// The largest size that shows the whole text, found by halving the range of
// sizes between the label's own and the smallest: a smaller face never
// shows less.
FittingLabel::Fit FittingLabel::fitFor(const QSize &size) const
{
    const QString key = font().key();
    if (lastFit_ && lastFit_->text == text() && lastFit_->face == key && lastFit_->size == size
        && lastFit_->wraps == wordWrap())
        return lastFit_->fit;

    const QTextOption option = wrapping(this);
    const qreal largest = font().pointSizeF();
    const auto faceAt = [this, largest](int step) {
        QFont face = font();
        face.setPointSizeF(largest - step * PointStep);
        return face;
    };
    const int smallestStep = std::max(0, int(std::floor((largest - smallestPoints_) / PointStep + 1e-9)));
    QFont smallest = font();
    smallest.setPointSizeF(smallestPoints_);
    Fit fit{smallest, false};
    if (largest < smallestPoints_) {
        // A label smaller than the smallest size has no size to try.
    } else if (fits(text(), faceAt(0), option, size)) {
        fit = {faceAt(0), true};
    } else if (smallestStep > 0 && fits(text(), faceAt(smallestStep), option, size)) {
        // Step `tooLarge` does not show it whole, step `fitting` does.
        int tooLarge = 0;
        int fitting = smallestStep;
        while (fitting - tooLarge > 1) {
            const int step = tooLarge + (fitting - tooLarge) / 2;
            if (fits(text(), faceAt(step), option, size))
                fitting = step;
            else
                tooLarge = step;
        }
        fit = {faceAt(fitting), true};
    }
    lastFit_ = FitFor{text(), key, size, wordWrap(), fit};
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
    QTextLayout layout(QString(), fit.font);
    layout.setTextOption(wrapping(this));
    const Shown shown = layOutShown(layout, text(), area.size());

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(fit.font);
    // Only the lines that show whole are drawn. A text too long even for
    // the smallest face ends in an ellipsis on the last of them; the whole
    // of it is in the tooltip.
    for (int i = 0; i < shown.lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (shown.whole || i + 1 < shown.lines) {
            line.draw(&painter, area.topLeft());
            continue;
        }
        const QString elided = QFontMetricsF(fit.font).elidedText(layout.text().mid(line.textStart()),
                                                                  Qt::ElideRight, area.width());
        painter.drawText(QRectF(area.left(), area.top() + line.y(), area.width(), line.height()),
                         int(alignment() & Qt::AlignHorizontal_Mask), elided);
    }
}

} // namespace rulvane
