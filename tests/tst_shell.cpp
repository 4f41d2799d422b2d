// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"
#include "shell/aboutwindow.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"
#include "testing.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

using namespace rulvane;
using testing::control;

// When the program ends: after its last open window closes, or at once on
// Quit, whatever is open.
// Whether a window still had its transient parent when the parent's native
// window was about to go.
class SurfaceGoing : public QObject
{
    Q_OBJECT
public:
    SurfaceGoing(QWindow *parent, QWindow *child)
        : child_(child)
    {
        parent->installEventFilter(this);
    }
    bool seen = false;
    bool parentThen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            seen = true;
            parentThen = child_->transientParent() != nullptr;
        }
        return false;
    }

private:
    QPointer<QWindow> child_;
};

class TestShell : public QObject
{
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    std::unique_ptr<QSignalSpy> ended;

    void dismiss()
    {
        QVERIFY(testing::pressSpaceOnSplash(*shell));
        QVERIFY(QTest::qWaitForWindowExposed(shell->main()));
    }

private slots:
    void init()
    {
        shell = std::make_unique<Shell>();
        ended = std::make_unique<QSignalSpy>(shell.get(), &Shell::ended);
        shell->start();
        QVERIFY(QTest::qWaitForWindowExposed(shell->splash()));
    }

    void cleanup()
    {
        ended.reset();
        shell.reset();
    }

    void theSplashClosingForMainDoesNotEndTheProgram()
    {
        QVERIFY(!shell->main());
        dismiss();
        QTRY_VERIFY(!shell->splash());
        QTest::qWait(20);
        QCOMPARE(ended->count(), 0);
    }

    // Main is built once the splash is gone: the two windows never hold
    // their memory at the same time.
    void theSplashIsGoneBeforeMainIsBuilt()
    {
        int mainsThen = -1;
        connect(shell->splash(), &QObject::destroyed, this, [&] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            mainsThen = int(std::count_if(windows.begin(), windows.end(),
                                          [](QWidget *w) { return qobject_cast<MainWindow *>(w) != nullptr; }));
        });
        dismiss();
        QCOMPARE(mainsThen, 0);
    }

    // The key that leaves the splash does nothing more in Main: neither its
    // repeats, nor the press and release that Windows makes again from the
    // character it typed, nor its own release click the preset that has
    // the focus. The next press is the user's again.
    void theKeyThatLeavesTheSplashRollsNothing()
    {
        QTest::keyPress(shell->splash(), Qt::Key_Space);
        QTRY_VERIFY(shell->main());
        QVERIFY(QTest::qWaitForWindowExposed(shell->main()));
        auto *preset = control<QPushButton>(shell->main(), "oned4");
        QSignalSpy rolls(preset, &QPushButton::clicked);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(preset, &repeat);
        QTest::keyClick(preset, Qt::Key_Space);
        QTest::keyRelease(preset, Qt::Key_Space);
        QCOMPARE(rolls.count(), 0);
        QTest::keyClick(preset, Qt::Key_Space);
        QCOMPARE(rolls.count(), 1);
    }

    // As the window manager's close does it: no main window follows, ever.
    void closingTheSplashEnds()
    {
        QPointer<SplashWindow> splash = shell->splash();
        QVERIFY(splash->close());
        QTRY_VERIFY(splash.isNull());
        QCOMPARE(ended->count(), 1);
        QVERIFY(!shell->main());
    }

    void ctrlQQuitsFromAbout()
    {
        dismiss();
        shell->openAbout();
        // The shortcut goes to the active window, which About becomes only
        // some time after it shows on some platforms (Windows under Wine).
        QVERIFY(QTest::qWaitForWindowActive(shell->about()));
        QTest::keyClick(shell->about(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(ended->count(), 1);
    }

    void closingMainEnds()
    {
        dismiss();
        QPointer<MainWindow> main = shell->main();
        QVERIFY(main->close());
        QTRY_VERIFY(main.isNull());
        QCOMPARE(ended->count(), 1);
    }

    void closingMainWhileAboutIsOpenWaitsForAbout()
    {
        dismiss();
        shell->openAbout();
        QPointer<AboutWindow> about = shell->about();
        QVERIFY(QTest::qWaitForWindowExposed(about));

        // About lets go of Main as Main closes, before Main's native window
        // goes: on Wayland a window whose transient parent goes is closed
        // with it.
        QPointer<MainWindow> main = shell->main();
        QCOMPARE(about->windowHandle()->transientParent(), main->windowHandle());
        SurfaceGoing going(main->windowHandle(), about->windowHandle());
        main->close();
        QTRY_VERIFY(main.isNull());
        QVERIFY(going.seen);
        QVERIFY(!going.parentThen);
        QVERIFY(!about.isNull());
        QVERIFY(about->isVisible());
        QCOMPARE(ended->count(), 0);

        QTest::mouseClick(control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
        QTRY_VERIFY(about.isNull());
        QCOMPARE(ended->count(), 1);
    }

    void quitEndsAtOnceWithEveryWindow()
    {
        dismiss();
        shell->openAbout();
        QPointer<AboutWindow> about = shell->about();
        QPointer<MainWindow> main = shell->main();
        QVERIFY(QTest::qWaitForWindowExposed(about));

        control<QAction>(main, "MainMenuQuit")->trigger();
        QCOMPARE(ended->count(), 1);
        QVERIFY(!main->isVisible());
        QVERIFY(!about->isVisible());
        QTRY_VERIFY(main.isNull() && about.isNull());
        QCOMPARE(ended->count(), 1);
    }

    void helpAboutComesFromTheMenu()
    {
        dismiss();
        control<QAction>(shell->main(), "HelpMenuAbout")->trigger();
        QVERIFY(shell->about());
        QVERIFY(QTest::qWaitForWindowExposed(shell->about()));
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
