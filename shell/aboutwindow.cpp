// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "shell/aboutwindow.h"

#include "ui/appinfo.h"
#include "ui/assets.h"
#include "ui/controls.h"
#include "ui/toolkit.h"
#include "ui/titlebar.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace rulvane {

namespace {

// One half of the etched separator: a strip of one colour.
void addLine(QWidget *parent, int index, const QRect &rect, const QColor &colour)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QStringLiteral("Line1"));
    line->setProperty("index", index);
    line->setGeometry(rect);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
}

// The light face the window was laid out on, #efefef with black text and
// the bevels drawn from it, as the style's own light palette has them. Not
// that palette itself: since Qt 6.5 it turns dark with a dark desktop.
QPalette lightFace()
{
    const QColor ground(239, 239, 239);
    const QColor dark = ground.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    QColor placeholder = Qt::black;
    placeholder.setAlpha(128);
    QPalette palette(Qt::black, ground, ground.lighter(150), dark, ground.darker(130), Qt::black, Qt::white);
    palette.setColor(QPalette::Midlight, ground.darker(130).lighter(110));
    palette.setColor(QPalette::Shadow, shadow);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
#if RULVANE_TOOLKIT_HAS_ACCENT
    // The accent is the highlight.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Accent, palette.color(group, QPalette::Highlight));
#endif
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, ground);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    return palette;
}

// A palette with every colour its own, so that none follows the desktop's.
QPalette everyRoleOf(const QPalette &source)
{
    QPalette palette;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole)
                palette.setBrush(group, r, source.brush(group, r));
        }
    }
    return palette;
}

void makeBlack(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

} // namespace

// Window managers differ in the buttons they put on a dialog's title bar,
// and openbox gives every framed window a close and a minimise button. So
// the window asks for no frame and draws its own border and caption.
AboutWindow::AboutWindow(QWidget *parent, TitleBar::Look captionLook)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Rulvane"));
    setWindowIcon(AppIcon());
    setFont(dialogFont());
    setModal(false);

    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(WindowBorder, WindowBorder, WindowBorder, WindowBorder);
    frame->setSpacing(0);
    frame->setSizeConstraint(QLayout::SetFixedSize);
    auto *caption = new TitleBar(this, TitleBar::Buttons::NoButtons, captionLook);
    caption->setObjectName(QStringLiteral("Caption"));
    frame->addWidget(caption);
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(twips(5730), twips(3555));
    // Black text reads on the light face the window was laid out on, not on
    // every palette's: the client area keeps its own light colours, whatever
    // palette the desktop sets, and so the separator its etch.
    client->setPalette(everyRoleOf(lightFace()));
    client->setAutoFillBackground(true);
    frame->addWidget(client);

    auto *icon = new QLabel(client);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->move(twips(240), twips(240));
    icon->setPixmap(AppIcon().pixmap(32, 32));
    icon->adjustSize();

    makeBlack(addLabel(client, "lblTitle", QStringLiteral("Rulvane by the Rulvane developers"),
                       twipsRect(1050, 240, 3885, 480)));
    QLabel *version = addLabel(client, "lblVersion", QStringLiteral("Version"), twipsRect(1050, 780, 3885, 225));
    QLabel *description = addLabel(client, "lblDescription",
                                   QStringLiteral("This program was written for all those hard working DM's out there "
                                                  "who want to roll dice on the fly. Oh, and don't forget, its FREE! "
                                                  "Enjoy!"),
                                   twipsRect(1050, 1125, 3885, 1170), Qt::AlignHCenter);
    description->setWordWrap(true);
    makeBlack(description);

    // 90,2445 to 5654,2445 in grey over 105,2460 to 5654,2460 in white.
    addLine(client, 1, QRect(twips(90), twips(2445), twips(5654) - twips(90) + 1, 1), QColor(128, 128, 128));
    addLine(client, 0, QRect(twips(105), twips(2460), twips(5654) - twips(105) + 1, 2), Qt::white);

    addLabel(client, "lblDisclaimer",
             QStringLiteral("Copyright \u00a9 2026 the Rulvane developers. Free software under the MIT License: "
                            "you may use, copy, change and share it. It comes with no warranty of any kind."),
             twipsRect(255, 2625, 3870, 825))
        ->setWordWrap(true);

    QPushButton *ok = addButton(client, "cmdOK", QStringLiteral("OK"), twipsRect(4245, 2625, 1260, 345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    QPushButton *systemInfo =
        addButton(client, "cmdSysInfo", QStringLiteral("&System Info..."), twipsRect(4260, 3075, 1245, 345));

    // The load step.
    version->setText(QString::fromStdString(VersionCaption()));
    // Readers pass over loose labels of fewer than three words.
    version->setAccessibleName(QStringLiteral("Rulvane %1").arg(version->text().toLower()));

    // The face stays light on a dark desktop; where the style draws the
    // buttons for the dark desktop whatever the palette (Adwaita's dark
    // variant, Windows 11's style), the toolkit's own style draws them.
    for (QPushButton *button : {ok, systemInfo}) {
        if (!readsAsButton(button))
            button->setStyle(fallbackStyle());
    }

    ok->setFocus();
    adjustSize();
    centerOnScreen(this);
}

// Tells the owner first, while the window still has the focus to hand on.
void AboutWindow::done(int result)
{
    emit closing();
    QDialog::done(result);
}

void AboutWindow::paintEvent(QPaintEvent *)
{
    paintWindowBorder(this);
}

} // namespace rulvane
