// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"
#include "shell/aboutwindow.h"
#include "ui/assets.h"
#include "ui/controls.h"
#include "ui/titlebar.h"
#include "shell/shell.h"
#include "shell/splashwindow.h"
#include "testing.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace rulvane;
using testing::control;

class TestAbout : public QObject
{
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    AboutWindow *open()
    {
        control<QAction>(shell->main(), "HelpMenuAbout")->trigger();
        AboutWindow *about = shell->about();
        if (about && QTest::qWaitForWindowActive(about))
            return about;
        return nullptr;
    }

    int aboutWindows() const
    {
        int count = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            count += qobject_cast<AboutWindow *>(w) != nullptr;
        return count;
    }

private slots:
    void init()
    {
        shell = testing::startPastSplash();
        QVERIFY(shell);
    }

    void cleanup() { shell.reset(); }

    void showsVersionIconAndCredit()
    {
        AboutWindow *about = open();
        QVERIFY(about);
        QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(about->windowTitle(), QStringLiteral("About Rulvane"));
        QCOMPARE(control<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version " RULVANE_VERSION));
        QVERIFY(control<QLabel>(about, "lblTitle")->text().startsWith(QStringLiteral("Rulvane by ")));
        QVERIFY(control<QLabel>(about, "lblTitle")->text().contains(QStringLiteral("the Rulvane developers")));
        QVERIFY(control<QLabel>(about, "lblDisclaimer")->text().contains(QStringLiteral("MIT License")));
        QCOMPARE(control<QLabel>(about, "lblDescription")->text(),
                 QStringLiteral("This program was written for all those hard working DM's out there who want to "
                                "roll dice on the fly. Oh, and don't forget, its FREE! Enjoy!"));
        QCOMPARE(control<QLabel>(about, "picIcon")->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
        QCOMPARE(control<QLabel>(about, "picIcon")->geometry(), QRect(twips(240), twips(240), 32, 32));
        QCOMPARE(control<QPushButton>(about, "cmdOK")->text(), QStringLiteral("OK"));
        QCOMPARE(control<QPushButton>(about, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    }

    void isAFixedDialogWithoutTitleBarButtons()
    {
        AboutWindow *about = open();
        QVERIFY(about);
        QCOMPARE(control<QWidget>(about, "ClientArea")->size(), QSize(382, 237));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        // No frame from the window manager, so no title-bar buttons from it:
        // the window's own caption stands over the client area, within it.
        QCOMPARE(about->windowType(), Qt::Dialog);
        QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
        auto *caption = control<QLabel>(about, "Caption");
        QCOMPARE(caption->text(), QStringLiteral("About Rulvane"));
        QVERIFY(caption->findChildren<QAbstractButton *>().isEmpty()); // no title-bar buttons of its own either
        QVERIFY(caption->geometry().bottom() < control<QWidget>(about, "ClientArea")->geometry().top());
        QVERIFY(about->rect().contains(control<QWidget>(about, "ClientArea")->geometry()));
        QVERIFY(about->findChildren<QPushButton *>().size() == 2); // OK and System Info... only
        QVERIFY(!about->isModal());
        QVERIFY(!about->parent()); // outlives a closed main window
        QCOMPARE(testing::offCentre(about, about->screen()->availableGeometry().center()), QString());
    }

    // One picture at every size: each larger icon is the small one's die,
    // in its colours, where the small one's faces are of one colour. The
    // pictures are read as the files hold them: which size Qt hands out
    // for a request depends on what it was asked before (after a 32-pixel
    // request on a doubled screen, Qt 6.8 answers a 64-pixel one with 32).
    void theIconIsOnePictureAtEverySize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("side");
        QTest::newRow("64") << QStringLiteral(":/assets/rulvane-64.png") << 64;
        QTest::newRow("128") << QStringLiteral(RULVANE_ASSETS_DIR "/rulvane-128.png") << 128;
        QTest::newRow("256") << QStringLiteral(RULVANE_ASSETS_DIR "/rulvane-256.png") << 256;
    }

    void theIconIsOnePictureAtEverySize()
    {
        QFETCH(QString, file);
        QFETCH(int, side);
        QCOMPARE(AppIcon().availableSizes(), QList<QSize>({QSize(32, 32), QSize(64, 64)}));
        const QImage small = QImage(QStringLiteral(":/assets/rulvane.png")).convertToFormat(QImage::Format_ARGB32);
        const QImage large = QImage(file).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(small.size(), QSize(32, 32));
        QCOMPARE(large.size(), QSize(side, side));
        const int scale = side / 32;
        int compared = 0;
        long difference = 0;
        for (int y = 1; y < 31; ++y) {
            for (int x = 1; x < 31; ++x) {
                const QRgb c = small.pixel(x, y);
                bool plain = qAlpha(c) == 255;
                for (int dy = -1; dy <= 1 && plain; ++dy)
                    for (int dx = -1; dx <= 1 && plain; ++dx)
                        plain = small.pixel(x + dx, y + dy) == c;
                if (!plain)
                    continue;
                ++compared;
                for (int part = 0; part < scale * scale; ++part) {
                    const QRgb l = large.pixel(scale * x + part % scale, scale * y + part / scale);
                    difference += qAbs(qRed(l) - qRed(c)) + qAbs(qGreen(l) - qGreen(c)) + qAbs(qBlue(l) - qBlue(c));
                }
            }
        }
        // Edges and pips fall a little differently at a larger size; the
        // faces and their colours are the same.
        const double mean = double(difference) / (scale * scale * compared);
        QVERIFY2(mean < 20, qPrintable(QStringLiteral("the larger icon differs by %1 a pixel").arg(mean)));
        QVERIFY2(compared > 60, qPrintable(QString::number(compared)));
    }

    void controlsStandAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("lblTitle") << "lblTitle" << twipsRect(1050, 240, 3885, 480);
        QTest::newRow("lblVersion") << "lblVersion" << twipsRect(1050, 780, 3885, 225);
        QTest::newRow("lblDescription") << "lblDescription" << twipsRect(1050, 1125, 3885, 1170);
        QTest::newRow("lblDisclaimer") << "lblDisclaimer" << twipsRect(255, 2625, 3870, 825);
        QTest::newRow("cmdOK") << "cmdOK" << twipsRect(4245, 2625, 1260, 345);
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << twipsRect(4260, 3075, 1245, 345);
    }

    void controlsStandAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        AboutWindow *about = open();
        QVERIFY(about);
        QCOMPARE(about->findChild<QWidget *>(name)->geometry(), rect);
    }

    // The client area has the colours of Fusion's own light palette, every
    // role of every group: the highlight that outlines OK, the bevels and
    // the shadow that the styles draw buttons and frames with.
    void theFaceHasTheLightPalettesColours()
    {
        AboutWindow *about = open();
        QVERIFY(about);
        const QPalette face = control<QWidget>(about, "ClientArea")->palette();
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette light = fusion->standardPalette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto role = QPalette::ColorRole(r);
                if (role == QPalette::NoRole)
                    continue;
                QVERIFY2(face.color(group, role) == light.color(group, role),
                         qPrintable(QStringLiteral("group %1, role %2: %3, not %4")
                                        .arg(group)
                                        .arg(r)
                                        .arg(face.color(group, role).name(), light.color(group, role).name())));
            }
        }
    }

    // Grey over white, one pixel and two: an etched line.
    void separatorIsEtched()
    {
        AboutWindow *about = open();
        QVERIFY(about);
        const QList<QWidget *> halves = about->findChildren<QWidget *>(QStringLiteral("Line1"));
        QCOMPARE(halves.size(), 2);
        for (QWidget *half : halves) {
            const bool upper = half->property("index").toInt() == 1;
            QCOMPARE(half->palette().color(QPalette::Window), upper ? QColor(128, 128, 128) : QColor(Qt::white));
            QCOMPARE(half->height(), upper ? 1 : 2);
            QCOMPARE(half->y(), upper ? twips(2445) : twips(2460));
            QCOMPARE(half->x(), upper ? twips(90) : twips(105));
            QCOMPARE(half->geometry().right(), twips(5654));
        }
    }

    // A one-pixel border in the palette's shadow colour, its every side
    // inside the window: first and last rows and columns alike.
    void hasItsBorderOnItsEdges()
    {
        AboutWindow *about = open();
        QVERIFY(about);
        const QImage drawn = about->grab().toImage();
        const QRgb shadow = qRgb(118, 118, 118); // the default palette's shadow
        QCOMPARE(about->palette().color(QPalette::Shadow).rgb(), shadow);
        const int ratio = qRound(drawn.devicePixelRatio());
        const int right = drawn.width() - 1;
        const int bottom = drawn.height() - 1;
        for (const QPoint at : {QPoint(0, bottom / 2), QPoint(right, bottom / 2), QPoint(right / 2, 0),
                                QPoint(right / 2, bottom), QPoint(right, bottom)})
            QCOMPARE(drawn.pixel(at), shadow);
        // Just inside the border on the right and at the bottom, the client
        // area's colour, not the border's.
        QVERIFY(drawn.pixel(right - ratio, bottom / 2) != shadow);
        QVERIFY(drawn.pixel(right / 2, bottom - ratio) != shadow);
    }

    // Enter then presses OK (below).
    void okHasTheFocus()
    {
        AboutWindow *about = open();
        QVERIFY(about);
        QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(about, "cmdOK"));
    }

    // Every About window shows the one icon that the main window has: its
    // pictures are loaded once, not again with each window.
    void theIconIsLoadedOnce()
    {
        AboutWindow *first = open();
        QVERIFY(first);
        QCOMPARE(first->windowIcon().cacheKey(), shell->main()->windowIcon().cacheKey());
        QPointer<AboutWindow> gone = first;
        QTest::keyClick(first, Qt::Key_Escape);
        QTRY_VERIFY(gone.isNull());

        AboutWindow *second = open();
        QVERIFY(second);
        QCOMPARE(second->windowIcon().cacheKey(), shell->main()->windowIcon().cacheKey());
    }

    void closesAndIsDestroyed_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Esc") << 2;
    }

    void closesAndIsDestroyed()
    {
        QFETCH(int, how);
        QPointer<AboutWindow> about = open();
        QVERIFY(about);
        auto *ok = control<QPushButton>(about, "cmdOK");
        QTRY_COMPARE(QApplication::focusWidget(), ok);
        if (how == 0)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            QTest::keyClick(ok, how == 1 ? Qt::Key_Return : Qt::Key_Escape);
        QTRY_VERIFY(about.isNull());
        QVERIFY(!shell->about());
        QVERIFY(shell->main()->isVisible());

        // Opened anew, it runs its load step again.
        AboutWindow *again = open();
        QVERIFY(again);
        QCOMPARE(control<QLabel>(again, "lblVersion")->text(), QStringLiteral("Version " RULVANE_VERSION));
    }

    void enterOnSystemInfoDoesNothing()
    {
        QPointer<AboutWindow> about = open();
        QVERIFY(about);
        auto *sysInfo = control<QPushButton>(about, "cmdSysInfo");
        sysInfo->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), sysInfo);
        int presses = 0;
        connect(sysInfo, &QPushButton::clicked, this, [&presses] { ++presses; });
        QTest::keyClick(sysInfo, Qt::Key_Return);
        QTest::mouseClick(sysInfo, Qt::LeftButton);
        QCOMPARE(presses, 2);
        QTest::qWait(10);
        QVERIFY(!about.isNull());
        QVERIFY(about->isVisible());
    }

    void secondOpenLeavesExactlyOne()
    {
        AboutWindow *first = open();
        QVERIFY(first);
        AboutWindow *second = open();
        QCOMPARE(second, first);
        QCOMPARE(aboutWindows(), 1);
    }

    // About's caption looks active only while About has the keys: not while
    // Main, which it stands over, or a message of Main's has them.
    void theCaptionLooksActiveOnlyWhileAboutHasTheKeys()
    {
        AboutWindow *about = open();
        QVERIFY(about);
        auto *caption = control<TitleBar>(about, "Caption");
        MainWindow *main = shell->main();
        QCOMPARE(about->windowHandle()->transientParent(), main->windowHandle());
        about->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), about->windowHandle());
        QCOMPARE(caption->caption().name(), QStringLiteral("#ffffff")); // on the highlight
        QVERIFY(caption->background().name() != testing::PlainBar);

        main->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), main->windowHandle());
        QCOMPARE(caption->background().name(), testing::PlainBar);
        QCOMPARE(caption->caption().name(), testing::FadedCaption);

        main->ShowExpertMode();
        control<QComboBox>(main, "DiceSize")->lineEdit()->setText(QStringLiteral("x"));
        QTest::mouseClick(control<QPushButton>(main, "Roll"), Qt::LeftButton);
        auto *message = main->findChild<QMessageBox *>(QStringLiteral("RollError"));
        QVERIFY(message);
        QTRY_COMPARE(QGuiApplication::focusWindow(), message->windowHandle());
        QCOMPARE(caption->background().name(), testing::PlainBar);
        QCOMPARE(caption->caption().name(), testing::FadedCaption);
        message->close();
    }

    // Modeless: the main window rolls while About is open.
    void mainStaysUsable()
    {
        QVERIFY(open());
        testing::ScriptedDraws draws({LargestDraw});
        MainWindow *main = shell->main();
        QTest::mouseClick(control<QPushButton>(main, "twodtwenty"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(main, "SimpleResult")->text(), QStringLiteral("40"));
        main->ShowExpertMode();
        QTest::mouseClick(control<QPushButton>(main, "Roll"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(main, "ExpertResult")->text(), QStringLiteral("4"));
        QVERIFY(shell->about()->isVisible());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
