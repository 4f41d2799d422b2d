// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// The honest floor: a plain Qt window that shows what the splash shows
// (the logo from a resource, stretched; the same labels in the same faces,
// sizes and styles; the same geometry, in pixels), written the plain way,
// with none of the program's tuning.

#include "../frames.h"

#include <QFrame>
#include <QLabel>

namespace {

struct Caption {
    QRect rect;
    const char *text;
    Qt::Alignment alignment;
    qreal points;
    bool bold, italic, underline, sizesToText, wraps;
};

// What the splash shows, where, and in which size of Arial; 0 points for
// the window's own font.
const Caption captions[] = {
    {{168, 72, 231, 51}, "Rulvane", Qt::AlignLeft, 32.25, true, false, false, true, false},
    {{144, 32, 226, 24}, "\"The RPG Dice Roller\"", Qt::AlignRight, 15.75, true, true, true, true, false},
    {{144, 136, 156, 96}, "For AD&D and  All Other Pen-and-Paper RPGs", Qt::AlignHCenter, 15.75, true, false,
     false, false, true},
    {{335, 156, 122, 24}, "Windows 9x", Qt::AlignRight, 15.75, true, false, false, true, false},
    {{398, 180, 59, 19}, "Version " RULVANE_VERSION, Qt::AlignRight, 12, true, false, false, true, false},
    {{304, 204, 161, 17}, "Copyright \u00a9 2026", Qt::AlignRight, 0, false, false, false, false, false},
    {{256, 216, 209, 17}, "Written by the Rulvane developers", Qt::AlignRight, 8.25, false, false, false, false,
     false},
    {{10, 236, 457, 29},
     "Free software under the MIT License: use, copy and share it freely. It comes with no warranty of any kind.",
     Qt::AlignLeft, 0, false, false, false, false, true},
};

class Splash : public QWidget
{
    Q_OBJECT
public:
    Splash()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    {
        setFixedSize(492, 283);
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(8.25);
        setFont(arial);
        auto *frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setGeometry(10, 4, 472, 270);

        auto *logo = new QLabel(frame);
        logo->setPixmap(QPixmap(QStringLiteral(":/logo.bmp")));
        logo->setScaledContents(true);
        logo->setGeometry(16, 48, 121, 159);

        for (const Caption &caption : captions) {
            auto *label = new QLabel(QString::fromUtf8(caption.text), frame);
            label->setGeometry(caption.rect);
            label->setAlignment(caption.alignment);
            label->setWordWrap(caption.wraps);
            if (caption.points > 0) {
                QFont font(QStringLiteral("Arial"));
                font.setPointSizeF(caption.points);
                font.setBold(caption.bold);
                font.setItalic(caption.italic);
                font.setUnderline(caption.underline);
                label->setFont(font);
            }
            if (caption.sizesToText)
                label->adjustSize();
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    bench::FrameWatchingApp app(argc, argv);
    Splash splash;
    return bench::run(app, {&Splash::staticMetaObject, [&splash] { splash.show(); }});
}

#include "honest.moc"
