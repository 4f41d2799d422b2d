// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "ui/assets.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

// The resources live in a static library, so nothing would pull them into
// the program unless they are initialised by name.
static void initAssets()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)done;
}

namespace rulvane {

namespace {

// Read by the toolkit's own reader for the format named: left to find the
// format, the toolkit first loads every image plug-in installed and asks
// each whether it reads the file.
QPixmap readPicture(const QString &path, const char *format)
{
    initAssets();
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

// Loaded once and shared: each icon loaded afresh fills the pixmap cache
// with its own copies of the same pictures.
QIcon AppIcon()
{
    static QIcon *icon = nullptr;
    if (!icon) {
        // Only the sizes a window shows: every size given goes to the window
        // system with the window, and 128 and 256 pixels cost it some 10 ms.
        icon = new QIcon;
        icon->addPixmap(readPicture(QStringLiteral(":/assets/rulvane.png"), "png"));
        icon->addPixmap(readPicture(QStringLiteral(":/assets/rulvane-64.png"), "png"));
        // Its pixmaps go with the application, not after it.
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

QPixmap LogoPixmap(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0)
        return readPicture(QStringLiteral(":/assets/logo.bmp"), "bmp");
    QPixmap sharp = readPicture(QStringLiteral(":/assets/logo@2x.bmp"), "bmp");
    sharp.setDevicePixelRatio(2.0);
    return sharp;
}

void LoadImagePlugins()
{
    initAssets();
    // Read as the toolkit reads its own: the format found from the file,
    // which asks every plug-in.
    QImageReader reader(QStringLiteral(":/assets/rulvane-64.png"));
    (void)reader.format();
}

QPixmap WarningPixmap(int side, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal s = side;
    QPainterPath triangle;
    triangle.moveTo(s / 2, s * 0.06);
    triangle.lineTo(s * 0.96, s * 0.9);
    triangle.lineTo(s * 0.04, s * 0.9);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(128, 96, 0), s / 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 204, 0));
    painter.drawPath(triangle);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(s * 0.445, s * 0.32, s * 0.11, s * 0.34), s * 0.05, s * 0.05);
    painter.drawEllipse(QPointF(s / 2, s * 0.77), s * 0.065, s * 0.065);
    return pixmap;
}

} // namespace rulvane
