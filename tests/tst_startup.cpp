// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"

#include <QFile>
#include <QTest>

#include <set>

using namespace rulvane;

// What start-up loads, and when. A process of its own: what one start
// loads stays loaded for the next.
class TestStartup : public QObject
{
    Q_OBJECT

    // The image plug-ins in the process, by file name.
    static std::set<QByteArray> imagePlugins()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read the process's map");
        std::set<QByteArray> found;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const int at = line.indexOf("/imageformats/");
            if (at >= 0)
                found.insert(line.mid(at + 14));
        }
        return found;
    }

private slots:
    // No image plug-in before the splash's first frame; those that Main's
    // first frame reads its pictures with while the splash waits; none
    // more for Main.
    void imagePluginsLoadWhileTheSplashWaits()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads the process's map of its libraries, which Linux has");
#endif
        QVERIFY(imagePlugins().empty());
        Shell shell;
        shell.start();
        std::set<QByteArray> atFirstFrame;
        bool painted = false;
        connect(shell.splash(), &SplashWindow::firstPainted, this, [&] {
            atFirstFrame = imagePlugins();
            painted = true;
        });
        QTRY_VERIFY(painted);
        QCOMPARE(atFirstFrame, std::set<QByteArray>());
        QTRY_VERIFY(!imagePlugins().empty());

        const std::set<QByteArray> beforeMain = imagePlugins();
        QTest::keyClick(shell.splash(), Qt::Key_Space);
        QTRY_VERIFY(shell.main());
        QVERIFY(QTest::qWaitForWindowExposed(shell.main()));
        (void)shell.main()->grab(); // every control painted
        QCOMPARE(imagePlugins(), beforeMain);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
