// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "shell/splashwindow.h"

#include "ui/appinfo.h"
#include "ui/announcer.h"
#include "ui/assets.h"
#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/keystroke.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <qdrawutil.h>

#include <chrono>

using namespace std::chrono_literals;

namespace rulvane {

namespace {

struct LabelRow {
    const char *name;
    QRect rect;
    Qt::Alignment alignment;
    const char *caption;
    const char *family;
    qreal points;
    FontStyles style;
    bool sizesToText;
    bool wraps;
};

// The labels of the splash, in twips relative to the frame.
const LabelRow splashLabels[] = {
    {"lblProductName", twipsRect(2520, 1080, 3465, 765), Qt::AlignLeft, "", "Arial", 32.25, FontStyle::Bold, true, false},
    {"lblTitleTop", twipsRect(2160, 480, 3390, 360), Qt::AlignRight, "\"The RPG Dice Roller\"", "Arial", 15.75,
     FontStyle::Bold | FontStyle::Italic | FontStyle::Underline, true, false},
    {"Label1", twipsRect(2160, 2040, 2340, 1440), Qt::AlignHCenter, "For AD&&D and  All Other Pen-and-Paper RPGs",
     "Arial", 15.75, FontStyle::Bold, false, true},
    {"lblPlatform", twipsRect(5025, 2340, 1830, 360), Qt::AlignRight, "Windows 9x", "Arial", 15.75, FontStyle::Bold, true, false},
    {"lblVersion", twipsRect(5970, 2700, 885, 285), Qt::AlignRight, "Version", "Arial", 12, FontStyle::Bold, true, false},
    {"lblCopyright", twipsRect(4560, 3060, 2415, 255), Qt::AlignRight,
     "Copyright \u00a9 2026", nullptr, 0, FontStyle::Plain, false, false},
    {"lblCompany", twipsRect(3840, 3240, 3135, 255), Qt::AlignRight, "Written by the Rulvane developers", "Arial", 8.25,
     FontStyle::Plain, false, false},
    {"lblWarning", twipsRect(150, 3540, 6855, 435), Qt::AlignLeft,
     "Free software under the MIT License: use, copy and share it freely. It comes with no warranty of any kind.",
     nullptr, 0, FontStyle::Plain, false, true},
};

// A caption shows "&&" as one "&"; a lone "&" would only mark a mnemonic.
QString captionText(const char *caption)
{
    QString text = QString::fromUtf8(caption);
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    return text;
}

// A label that sizes itself to its text keeps its right edge when it is
// right-aligned, and its left edge otherwise.
void sizeToText(QLabel *label)
{
    const QRect before = label->geometry();
    label->adjustSize();
    if (label->alignment() & Qt::AlignRight)
        label->move(before.right() - label->width() + 1, before.top());
}

// A sunken box, drawn as the toolkit's own styles draw one: some styles
// (Breeze) leave a sunken box out altogether.
class SunkenBox : public QFrame
{
    Q_OBJECT
public:
    explicit SunkenBox(QWidget *parent)
        : QFrame(parent)
    {
        setFrameStyle(QFrame::Box | QFrame::Sunken);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        qDrawShadeRect(&painter, rect(), palette(), true, lineWidth(), midLineWidth());
    }
};

} // namespace

SplashWindow::SplashWindow(QWidget *parent)
    // A frameless tool window rather than a splash-type one: window managers
    // give a splash type no keyboard focus, and some hide it themselves on a
    // click that the program never sees. A tool window has no taskbar entry.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , frame_(new SunkenBox(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twips(7380), twips(4245));
    setFont(dialogFont());
    // What a screen reader says of the splash as it appears.
    setAccessibleName(QString::fromLatin1(AppInfo::Title));
    setAccessibleDescription(QStringLiteral("Press any key or click to go on."));
    announceDescriptionOnFocus(this);

    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->setGeometry(twipsRect(150, 60, 7080, 4050));
    frame_->installEventFilter(this);

    QLabel *logo = addLabel(frame_, "imgLogo", QString(), twipsRect(240, 720, 1815, 2385));
    logo->setPixmap(LogoPixmap(devicePixelRatio()));
    logo->setScaledContents(true);

    for (const LabelRow &row : splashLabels) {
        QLabel *label = addLabel(frame_, row.name, captionText(row.caption), row.rect, row.alignment);
        label->setWordWrap(row.wraps);
        if (row.family)
            label->setFont(makeFont(row.family, row.points, row.style));
    }

    // The load step: the version and the product name from the build.
    auto *version = frame_->findChild<QLabel *>(QStringLiteral("lblVersion"));
    version->setText(QString::fromStdString(VersionCaption()));
    auto *productName = frame_->findChild<QLabel *>(QStringLiteral("lblProductName"));
    productName->setText(QString::fromLatin1(AppInfo::Title));
    for (const LabelRow &row : splashLabels) {
        if (row.sizesToText)
            sizeToText(frame_->findChild<QLabel *>(QString::fromLatin1(row.name)));
    }

    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(10s);
    connect(timer, &QTimer::timeout, this, &SplashWindow::triggered);
    timer->start();

    // A tool window is listed by some task managers all the same.
    keepOffTaskbar(this);
    centerOnScreen(this);
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

// Any key that types a character dismisses; arrows, function keys and
// modifiers alone type none.
void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    if (!typesCharacter(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    endKeystrokeHere(event);
    emit triggered();
}

// Clicks on the frame and on everything in it reach the frame, since
// labels and the logo pass their clicks to their parent. The margin of the
// window outside the frame is not part of it.
bool SplashWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == frame_ && event->type() == QEvent::MouseButtonPress) {
        emit triggered();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace rulvane

#include "splashwindow.moc"
