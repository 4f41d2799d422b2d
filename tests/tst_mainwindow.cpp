// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"
#include "roller/rangeroll.h"
#include "ui/contrast.h"
#include "ui/controls.h"
#include "ui/titlebar.h"
#include "testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cstdint>
#include <memory>
#include <vector>

using namespace rulvane;
using testing::control;

// Drives the main window with synthetic mouse and key events and checks its geometry, texts, icon,
// colours, focus and title bars. Before each test function or data row, init() opens a new window,
// which the simple() and expert() helpers search by object name; cleanup() destroys it. Tests of
// the self-drawn title bar build further windows beside that one, choosing the kind of bar through
// a constructor argument. Activation, deletion and popups arrive through the event loop, so such
// tests wait or retry before they look at the outcome.
static Rgb rgb(const QColor &c)
{
    return Rgb{c.red(), c.green(), c.blue()};
}

// A title bar the window draws itself: inside its one-pixel border, as wide
// as the window within it, with these buttons in this order.
static void checkOwnTitleBar(QWidget *window, QWidget *bar, const QStringList &buttons)
{
    // Both corners are taken in window coordinates, so the check holds however deeply the bar is
    // nested.
    QCOMPARE(bar->mapTo(window, QPoint(0, 0)), QPoint(1, 1));
    QCOMPARE(bar->width(), window->width() - 2);
    QStringList names;
    // The names come in object tree order, not by position on screen, so the expected list follows
    // the order in which the buttons were added.
    for (const QAbstractButton *button : bar->findChildren<QAbstractButton *>())
        names << button->accessibleName();
    QCOMPARE(names, buttons);
}

class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> main;

    // Looked up afresh on each call, because init() replaces the window and a stored pointer would
    // dangle after cleanup().
    QWidget *simple() const { return control<QWidget>(main.get(), "SimpleFrame"); }
    QWidget *expert() const { return control<QWidget>(main.get(), "ExpertFrame"); }

private slots:
    // If the check in here fails, Qt Test skips the test function, so the tests may use main
    // without checking it for null.
    void init()
    {
        main = testing::openMainWindow();
        QVERIFY(main);
    }

    // Destroying the window after each test keeps its mode, focus and entered text from reaching
    // the next one.
    void cleanup() { main.reset(); }

    void startsInSimpleModeWithEmptyResults()
    {
        QVERIFY(simple()->isVisible());
        QVERIFY(!expert()->isVisible());
        // QString() equals any empty string, so a null and an empty label text both pass.
        QCOMPARE(control<QLabel>(main.get(), "SimpleResult")->text(), QString());
        QCOMPARE(control<QLabel>(main.get(), "DiceType")->text(), QString());
        QCOMPARE(control<QLabel>(main.get(), "ExpertResult")->text(), QString());
        QCOMPARE(control<QComboBox>(main.get(), "NumOfDice")->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QComboBox>(main.get(), "DiceSize")->currentText(), QStringLiteral("4"));
        QCOMPARE(control<QComboBox>(main.get(), "Modifier")->currentText(), QStringLiteral("+0"));
    }

    void hasItsCaptionIconAndFixedSize()
    {
        QCOMPARE(main->objectName(), QStringLiteral("Main"));
        QCOMPARE(main->windowTitle(), testing::mainTitle());
        QVERIFY(!main->windowIcon().isNull());
        QVERIFY(main->windowIcon().availableSizes().contains(QSize(32, 32)));
        // The 32-pixel icon keeps to 16 colours.
        const QImage icon = main->windowIcon().pixmap(QSize(32, 32), 1.0).toImage();
        // Only fully opaque pixels are counted; transparent and partly transparent ones do not use
        // up the 16 colours.
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) == 255)
                    colours.insert(icon.pixel(x, y));
        // QIcon may hand back a smaller pixmap than was asked for, so the size is checked as well
        // as the colours.
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(colours.size() <= 16);

        const Qt::WindowFlags flags = main->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

        // At 15 twips to a pixel this is 6285 / 15 = 419 by 5340 / 15 = 356 pixels.
        QCOMPARE(main->centralWidget()->size(), QSize(twips(6285), twips(5340)));
        QCOMPARE(main->minimumSize(), main->maximumSize());
        // Comparing with an empty string puts whatever offCentre() reports into the failure
        // message.
        QCOMPARE(testing::offCentre(main.get(), main->screen()->availableGeometry().center()), QString());
        QCOMPARE(main->height(), main->menuBar()->height() + twips(5340));
        // Equal minimum and maximum sizes must clamp this request; pending events are then
        // handled, so that a late resize or layout pass would show in the sizes read below.
        main->resize(800, 800);
        QCoreApplication::processEvents();
        QCOMPARE(main->centralWidget()->size(), QSize(twips(6285), twips(5340)));
        QVERIFY(main->width() < 800);
    }

    // Where the window system draws no title bars, the window draws its own:
    // title, minimise and close, never maximise; the client area keeps its
    // size below the menu bar, and the window its fixed size.
    void drawsItsOwnTitleBarWhereNoneIsGiven()
    {
        // The second argument makes the window draw its own bar, whatever platform the test runs
        // on. The window from init() stays open beside it.
        auto own = std::make_unique<MainWindow>(nullptr, true);
        own->show();
        QVERIFY(QTest::qWaitForWindowExposed(own.get()));
        QVERIFY(own->windowFlags() & Qt::FramelessWindowHint);
        auto *bar = control<QLabel>(own.get(), "TitleBar");
        QCOMPARE(bar->text(), testing::mainTitle());
        // The bar shows the title as it is now.
        own->setWindowTitle(QStringLiteral("Renamed"));
        QCOMPARE(bar->text(), QStringLiteral("Renamed"));
        own->setWindowTitle(testing::mainTitle());
        checkOwnTitleBar(own.get(), bar, {QStringLiteral("Minimise"), QStringLiteral("Close")});
        QVERIFY(hasOwnTitleBar(own.get()));

        auto *menuBar = own->findChild<QMenuBar *>();
        QVERIFY(menuBar->mapTo(own.get(), QPoint(0, 0)).y() >= bar->geometry().bottom());
        QCOMPARE(own->centralWidget()->size(), QSize(twips(6285), twips(5340)));
        // Across, 419 pixels of client area plus one border pixel on each side make 421. Down, the
        // border, title bar, menu bar, 356 pixels of client area and the border again must add up
        // with no gap.
        QCOMPARE(own->size(), QSize(twips(6285) + 2, 1 + bar->height() + menuBar->height() + twips(5340) + 1));
        QCOMPARE(own->minimumSize(), own->maximumSize());

        // A border on the window's outermost pixels, in the palette's shadow.
        const QImage drawn = own->grab().toImage();
        const QColor shadow = own->palette().color(QPalette::Shadow);
        // Pixel indices start at 0, so the last column and row are one less than the size: a 421
        // pixel wide image ends at column 420.
        const int right = drawn.width() - 1, bottom = drawn.height() - 1;
        // Two opposite corners and the middle of each of the four sides are sampled, so a side
        // left undrawn is noticed.
        for (const QPoint &edge : {QPoint(0, 0), QPoint(right / 2, 0), QPoint(right, bottom / 2), QPoint(right / 2, bottom),
                                   QPoint(0, bottom / 2), QPoint(right, bottom)})
            QCOMPARE(drawn.pixelColor(edge).name(), shadow.name());

        // A double click on the title bar leaves the window as it is.
        QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->rect().center());
        QCOMPARE(own->windowState(), Qt::WindowNoState);
        // Minimise minimises.
        QTest::mouseClick(control<QAbstractButton>(own.get(), "TitleBarMinimise"), Qt::LeftButton);
        QVERIFY(own->windowState() & Qt::WindowMinimized);
        // Restored first, so that the close click is made on a window that is shown and not
        // minimised.
        own->showNormal();

        // Close closes it, as the window manager's would (the program then
        // deletes it).
        QTest::mouseClick(control<QAbstractButton>(own.get(), "TitleBarClose"), Qt::LeftButton);
        // The unique_ptr still owns the window, so closing may only hide it; a window that deleted
        // itself on close would leave this pointer dangling.
        QVERIFY(!own->isVisible());
    }

    // The error message gets the same title bar as Main where Main draws
    // its own: its title and a close button, no maximise; elsewhere the
    // window manager frames it.
    void messagesHaveMainsKindOfTitleBar_data()
    {
        // The one flag is both the constructor argument and the expected result, so each row
        // states its own outcome.
        QTest::addColumn<bool>("own");
        QTest::newRow("Main draws its own") << true;
        QTest::newRow("the window manager draws them") << false;
    }

    void messagesHaveMainsKindOfTitleBar()
    {
        QFETCH(bool, own);
        auto window = std::make_unique<MainWindow>(nullptr, own);
        window->show();
        window->activateWindow();
        // The window must be active before the message opens, since the end of the test checks
        // where the focus returns.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->ShowExpertMode();
        // The letter x is not a die size, so the roll fails and opens the error message. Expert
        // mode comes first because the field and the Roll button are clicked and filled in there.
        control<QComboBox>(window.get(), "DiceSize")->lineEdit()->setText(QStringLiteral("x"));
        QTest::mouseClick(control<QPushButton>(window.get(), "Roll"), Qt::LeftButton);
        // The message is looked up right after the click, so it has to open without blocking in an
        // event loop of its own. The QPointer turns null when the box is deleted, which is how its
        // end is seen below.
        QPointer<QMessageBox> message = window->findChild<QMessageBox *>(QStringLiteral("RollError"));
        QVERIFY(message);
        QVERIFY(QTest::qWaitForWindowExposed(message));
        QCOMPARE(hasOwnTitleBar(window.get()), own);
        QCOMPARE(bool(message->windowFlags() & Qt::FramelessWindowHint), own);
        auto *bar = message->findChild<TitleBar *>(QStringLiteral("TitleBar"));
        QCOMPARE(bar != nullptr, own);
        // With a window manager's frame there is no bar, and the remaining checks would have
        // nothing to look at.
        if (!own)
            return;
        QCOMPARE(bar->text(), message->windowTitle());
        checkOwnTitleBar(message.data(), bar, {QStringLiteral("Close")});
        // Main, under a message of its own that has the keys, shows it has not.
        QTRY_COMPARE(control<TitleBar>(window.get(), "TitleBar")->caption().name(), testing::FadedCaption);
        // Its text and button stand below the bar, not under it.
        for (QWidget *child : message->findChildren<QWidget *>()) {
            // Only direct children are compared: geometry() is relative to the parent, so a deeper
            // widget's top is not measured from the same origin as the bar's.
            if (child != bar && child->parentWidget() == message && child->isVisible())
                QVERIFY2(child->geometry().top() > bar->geometry().bottom(), qPrintable(child->objectName()));
        }
        QMessageBox *const shown = message;
        QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->rect().center());
        QCOMPARE(shown->windowState(), Qt::WindowNoState);
        QTest::mouseClick(control<QAbstractButton>(bar, "TitleBarClose"), Qt::LeftButton);
        // Closing has to delete the box, not just hide it; the deletion may wait for the event
        // loop, hence the retry.
        QTRY_VERIFY(message.isNull());
        // The focus is back in the field that caused the error, ready for it to be corrected.
        QCOMPARE(window->focusWidget(), control<QWidget>(window.get(), "DiceSize"));
    }

    // An inactive window's bar is in the window's colours, its caption
    // faded but still read at 4.5:1, as window managers draw one.
    void anInactiveTitleBarSaysSo()
    {
        auto own = std::make_unique<MainWindow>(nullptr, true);
        own->show();
        own->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(own.get()));
        auto *bar = control<TitleBar>(own.get(), "TitleBar");
        QCOMPARE(bar->background().name(), testing::PlainBar);
        QCOMPARE(bar->caption().name(), QStringLiteral("#000000"));
        // Kept to compare with the inactive bar at the end, which shows that the change is really
        // painted and not only reported by caption().
        const QImage active = bar->grab().toImage();

        // A second window takes the activation away, as a click on another window would.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!own->isActiveWindow());
        QCOMPARE(bar->background().name(), testing::PlainBar);
        QCOMPARE(bar->caption().name(), testing::FadedCaption);
        QVERIFY(bar->grab().toImage() != active);
    }

    // A caption over a mid highlight in dark text: the bar is lightened
    // until the caption reads, not darkened.
    void aCaptionInDarkTextLightensItsBar()
    {
        QWidget window;
        QPalette palette = window.palette();
        // By the WCAG formula #202020 on #808080 gives about 4.1:1, just short of 4.5:1, so the
        // bar has to change. Darkening cannot help: even on black this text reaches only about
        // 1.3:1.
        palette.setColor(QPalette::Highlight, QColor(0x80, 0x80, 0x80));
        palette.setColor(QPalette::HighlightedText, QColor(0x20, 0x20, 0x20));
        window.setPalette(palette);
        window.setWindowTitle(QStringLiteral("Caption"));
        // The bar is a child of the window, which deletes it. This look takes its colours from the
        // highlight roles set above.
        auto *bar = new TitleBar(&window, TitleBar::Buttons::NoButtons, TitleBar::Look::Highlight);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QColor background = bar->background();
        QVERIFY2(background.lightness() > 0x80, qPrintable(background.name()));
        QVERIFY(contrastRatio(rgb(bar->caption()), rgb(background)) >= 4.5);
        // The caption keeps the palette's colour; only the background is moved to reach the
        // contrast.
        QCOMPARE(bar->caption().name(), QStringLiteral("#202020"));
    }

    // The buttons' signs are drawn in the caption's colour and read like
    // it, whatever colour the palette gives button text.
    void titleBarSignsReadLikeTheCaption()
    {
        auto own = std::make_unique<MainWindow>(nullptr, true);
        QPalette dark = own->palette();
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
        // A trap for signs drawn in button text: #202020 on #303030 is about 1.2:1 and would fail,
        // while the window text #f0f0f0 reaches about 11.6:1.
        dark.setColor(QPalette::ButtonText, QColor(0x20, 0x20, 0x20));
        own->setPalette(dark);
        own->show();
        own->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(own.get()));
        auto *bar = control<TitleBar>(own.get(), "TitleBar");
        for (const char *name : {"TitleBarMinimise", "TitleBarClose"}) {
            const QImage sign = control<QWidget>(own.get(), name)->grab().toImage();
            // Starts at 1, the lowest ratio there is. The highest over the image counts, since
            // many pixels are plain background or blended edges and only the solid strokes show
            // the sign's colour.
            double best = 1;
            for (int y = 0; y < sign.height(); ++y)
                for (int x = 0; x < sign.width(); ++x)
                    best = std::max(best, contrastRatio(rgb(sign.pixelColor(x, y)), rgb(bar->background())));
            QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(best)));
        }
    }

    void menusHaveNoMnemonics()
    {
        const QList<QAction *> menus = main->menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        // An action's text() keeps the ampersand that marks a mnemonic, so an exact match proves
        // there is none.
        QCOMPARE(menus[0]->text(), QStringLiteral("Menu"));
        QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("MainMenu"));
        QCOMPARE(menus[1]->text(), QStringLiteral("Help"));
        QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("HelpMenu"));

        auto *quit = control<QAction>(main.get(), "MainMenuQuit");
        auto *about = control<QAction>(main.get(), "HelpMenuAbout");
        QCOMPARE(quit->text(), QStringLiteral("Quit"));
        QCOMPARE(about->text(), QStringLiteral("About"));
        // Whole lists are compared, so an added entry or separator fails the test too.
        QCOMPARE(menus[0]->menu()->actions(), QList<QAction *>{quit});
        QCOMPARE(menus[1]->menu()->actions(), QList<QAction *>{about});
    }

    void panelsShareOnePlace()
    {
        auto *simpleFrame = qobject_cast<QGroupBox *>(simple());
        auto *expertFrame = qobject_cast<QGroupBox *>(expert());
        QCOMPARE(simpleFrame->title(), QStringLiteral("Simple Dice Rolling"));
        QCOMPARE(expertFrame->title(), QStringLiteral("Expert Dice Rolling"));
        // Both frames cover the same rectangle, (0, 8) with 417 by 337 pixels, so a switch of mode
        // moves nothing.
        QCOMPARE(simpleFrame->geometry(), twipsRect(0, 120, 6255, 5055));
        QCOMPARE(expertFrame->geometry(), twipsRect(0, 120, 6255, 5055));

        // Searching from the frame, not the window, also proves that each button belongs to the
        // panel it leaves.
        auto *toExpert = control<QPushButton>(simpleFrame, "SwitchToExpert");
        auto *toSimple = control<QPushButton>(expertFrame, "SwitchToSimple");
        QCOMPARE(toExpert->text(), QStringLiteral("Switch To Expert Mode"));
        QCOMPARE(toSimple->text(), QStringLiteral("Switch To Simple Mode"));
        QCOMPARE(toExpert->geometry(), twipsRect(3960, 4440, 2175, 495));
        QCOMPARE(toSimple->geometry(), twipsRect(3960, 4440, 2175, 495));
    }

    void switchButtonsToggleTheMode()
    {
        // Several rounds show that a switch leaves nothing behind that spoils the next one.
        for (int round = 0; round < 3; ++round) {
            QTest::mouseClick(control<QPushButton>(main.get(), "SwitchToExpert"), Qt::LeftButton);
            QVERIFY(!simple()->isVisible());
            QVERIFY(expert()->isVisible());
            QTest::mouseClick(control<QPushButton>(main.get(), "SwitchToSimple"), Qt::LeftButton);
            QVERIFY(simple()->isVisible());
            QVERIFY(!expert()->isVisible());
        }
    }

    // Space on a switch button hides it; the focus goes on to the first
    // control of the panel now shown, so the keyboard goes on at once.
    void theFocusFollowsAModeSwitch()
    {
        auto *toExpert = control<QPushButton>(main.get(), "SwitchToExpert");
        toExpert->setFocus(Qt::TabFocusReason);
        QTest::keyClick(toExpert, Qt::Key_Space);
        QVERIFY(expert()->isVisible());
        auto *dice = control<QComboBox>(main.get(), "NumOfDice");
        QVERIFY(dice->hasFocus());
        // The keys go to whichever widget really has the focus. The box starts at 1, so a result
        // of 7, not 17 or 71, shows that typing replaces the old text.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QCOMPARE(dice->currentText(), QStringLiteral("7"));

        auto *toSimple = control<QPushButton>(main.get(), "SwitchToSimple");
        toSimple->setFocus(Qt::TabFocusReason);
        QTest::keyClick(toSimple, Qt::Key_Space);
        QVERIFY(simple()->isVisible());
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(main.get(), "oned4"));
    }

    // Ctrl+Q quits, as the menu shows; F10 opens the menu bar.
    void desktopKeys()
    {
        auto *quit = control<QAction>(main.get(), "MainMenuQuit");
        QCOMPARE(quit->text(), QStringLiteral("Quit"));
        QCOMPARE(quit->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Ctrl+Q"));
        // The spy has to be connected before the key is sent. A count of exactly one also rules
        // out a shortcut that fires twice.
        QSignalSpy quitting(main.get(), &MainWindow::quitRequested);
        QTest::keyClick(main.get(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quitting.count(), 1);

        auto *menu = control<QMenu>(main.get(), "MainMenu");
        QVERIFY(!menu->isVisible());
        QTest::keyClick(main.get(), Qt::Key_F10);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(main->menuBar()->activeAction(), menu->menuAction());
        // Sent to the menu itself, because an open popup takes the keyboard.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }

    // Ctrl with the key where Q is, as a layout of another script types
    // there alone (no Latin layout beside it, so the toolkit finds no Q):
    // a Russian or a Persian letter quits; a Latin letter or a sign there,
    // as French, Dvorak and Greek have, is the key it is.
    void ctrlQByItsPlace_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("quits");
        QTest::newRow("Russian short i") << 0x419 << QStringLiteral("\u0439") << 1;
        QTest::newRow("Persian dad") << 0x636 << QStringLiteral("\u0636") << 1;
        QTest::newRow("French A") << int(Qt::Key_A) << QStringLiteral("\u0001") << 0;
        QTest::newRow("Dvorak apostrophe") << int(Qt::Key_Apostrophe) << QStringLiteral("'") << 0;
        QTest::newRow("Greek semicolon") << int(Qt::Key_Semicolon) << QStringLiteral(";") << 0;
    }

    void ctrlQByItsPlace()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows gives a letter key with Ctrl as the Latin letter of its place itself");
#endif
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, quits);
        QSignalSpy quitting(main.get(), &MainWindow::quitRequested);
        const quint32 keyOfQ = 24; // as X11 and Wayland number the key
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent stroke(type, key, Qt::ControlModifier, keyOfQ, 0, 0x4, text);
            QApplication::sendEvent(main.get(), &stroke);
        }
        QCOMPARE(quitting.count(), quits);

        // Another key with the same letter is no Ctrl+Q.
        QKeyEvent elsewhere(QEvent::KeyPress, 0x419, Qt::ControlModifier, 25, 0, 0x4, QStringLiteral("\u0439"));
        QApplication::sendEvent(main.get(), &elsewhere);
        QCOMPARE(quitting.count(), quits);
    }

    // The load step seeds the program's generator: from one known state,
    // a new main window leaves it in another.
    void loadingSeedsTheGenerator()
    {
        ProgramEngine().reseed(1);
        // A copy, not a reference: it keeps the state that follows from seed 1 while the window
        // works on the shared generator.
        DrawEngine before = ProgramEngine();
        MainWindow fresh;
        std::vector<std::uint32_t> after, unseeded;
        // Had the window left the generator alone, both would give the same eight values; one
        // differing draw is enough to pass.
        for (int i = 0; i < 8; ++i) {
            after.push_back(ProgramEngine().nextBits());
            unseeded.push_back(before.nextBits());
        }
        QVERIFY(after != unseeded);
    }

    // Places in pixels, as a reader can check them: 15 twips to a pixel.
    void controlsStandAtTheirPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        // Literal pixels, while other tests convert both sides with twips(): a wrong conversion
        // would pass there but fail here. For instance, the frame's 6255 by 5055 twips are 417 by
        // 337 pixels.
        QTest::newRow("SimpleFrame") << "SimpleFrame" << QRect(0, 8, 417, 337);
        QTest::newRow("oned4") << "oned4" << QRect(16, 24, 73, 25);
        QTest::newRow("fivedhundred") << "fivedhundred" << QRect(336, 216, 73, 25);
        QTest::newRow("Roll") << "Roll" << QRect(288, 88, 113, 49);
        // From (3960, 4440) and 2175 by 495 twips, each divided by 15; the position is relative to
        // the enclosing frame.
        QTest::newRow("SwitchToExpert") << "SwitchToExpert" << QRect(264, 296, 145, 33);
    }

    void controlsStandAtTheirPixels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QCOMPARE(main->findChild<QWidget *>(name)->geometry(), rect);
    }

    void theClientAreaHasItsPixels()
    {
        QCOMPARE(main->centralWidget()->size(), QSize(419, 356));
    }
};

// Creates the QApplication and runs the tests. The moc output is included below because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
