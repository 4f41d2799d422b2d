// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// Renders the program's windows to PNG files, for the README and for a look
// at every window without a screen: rulvane-screenshots OUTPUT_DIRECTORY

#include "roller/mainwindow.h"
#include "roller/rangeroll.h"
#include "shell/aboutwindow.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>

#include <cstdio>

using namespace rulvane;

// Walks one Shell from the splash through the main window's simple and expert modes to the About
// window, and saves a picture of each. save() lets pending events finish, grabs the window and
// prints the path written. The first failed wait or write clears ok in main(), which skips the
// later pictures and makes the exit status 1.
static bool save(QWidget *window, const QDir &dir, const char *name)
{
    QCoreApplication::processEvents();
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    // Fixed draws, so the pictures stay the same from run to run.
    DrawEngine engine(2026);
    SetDrawSource([&engine] { return engine.nextDraw(); });

    Shell shell;
    shell.start();
    bool ok = QTest::qWaitForWindowExposed(shell.splash()) && save(shell.splash(), dir, "splash.png");

    // The splash goes once the key's event is over, and Main comes then.
    QTest::keyClick(shell.splash(), Qt::Key_Space);
    ok = ok && QTest::qWaitFor([&shell] { return shell.main() != nullptr; });
    MainWindow *main = shell.main();
    ok = ok && QTest::qWaitForWindowExposed(main);
    main->findChild<QAbstractButton *>(QStringLiteral("threedsix"))->click();
    ok = ok && save(main, dir, "simple.png");

    main->ShowExpertMode();
    main->findChild<QComboBox *>(QStringLiteral("NumOfDice"))->setEditText(QStringLiteral("2"));
    main->findChild<QComboBox *>(QStringLiteral("DiceSize"))->setEditText(QStringLiteral("20"));
    main->findChild<QComboBox *>(QStringLiteral("Modifier"))->setEditText(QStringLiteral("+3"));
    main->findChild<QAbstractButton *>(QStringLiteral("Roll"))->click();
    ok = ok && save(main, dir, "expert.png");

    shell.openAbout();
    ok = ok && QTest::qWaitForWindowExposed(shell.about()) && save(shell.about(), dir, "about.png");
    return ok ? 0 : 1;
}
