// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// Where the windows open on screens of other sizes and on two monitors:
// run once for each set-up of the offscreen platform's screens, named by
// RULVANE_TEST_SCREENS (see tests/screens).

#include "roller/mainwindow.h"
#include "shell/aboutwindow.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"
#include "ui/controls.h"
#include "testing.h"

#include <QAction>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

using namespace rulvane;

class TestScreens : public QObject
{
    Q_OBJECT

    QByteArray setUp = qgetenv("RULVANE_TEST_SCREENS");

    static QString where(const QWidget *window)
    {
        const QRect r = window->frameGeometry();
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(setUp == "small" || setUp == "two", "RULVANE_TEST_SCREENS names no set-up");
    }

    // A window stands in the middle of the screen's free area, below a top
    // panel and beside a dock; one too tall or too wide for it starts at
    // that area's top or left edge, on whichever monitor it is.
    void aFrameStandsInTheFreeArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("fits, below a top panel") << QRect(0, 0, 421, 376) << QRect(0, 32, 1920, 1048)
                                                 << QRect(749, 368, 421, 376);
        QTest::newRow("too tall, below a top panel") << QRect(5, 5, 421, 376) << QRect(0, 32, 640, 328)
                                                     << QRect(109, 32, 421, 376);
        QTest::newRow("too wide, on the right-hand monitor") << QRect(0, 0, 2000, 300) << QRect(1920, 0, 1920, 1080)
                                                             << QRect(1920, 390, 2000, 300);
        QTest::newRow("too large, beside a left dock") << QRect(0, 0, 640, 400) << QRect(64, 0, 576, 360)
                                                       << QRect(64, 0, 640, 400);
    }

    void aFrameStandsInTheFreeArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QRect, placed);
        QCOMPARE(centredFrame(frame, area), placed);
    }

    // 1280 by 720 at scale 2 leaves 640 by 360 logical pixels. Main, 421
    // by 376 with its frame, does not fit: it starts at the top, where its
    // title bar can be reached, centred across. The splash, About and a
    // message fit, and stand wholly on the screen.
    void aWindowTooTallStartsAtTheTop()
    {
        if (setUp != "small")
            QSKIP("on the small screen only");
        const QRect screen(0, 0, 640, 360);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), screen);
        Shell shell;
        shell.start();
        QVERIFY(QTest::qWaitForWindowExposed(shell.splash()));
        QVERIFY2(screen.contains(shell.splash()->frameGeometry()), qPrintable(where(shell.splash())));
        QVERIFY(testing::pressSpaceOnSplash(shell));
        MainWindow *main = shell.main();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(main->frameGeometry(), QRect(109, 0, 421, 376));

        testing::control<QAction>(main, "HelpMenuAbout")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(shell.about()));
        QVERIFY2(screen.contains(shell.about()->frameGeometry()), qPrintable(where(shell.about())));

        auto *message = new QMessageBox(QMessageBox::Warning, QStringLiteral("Rulvane"),
                                        QStringLiteral("The number of dice, \"%1\", is not a number. Type how many "
                                                       "dice to roll, such as 3.").arg(QString(40, 'W') + QChar(0x2026)),
                                        QMessageBox::Ok, main);
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
        QVERIFY(QTest::qWaitForWindowExposed(message));
        QVERIFY2(screen.contains(message->frameGeometry()), qPrintable(where(message)));
    }

    // Two monitors side by side: the splash opens whole on the first, and
    // About opens in the middle of the one that shows Main.
    void aboutOpensOnMainsMonitor()
    {
        if (setUp != "two")
            QSKIP("on two monitors only");
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[1]->availableGeometry(), QRect(1920, 0, 1920, 1080));
        Shell shell;
        shell.start();
        QVERIFY(QTest::qWaitForWindowExposed(shell.splash()));
        QVERIFY2(QRect(0, 0, 1920, 1080).contains(shell.splash()->frameGeometry()), qPrintable(where(shell.splash())));
        QVERIFY(testing::pressSpaceOnSplash(shell));
        MainWindow *main = shell.main();
        QVERIFY(QTest::qWaitForWindowExposed(main));

        // Moved to the right-hand monitor by the user.
        main->setScreen(screens[1]);
        main->move(2400, 200);
        QTRY_COMPARE(main->screen(), screens[1]);
        testing::control<QAction>(main, "HelpMenuAbout")->trigger();
        AboutWindow *about = shell.about();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->screen(), screens[1]);
        // The middle of the second monitor, 1920 to 3840 by 0 to 1080.
        QVERIFY2(testing::offCentre(about, QPoint(2880, 540)).isEmpty(), qPrintable(where(about)));
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
