// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/titlebar.h"

#include "ui/contrast.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace rulvane {

namespace {

// Set on a window once a title bar of the program's is made for it.
constexpr const char *OwnTitleBarProperty = "rulvaneOwnTitleBar";

Rgb rgb(const QColor &c)
{
    return Rgb{c.red(), c.green(), c.blue()};
}

// The palette's highlight, darkened (or, under dark text, lightened) until
// the caption, in the palette's highlighted text, reads on it at 4.5:1:
// some palettes pair the two with too little contrast.
QColor captionBackground(const QPalette &palette)
{
    const Rgb text = rgb(palette.color(QPalette::HighlightedText));
    QColor background = palette.color(QPalette::Highlight);
    const bool lightText = relativeLuminance(text) > relativeLuminance(rgb(background));
    for (int step = 0; step < 40 && contrastRatio(text, rgb(background)) < 4.5; ++step)
        background = lightText ? background.darker(108) : background.lighter(108);
    return background;
}

// An inactive window's caption: its text faded toward the background, as
// far as it still reads at 4.5:1.
QColor fadedCaption(const QColor &text, const QColor &background)
{
    for (int percent = 50; percent > 0; percent -= 5) {
        const auto mix = [percent](int t, int b) { return (t * (100 - percent) + b * percent) / 100; };
        const QColor faded(mix(text.red(), background.red()), mix(text.green(), background.green()),
                           mix(text.blue(), background.blue()));
        if (contrastBetween(faded, background) >= 4.5)
            return faded;
    }
    return text;
}

// A title-bar button: its sign drawn in the caption's colour, lit while
// the pointer is over it.
class TitleButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum Sign { Minimise, Close };

    TitleButton(const char *name, const QString &spokenName, Sign sign, TitleBar *bar)
        : QAbstractButton(bar)
        , sign_(sign)
        , bar_(bar)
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
        const QColor sign = bar_->caption();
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
    TitleBar *bar_;
};

} // namespace

TitleBar::TitleBar(QWidget *window, Buttons buttons, Look look)
    : QLabel(window->windowTitle(), window)
    , look_(look)
{
    // The window says so itself from now on: asked on every paint.
    window->setProperty(OwnTitleBarProperty, true);
    setAlignment(Qt::AlignCenter);
    setFixedHeight(fontMetrics().height() + 8);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, qOverload<>(&QWidget::update));
    // The window's title as it is now, not as it was when the bar was made.
    connect(window, &QWidget::windowTitleChanged, this, &QLabel::setText);
    if (buttons == Buttons::NoButtons)
        return;

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 2, 0);
    row->setSpacing(2);
    if (buttons == Buttons::MinimiseAndClose) {
        auto *icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("TitleBarIcon"));
        icon->setPixmap(window->windowIcon().pixmap(16, 16));
        row->addWidget(icon);
    }
    row->addStretch();
    if (buttons == Buttons::MinimiseAndClose) {
        auto *minimise = new TitleButton("TitleBarMinimise", QStringLiteral("Minimise"), TitleButton::Minimise, this);
        connect(minimise, &QAbstractButton::clicked, window, &QWidget::showMinimized);
        row->addWidget(minimise);
    }
    auto *close = new TitleButton("TitleBarClose", QStringLiteral("Close"), TitleButton::Close, this);
    connect(close, &QAbstractButton::clicked, window, &QWidget::close);
    row->addWidget(close);
}

// A plain bar is a shade darker than its window, as the desktops' are.
QColor TitleBar::background() const
{
    if (look_ == Look::Highlight && hasTheKeys())
        return captionBackground(palette());
    return palette().color(QPalette::Active, QPalette::Window).darker(104);
}

QColor TitleBar::caption() const
{
    const QPalette &p = palette();
    if (!hasTheKeys())
        return fadedCaption(p.color(QPalette::Active, QPalette::WindowText), background());
    return p.color(QPalette::Active, look_ == Look::Highlight ? QPalette::HighlightedText : QPalette::WindowText);
}

// Window managers show which window has the keys by its title bar. The
// toolkit counts a window active while a dialog of its own has the keys:
// here only the window that has them is.
bool TitleBar::hasTheKeys() const
{
    const QWindow *handle = window()->windowHandle();
    return handle && QGuiApplication::focusWindow() == handle;
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), background());
    if (look_ == Look::Plain) // set off from what lies below, as the desktop's are
        painter.fillRect(QRect(0, height() - 1, width(), 1), palette().color(QPalette::Active, QPalette::Mid));
    painter.setPen(caption());
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

// The move is handed to the window system only once the pointer has gone
// past the drag distance, as a window manager's title bar does: a click is
// a click, and leaves the window with the keyboard. A double click does
// nothing, so it cannot maximise.
void TitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressedAt_ = event->globalPosition().toPoint();
}

void TitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint moved = event->globalPosition().toPoint() - *pressedAt_;
    if (moved.manhattanLength() < QApplication::startDragDistance())
        return;
    pressedAt_.reset();
    if (QWindow *handle = window()->windowHandle())
        handle->startSystemMove();
}

void TitleBar::mouseReleaseEvent(QMouseEvent *)
{
    pressedAt_.reset();
}

namespace {

// The title bar, border and margins of a window the toolkit lays out.
class OwnFrame : public QObject
{
    Q_OBJECT

public:
    explicit OwnFrame(QWidget *window)
        : QObject(window)
        , window_(window)
        , bar_(new TitleBar(window, TitleBar::Buttons::CloseOnly, TitleBar::Look::Plain))
    {
        bar_->setObjectName(QStringLiteral("TitleBar"));
        window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
        window->setContentsMargins(WindowBorder, WindowBorder + bar_->height(), WindowBorder, WindowBorder);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Resize)
            bar_->setGeometry(WindowBorder, WindowBorder, window_->width() - 2 * WindowBorder, bar_->height());
        else if (event->type() == QEvent::Paint)
            paintWindowBorder(window_);
        return false;
    }

private:
    QWidget *window_;
    TitleBar *bar_;
};

} // namespace

bool hasOwnTitleBar(const QWidget *window)
{
    return window->property(OwnTitleBarProperty).toBool();
}

void giveOwnTitleBar(QWidget *window)
{
    new OwnFrame(window);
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

#include "titlebar.moc"
