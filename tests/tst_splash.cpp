// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"
#include "ui/controls.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"
#include "testing.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace rulvane;
using testing::control;

// Drives the splash through a real Shell, from its first exposure to the point where the main
// window takes its place or must not. Qt Test runs init and cleanup around each data row, so every
// row starts with a new Shell and a splash that has not been touched. A test sends a click or a
// key, or shortens the timer, and then calls one of two checks: verifyDismissed waits for the
// change of windows, while verifyStillShown flushes pending work and expects no change.
class TestSplash : public QObject
{
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    // Turns null by itself when the window is destroyed, which is how the checks tell a deleted
    // splash from a hidden one. A raw pointer would dangle here.
    QPointer<SplashWindow> splash;

    // Searches the application's own list of windows instead of asking the shell, so a main window
    // that the shell does not report is found too.
    bool mainExists() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow *>(w))
                return true;
        return false;
    }

    // The splash is gone, and the main window stands in simple mode.
    void verifyDismissed()
    {
        // QTRY_VERIFY keeps the event loop running while it waits, so deferred deletion and
        // construction can happen. A failed check returns from this helper only; the calling test
        // goes on with its next line.
        QTRY_VERIFY(splash.isNull());
        QTRY_VERIFY(shell->main());
        QVERIFY(shell->main()->isVisible());
        QVERIFY(control<QWidget>(shell->main(), "SimpleFrame")->isVisible());
        QVERIFY(!control<QWidget>(shell->main(), "ExpertFrame")->isVisible());
    }

    void verifyStillShown()
    {
        QCoreApplication::sendPostedEvents();
        // Deferred deletions are asked for by type because the plain call above may leave them
        // queued. Without this, a splash already marked for deletion could still pass as shown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!splash.isNull());
        QVERIFY(splash->isVisible());
        QVERIFY(!shell->main());
        QVERIFY(!mainExists());
    }

private slots:
    void init()
    {
        shell = std::make_unique<Shell>();
        shell->start();
        splash = shell->splash();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
    }

    void cleanup() { shell.reset(); }

    void showsNameVersionAndNoTitleBar()
    {
        QCOMPARE(splash->objectName(), QStringLiteral("frmSplash"));
        QCOMPARE(control<QLabel>(splash, "lblProductName")->text(), QStringLiteral("Rulvane"));
        // The version is joined to the text as adjacent literals, so RULVANE_VERSION must expand
        // to a string literal.
        QCOMPARE(control<QLabel>(splash, "lblVersion")->text(), QStringLiteral("Version " RULVANE_VERSION));
        QCOMPARE(control<QLabel>(splash, "Label1")->text(),
                 QStringLiteral("For AD&D and  All Other Pen-and-Paper RPGs"));
        QCOMPARE(control<QLabel>(splash, "lblTitleTop")->text(), QStringLiteral("\"The RPG Dice Roller\""));
        QCOMPARE(control<QLabel>(splash, "lblPlatform")->text(), QStringLiteral("Windows 9x"));
        QVERIFY(!control<QLabel>(splash, "imgLogo")->pixmap().isNull());
        const QPixmap logo = control<QLabel>(splash, "imgLogo")->pixmap();
        // Compares the size after division by the pixel ratio: a picture of 268 by 304 pixels at
        // ratio 2 also counts as 134 by 152.
        QCOMPARE(logo.deviceIndependentSize().toSize(), QSize(134, 152));

        // Not a splash type, which window managers keep from the keyboard.
        QCOMPARE(splash->windowType(), Qt::Tool);
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash->size(), QSize(492, 283));
        // Equal limits mean that the window cannot be resized.
        QCOMPARE(splash->minimumSize(), splash->maximumSize());
        QCOMPARE(testing::offCentre(splash, splash->screen()->availableGeometry().center()), QString());
        QVERIFY(!mainExists());
    }

    void controlsStandAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Frame1") << "Frame1" << twipsRect(150, 60, 7080, 4050);
        QTest::newRow("imgLogo") << "imgLogo" << twipsRect(240, 720, 1815, 2385);
        QTest::newRow("Label1") << "Label1" << twipsRect(2160, 2040, 2340, 1440);
        QTest::newRow("lblCopyright") << "lblCopyright" << twipsRect(4560, 3060, 2415, 255);
        QTest::newRow("lblCompany") << "lblCompany" << twipsRect(3840, 3240, 3135, 255);
        QTest::newRow("lblWarning") << "lblWarning" << twipsRect(150, 3540, 6855, 435);
    }

    void controlsStandAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        // geometry() counts from the widget's parent, so a row's numbers hold only while the
        // widget keeps that parent.
        QCOMPARE(splash->findChild<QWidget *>(name)->geometry(), rect);
    }

    // Labels that size themselves to their text keep their top, and the
    // edge given here (the right one for the right-aligned labels), and show
    // all of their text.
    void selfSizingLabelsFitTheirText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<bool>("keepsRight");
        QTest::newRow("lblProductName") << "lblProductName" << twipsRect(2520, 1080, 3465, 765) << false;
        QTest::newRow("lblTitleTop") << "lblTitleTop" << twipsRect(2160, 480, 3390, 360) << true;
        QTest::newRow("lblPlatform") << "lblPlatform" << twipsRect(5025, 2340, 1830, 360) << true;
        QTest::newRow("lblVersion") << "lblVersion" << twipsRect(5970, 2700, 885, 285) << true;
    }

    void selfSizingLabelsFitTheirText()
    {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        QFETCH(bool, keepsRight);
        auto *label = splash->findChild<QLabel *>(name);
        QCOMPARE(label->y(), design.y());
        // A right-aligned label has to grow to the left: if one 20 wide at x 100 becomes 30 wide,
        // its x must become 90 for right() to stay 119.
        if (keepsRight)
            QCOMPARE(label->geometry().right(), design.right());
        else
            QCOMPARE(label->x(), design.x());
        // Only a lower bound, since the width of the text depends on the font in use.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        // The frame's rect starts at 0,0, so this comparison takes the labels' positions as
        // counted from Frame1.
        QVERIFY(control<QFrame>(splash, "Frame1")->rect().contains(label->geometry()));
    }

    void timerRunsForTenSeconds()
    {
        auto *timer = control<QTimer>(splash, "Timer1");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10000);
        // Allows up to a second between the timer's start and this line.
        QVERIFY(timer->remainingTime() > 9000);

        // The same timer, made quick, dismisses on its own.
        timer->start(20);
        verifyDismissed();
    }

    void clickDismisses_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Frame1", "imgLogo", "lblProductName", "lblTitleTop", "Label1", "lblPlatform",
                                 "lblVersion", "lblCopyright", "lblCompany", "lblWarning"})
            QTest::newRow(name) << name;
    }

    void clickDismisses()
    {
        QFETCH(QString, name);
        auto *target = splash->findChild<QWidget *>(name);
        QVERIFY(target);
        // The event goes straight to the named child, so a click has to dismiss from each of them,
        // not just from the window's own surface.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        verifyDismissed();
    }

    void clickOnTheMarginDoesNothing()
    {
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(3, 3));
        // At the size of 492 by 283 this is the point 489,281, near the corner opposite the first
        // click.
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(splash->width() - 3, splash->height() - 2));
        verifyStillShown();
    }

    void characterKeyDismisses_data()
    {
        // The column is an int, and QFETCH must name the same type; the test casts back to
        // Qt::Key.
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("letter") << int(Qt::Key_Q);
        QTest::newRow("digit") << int(Qt::Key_7);
        QTest::newRow("punctuation") << int(Qt::Key_Comma);
    }

    void characterKeyDismisses()
    {
        QFETCH(int, key);
        QTest::keyClick(splash, Qt::Key(key));
        verifyDismissed();
    }

    // A browser may give these keys no text; they dismiss all the same.
    void characterKeyWithoutItsTextDismisses_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }

    void characterKeyWithoutItsTextDismisses()
    {
        QFETCH(int, key);
        // Sends the press alone, so dismissal may not depend on a release.
        QTest::sendKeyEvent(QTest::Press, splash, Qt::Key(key), QString(), Qt::NoModifier);
        verifyDismissed();
    }

    void keyWithoutCharacterDoesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Left") << int(Qt::Key_Left);
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("F1") << int(Qt::Key_F1);
        QTest::newRow("Shift") << int(Qt::Key_Shift);
        QTest::newRow("Control") << int(Qt::Key_Control);
        QTest::newRow("Alt") << int(Qt::Key_Alt);
    }

    void keyWithoutCharacterDoesNothing()
    {
        QFETCH(int, key);
        QTest::keyClick(splash, Qt::Key(key));
        verifyStillShown();
    }

    // Two triggers in a row, as from a quick double click: one main window.
    void onlyTheFirstTriggerCounts()
    {
        auto *logo = control<QWidget>(splash, "imgLogo");
        // By default neither call runs the event loop, so the key arrives before any work that the
        // click deferred.
        QTest::mouseClick(logo, Qt::LeftButton);
        QTest::keyClick(splash, Qt::Key_Space);
        verifyDismissed();
        const QPointer<MainWindow> main = shell->main();
        // Gives a second main window, built late, time to appear before the count.
        QTest::qWait(50);
        QCOMPARE(shell->main(), main);
        int mains = 0;
        // The shell reports one main window at most, so a duplicate shows only in the full list.
        // Each match adds 1, any other widget 0.
        for (QWidget *w : QApplication::topLevelWidgets())
            mains += qobject_cast<MainWindow *>(w) != nullptr;
        QCOMPARE(mains, 1);
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
