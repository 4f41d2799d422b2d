// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/titlebar.h"

#include "ui/contrast.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace rulvane {

namespace {

// The palette's highlight, darkened (or, under dark text, lightened) until
// the caption, in the palette's highlighted text, reads on it at 4.5:1:
// some palettes pair the two with too little contrast.
QColor captionBackground(const QPalette &palette)
{
    const auto rgb = [](const QColor &c) { return Rgb{c.red(), c.green(), c.blue()}; };
    const Rgb text = rgb(palette.color(QPalette::HighlightedText));
    QColor background = palette.color(QPalette::Highlight);
    const bool lightText = relativeLuminance(text) > relativeLuminance(rgb(background));
    for (int step = 0; step < 40 && contrastRatio(text, rgb(background)) < 4.5; ++step)
        background = lightText ? background.darker(108) : background.lighter(108);
    return background;
}

// A title-bar button: its sign drawn in the caption's colour, lit while
// the pointer is over it.
class TitleButton : public QAbstractButton
{
public:
    enum Sign { Minimise, Close };

    TitleButton(const char *name, const QString &spokenName, Sign sign, QWidget *bar)
        : QAbstractButton(bar)
        , sign_(sign)
    {
        setObjectName(QString::fromLatin1(name));
        setAccessibleName(spokenName);
        setToolTip(spokenName);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setFixedSize(bar->height() - 4, bar->height() - 4);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor sign = palette().color(QPalette::HighlightedText);
        if (underMouse() || isDown()) {
            QColor lit = sign;
            lit.setAlphaF(isDown() ? 0.45 : 0.25);
            painter.fillRect(rect(), lit);
        }
        painter.setPen(QPen(sign, 1.5));
        const QRectF box = QRectF(rect()).adjusted(5.5, 5.5, -5.5, -5.5);
        if (sign_ == Minimise) {
            painter.drawLine(box.bottomLeft(), box.bottomRight());
        } else {
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.bottomLeft(), box.topRight());
        }
    }

private:
    Sign sign_;
};

} // namespace

TitleBar::TitleBar(QWidget *window, Buttons buttons)
    : QLabel(window->windowTitle(), window)
{
    setAlignment(Qt::AlignCenter);
    setFixedHeight(fontMetrics().height() + 8);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    if (buttons == NoButtons)
        return;

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 2, 0);
    row->setSpacing(2);
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("TitleBarIcon"));
    icon->setPixmap(window->windowIcon().pixmap(16, 16));
    row->addWidget(icon);
    row->addStretch();
    auto *minimise = new TitleButton("TitleBarMinimise", QStringLiteral("Minimise"), TitleButton::Minimise, this);
    connect(minimise, &QAbstractButton::clicked, window, &QWidget::showMinimized);
    row->addWidget(minimise);
    auto *close = new TitleButton("TitleBarClose", QStringLiteral("Close"), TitleButton::Close, this);
    connect(close, &QAbstractButton::clicked, window, &QWidget::close);
    row->addWidget(close);
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), captionBackground(palette()));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

// A press hands the move to the window system, as a title bar's would; a
// double click does nothing, so it cannot maximise.
void TitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

// Filled rather than stroked: a stroked one-pixel line falls a device pixel
// short of the right and bottom edges on a scaled screen.
void paintWindowBorder(QWidget *window)
{
    QPainter painter(window);
    const QColor shadow = window->palette().color(QPalette::Shadow);
    const int w = window->width();
    const int h = window->height();
    for (const QRect &side : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
        painter.fillRect(side, shadow);
}

} // namespace rulvane
