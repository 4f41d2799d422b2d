// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"
#include "shell/aboutwindow.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"
#include "ui/contrast.h"
#include "ui/toolkit.h"
#include "testing.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <memory>
#include <utility>

using namespace rulvane;
using testing::control;

// Every text reads under the palettes users set: each label's ink against
// the background drawn under it, measured in the rendered window.
class TestPalettes : public QObject
{
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    QPalette original;

    struct Reading {
        QRgb ink;
        QRgb background;
        double ratio;
    };

    // How far from black the darkest pixel of black text may be: a step of
    // rounding in the text's edges. On Windows the offscreen platform draws
    // text through the toolkit's own FreeType font database, with its
    // hinting rather than fontconfig's: About's bold title comes out no
    // darker than #030303 there.
#ifdef Q_OS_WIN
    static constexpr int Darkest = 3;
    static constexpr double BlackOnLight = 17.9; // 17.94:1
#else
    static constexpr int Darkest = 1;
    static constexpr double BlackOnLight = 18.0; // 18.1:1
#endif

    static Rgb rgb(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }

    // The commonest colour of the area is its background; the ink is the
    // pixel that stands out from it most.
    static Reading read(const QImage &image, const QRect &area)
    {
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[image.pixel(x, y) | 0xff000000];
        QRgb background = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        }
        Reading reading{background, background, 1.0};
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const double ratio = contrastRatio(rgb(it.key()), rgb(background));
            if (ratio > reading.ratio)
                reading = {it.key(), background, ratio};
        }
        return reading;
    }

    static QRect deviceRect(QWidget *window, QWidget *w, qreal ratio)
    {
        const QRect logical(w->mapTo(window, QPoint(0, 0)), w->size());
        return QRect(QPoint(qCeil(logical.left() * ratio), qCeil(logical.top() * ratio)),
                     QPoint(qFloor((logical.right() + 1) * ratio) - 1, qFloor((logical.bottom() + 1) * ratio) - 1));
    }

    // Every label with text in the window, and the caption bars: what
    // reads at less than 4.5:1.
    static QStringList unreadable(QWidget *window)
    {
        const QImage image = window->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        QStringList found;
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(window) || label->text().isEmpty())
                continue;
            const Reading r = read(image, deviceRect(window, label, ratio));
            if (r.ratio < 4.5)
                found << QStringLiteral("%1: #%2 on #%3, %4:1")
                             .arg(label->objectName())
                             .arg(r.ink & 0xffffff, 6, 16, QLatin1Char('0'))
                             .arg(r.background & 0xffffff, 6, 16, QLatin1Char('0'))
                             .arg(r.ratio, 0, 'f', 2);
        }
        return found;
    }

    static QPalette palette(QColor window, QColor text, QColor highlight, QColor highlightedText, QColor base)
    {
        QPalette p(text, window, window.lighter(130), window.darker(130), window.darker(115), text, text.lighter(),
                   base, window);
        p.setColor(QPalette::Button, window);
        p.setColor(QPalette::ButtonText, text);
        p.setColor(QPalette::Highlight, highlight);
        p.setColor(QPalette::HighlightedText, highlightedText);
        p.setColor(QPalette::ToolTipBase, window);
        p.setColor(QPalette::ToolTipText, text);
        return p;
    }

private slots:
    void initTestCase()
    {
        original = QApplication::palette();
        // On a dark desktop the toolkit's own light colours are gone where
        // it reads the colour scheme: the style's standard palette is dark
        // as well.
        if (qEnvironmentVariableIsSet("RULVANE_DARK_DESKTOP") && RULVANE_TOOLKIT_READS_COLOUR_SCHEME) {
            QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 128);
            QVERIFY(QApplication::style()->standardPalette().color(QPalette::Window).lightness() < 128);
        }
    }

    void init()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        shell = std::make_unique<Shell>();
        shell->start();
        QVERIFY(QTest::qWaitForWindowExposed(shell->splash()));
    }

    void cleanup()
    {
        shell.reset();
        QApplication::setPalette(original);
    }

    void everyTextReads_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("default") << QApplication::palette();
        QTest::newRow("breeze dark") << palette(QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc),
                                                QColor(0x3d, 0xae, 0xe9), QColor(0xfc, 0xfc, 0xfc),
                                                QColor(0x1b, 0x1e, 0x20));
        QTest::newRow("white on black") << palette(Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff), Qt::black, Qt::black);
        QTest::newRow("black on white") << palette(Qt::white, Qt::black, QColor(0x37, 0x00, 0x6e), Qt::white, Qt::white);
    }

    void everyTextReads()
    {
        QStringList found = unreadable(shell->splash());
        QVERIFY(testing::pressSpaceOnSplash(*shell));
        MainWindow *main = shell->main();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTest::mouseClick(control<QPushButton>(main, "twodsix"), Qt::LeftButton);
        found += unreadable(main);
        main->ShowExpertMode();
        QTest::mouseClick(control<QPushButton>(main, "Roll"), Qt::LeftButton);
        found += unreadable(main);
        shell->openAbout();
        QVERIFY(QTest::qWaitForWindowExposed(shell->about()));
        found += unreadable(shell->about());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    // About's title and description stay black, on a light ground of the
    // window's own, under every palette; its caption reads on its bar.
    // The same while About is not the active window, with Main clicked.
    void aboutKeepsBlackOnLight_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("active");
        const auto palettes = {std::pair{"default", QApplication::palette()},
                               std::pair{"breeze dark", palette(QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc),
                                                                QColor(0x3d, 0xae, 0xe9), QColor(0xfc, 0xfc, 0xfc),
                                                                QColor(0x1b, 0x1e, 0x20))},
                               std::pair{"white on black", palette(Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff),
                                                                   Qt::black, Qt::black)}};
        for (const auto &[name, p] : palettes) {
            QTest::addRow("%s, active", name) << p << true;
            QTest::addRow("%s, inactive", name) << p << false;
        }
    }

    void aboutKeepsBlackOnLight()
    {
        QFETCH(bool, active);
        QVERIFY(testing::pressSpaceOnSplash(*shell));
        QVERIFY(QTest::qWaitForWindowExposed(shell->main()));
        shell->openAbout();
        AboutWindow *about = shell->about();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        if (!active) {
            shell->main()->activateWindow();
            QTRY_VERIFY(shell->main()->isActiveWindow() && !about->isActiveWindow());
        }
        const QImage image = about->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        for (const char *name : {"lblTitle", "lblDescription"}) {
            const Reading r = read(image, deviceRect(about, control<QLabel>(about, name), ratio));
            QVERIFY2(qRed(r.ink) <= Darkest && qGreen(r.ink) <= Darkest && qBlue(r.ink) <= Darkest,
                     qPrintable(QStringLiteral("%1: #%2").arg(QLatin1String(name)).arg(r.ink & 0xffffff, 6, 16, QLatin1Char('0'))));
            QCOMPARE(r.background, qRgb(239, 239, 239));
            QVERIFY(r.ratio > BlackOnLight);
        }
        const Reading caption = read(image, deviceRect(about, control<QLabel>(about, "Caption"), ratio));
        QVERIFY2(caption.ratio >= 4.5, qPrintable(QString::number(caption.ratio)));
        // The separator keeps its etch on that ground: grey over white.
        for (QWidget *half : about->findChildren<QWidget *>(QStringLiteral("Line1"))) {
            const QRect area = deviceRect(about, half, ratio);
            const QRgb drawn = image.pixel(area.center());
            QCOMPARE(drawn, half->property("index").toInt() == 1 ? qRgb(128, 128, 128) : qRgb(255, 255, 255));
        }
    }
};

QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
