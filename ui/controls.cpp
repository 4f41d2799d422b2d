// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/controls.h"

#include "ui/contrast.h"
#include "ui/desktop.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWindow>

#include <algorithm>
#include <map>

// The faces live in a static library, so nothing would pull them into the
// program unless they are initialised by name; outside any namespace, as
// the toolkit asks.
static void initFonts()
{
    Q_INIT_RESOURCE(fonts);
}

namespace rulvane {

namespace {

// The windows are laid out for Arial's metrics, which Liberation Sans shares
// (and Arimo, its other name): the face drawn with is one of these, asked
// for by the name it is installed under. Asked for "Arial" where it is not
// installed, the toolkit would first fail to find it and then have
// fontconfig rank every installed face against it, once for each style. A
// machine with none of them, where "Arial" would fall to a wider or taller
// face and clip, gets the program's own copy of Liberation Sans, loaded
// only then.
const QString &arialMetricsFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *face : {"Arial", "Liberation Sans", "Arimo"}) {
            if (installed.contains(QLatin1String(face)))
                return QString::fromLatin1(face);
        }
        initFonts();
        for (const char *file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                                 ":/fonts/LiberationSans-BoldItalic.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return QStringLiteral("Liberation Sans");
    }();
    return family;
}

} // namespace

QFont makeFont(const char *family, qreal pointSize, FontStyles style)
{
    // The classic dialog face is rarely installed; draw it with the face
    // that stands in for Arial rather than with the desktop's wide default.
    static const bool substituted = [] {
        arialMetricsFamily(); // the program's own copy, where it is needed
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substituted;
    QFont font(qstrcmp(family, "Arial") == 0 ? arialMetricsFamily() : QString::fromLatin1(family));
    font.setPointSizeF(pointSize);
    font.setBold(style.testFlag(FontStyle::Bold));
    font.setItalic(style.testFlag(FontStyle::Italic));
    font.setUnderline(style.testFlag(FontStyle::Underline));
    return font;
}

QFont dialogFont()
{
    return makeFont("Arial", 8.25);
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &caption, const QRect &rect,
                 Qt::Alignment alignment)
{
    return placeLabel(new QLabel(parent), name, caption, rect, alignment);
}

QLabel *placeLabel(QLabel *label, const char *name, const QString &caption, const QRect &rect,
                   Qt::Alignment alignment)
{
    label->setText(caption);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, const QRect &rect)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    return button;
}

QGroupBox *addFrame(QWidget *parent, const char *name, const QString &caption, const QRect &rect)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    // Read by its own caption; the toolkit would give it the title of the
    // frame it stands in.
    frame->setAccessibleName(caption);
    frame->setGeometry(rect);
    return frame;
}

void setTabChain(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void focusFirstControl(QWidget *panel)
{
    for (QWidget *w = panel->nextInFocusChain(); w != panel && panel->isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(panel) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void setSpokenName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() == name)
        return;
    widget->setAccessibleName(name);
    QAccessibleEvent changed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QStyle *fallbackStyle()
{
    static QPointer<QStyle> fusion;
    if (!fusion) {
        fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        fusion->setParent(QCoreApplication::instance());
    }
    return fusion;
}

namespace {

// The colour of the widget a button stands on.
QColor groundOf(const QPushButton *button)
{
    const QWidget *ground = button->parentWidget() ? button->parentWidget() : button;
    return ground->palette().color(ground->backgroundRole());
}

// A button as its style draws it in a state, on its ground.
QImage drawnButton(QPushButton *button, QStyle::State state, const QColor &ground)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.state |= QStyle::State_Raised | state;
    option.text = button->text();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    QImage drawn(button->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(ground);
    QPainter painter(&drawn);
    button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
    return drawn;
}

// The colour most of a drawn button's middle row has: its face, beside its
// caption, its edges and the focus's marks.
QColor faceOf(const QImage &drawn)
{
    std::map<QRgb, int> seen;
    for (int x = 0; x < drawn.width(); ++x)
        ++seen[drawn.pixel(x, drawn.height() / 2)];
    return QColor::fromRgba(
        std::max_element(seen.begin(), seen.end(), [](const auto &a, const auto &b) { return a.second < b.second; })
            ->first);
}

// How far the button's edge stands out from the ground: the strongest of
// the four outermost pixels at the middle of its top and of its foot, where
// a caption never reaches (it may fill the button's width). Windows 11's own
// light buttons show theirs by the line along their foot (1.4:1).
double edgeContrast(const QImage &drawn, const QColor &ground)
{
    const int w = drawn.width();
    const int h = drawn.height();
    double best = 1;
    for (int step = 0; step < 4; ++step) {
        for (const QPoint &at : {QPoint(w / 2, step), QPoint(w / 2, h - 1 - step)})
            best = std::max(best, contrastBetween(drawn.pixelColor(at), ground));
    }
    return best;
}

// An edge that stands out less than this reads as none: a button with it
// reads as a label.
constexpr double VisibleButtonEdge = 1.25;

} // namespace

bool readsAsButton(QPushButton *button)
{
    const QColor caption = button->palette().color(QPalette::ButtonText);
    const QColor ground = groundOf(button);
    for (QStyle::State state : {QStyle::State(QStyle::State_None), QStyle::State(QStyle::State_MouseOver),
                                QStyle::State_MouseOver | QStyle::State_HasFocus}) {
        const QImage drawn = drawnButton(button, state, ground);
        if (contrastBetween(faceOf(drawn), caption) < 4.5)
            return false;
        if (state == QStyle::State_None && edgeContrast(drawn, ground) < VisibleButtonEdge)
            return false;
    }
    return true;
}

void drawButtonsReadably(QWidget *panel)
{
    const QList<QPushButton *> buttons = panel->findChildren<QPushButton *>();
    if (buttons.isEmpty())
        return;
    // Judged as the desktop's style draws them now.
    QPushButton *first = buttons.first();
    if (first->style() == fallbackStyle())
        first->setStyle(nullptr);
    const bool reads = readsAsButton(first);
    for (QPushButton *button : buttons) {
        QStyle *wanted = reads ? QApplication::style() : fallbackStyle();
        if (button->style() != wanted)
            button->setStyle(reads ? nullptr : fallbackStyle());
    }
}

double contrastBetween(const QColor &a, const QColor &b)
{
    return contrastRatio(Rgb{a.red(), a.green(), a.blue()}, Rgb{b.red(), b.green(), b.blue()});
}

QRect centredFrame(QRect frame, QRect area)
{
    frame.moveCenter(area.center());
    if (frame.width() > area.width())
        frame.moveLeft(area.left());
    if (frame.height() > area.height())
        frame.moveTop(area.top());
    return frame;
}

namespace {

// In the middle of the screen's free area, frame and all.
void moveToCentre(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->move(centredFrame(window->frameGeometry(), screen->availableGeometry()).topLeft());
}

// The window manager adds its frame only once the window is mapped, so a
// window centred before that stands half a title bar low. This centres it
// again, once, as soon as the frame is known: on Windows, where the
// system's frame is known from the window's style, when it is shown.
class CentreWithFrame : public QObject
{
    Q_OBJECT

public:
    explicit CentreWithFrame(QWidget *window)
        : QObject(window)
        , window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_)
            return false;
        const QEvent::Type type = event->type();
        const bool known = type == QEvent::Show ? hasAFrame()
                                                : (type == QEvent::Move || type == QEvent::Resize) && hasItsFrame();
        if (known) {
            window_->removeEventFilter(this);
            moveToCentre(window_);
            deleteLater();
        }
        return false;
    }

private:
    QMargins margins() const
    {
        const QWindow *handle = window_->windowHandle();
        return handle ? handle->frameMargins() : QMargins();
    }

    // Where the system draws the frame from the window's style (Windows),
    // it is known as the window is shown, and taken as it is, whatever its
    // sides (under Wine they come out a pixel less than none). Elsewhere
    // there is none yet at that point.
    bool hasAFrame() const { return !margins().isNull(); }

    // While the window manager is still reparenting the window, the frame
    // it reports can be nonsense (negative margins, an empty frame): wait
    // for one that holds the window.
    bool hasItsFrame() const
    {
        const QMargins m = margins();
        const bool plausible =
            m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 && m.top() < window_->height();
        return plausible && !m.isNull();
    }

    QWidget *window_;
};

} // namespace

void centerOnScreen(QWidget *window, QScreen *screen)
{
    window->setScreen(screen);
    moveToCentre(window);
}

namespace {

// Lets a window go of its transient parent as the parent closes.
class TransientRelease : public QObject
{
    Q_OBJECT

public:
    TransientRelease(QWidget *window, QWidget *parent)
        : QObject(window)
        , window_(window)
    {
        parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close && window_->windowHandle()) {
            window_->windowHandle()->setTransientParent(nullptr);
            window_->activateWindow();
            giveKeyboardFocus(window_);
        }
        return false;
    }

private:
    QWidget *window_;
};

} // namespace

void makeTransientFor(QWidget *window, QWidget *parent)
{
    if (!parent->windowHandle())
        return;
    window->winId();
    window->windowHandle()->setTransientParent(parent->windowHandle());
    new TransientRelease(window, parent);
}

void centerOnScreen(QWidget *window)
{
    moveToCentre(window);
    // A window without a frame of the window manager's is centred already.
    if (!(window->windowFlags() & Qt::FramelessWindowHint))
        new CentreWithFrame(window);
}

} // namespace rulvane

#include "controls.moc"
