// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"

#include "roller/expertpanel.h"
#include "roller/rangeroll.h"
#include "roller/simplepanel.h"
#include "ui/announcer.h"
#include "ui/appinfo.h"
#include "ui/assets.h"
#include "ui/controls.h"
#include "ui/keystroke.h"
#include "ui/titlebar.h"

#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace rulvane {

// Asked for together, button hints and no frame give a frame: the toolkit
// keeps the buttons. A window with its own title bar asks for no frame only.
// On Windows a window of fixed size has the thin frame that offers no
// resizing; elsewhere the hint means nothing.
MainWindow::MainWindow(QWidget *parent, bool ownTitleBar)
    : QMainWindow(parent, ownTitleBar ? Qt::Window | Qt::FramelessWindowHint
                                      : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QString::fromStdString(MainWindowTitle()));
    setWindowIcon(AppIcon());
    setFont(dialogFont());
    // A key held on one of its buttons clicks it once.
    mendMissedKeyRepeats();

    // The toolkit's stand-in title bar would offer to maximise a window of
    // fixed size, which some compositors then end the program for: the
    // window draws its own, with a border, above the menu bar.
    auto *menuBar = new QMenuBar;
    if (ownTitleBar) {
        auto *top = new QWidget;
        auto *rows = new QVBoxLayout(top);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        auto *titleBar = new TitleBar(this, TitleBar::Buttons::MinimiseAndClose, TitleBar::Look::Plain);
        titleBar->setObjectName(QStringLiteral("TitleBar"));
        rows->addWidget(titleBar);
        rows->addWidget(menuBar);
        setMenuWidget(top);
        setContentsMargins(WindowBorder, WindowBorder, WindowBorder, WindowBorder);
    } else {
        setMenuBar(menuBar);
    }

    QMenu *mainMenu = menuBar->addMenu(QStringLiteral("Menu"));
    mainMenu->setObjectName(QStringLiteral("MainMenu"));
    QAction *quit = mainMenu->addAction(QStringLiteral("Quit"), this, &MainWindow::quitRequested);
    quit->setObjectName(QStringLiteral("MainMenuQuit"));
    // The desktops' Quit, from every window of the program while this one
    // lives: About is a window of its own.
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::ApplicationShortcut);
    // Also the window's own, so that its messages can take it up.
    addAction(quit);
    takeCtrlQByPlace(quit);

    QMenu *helpMenu = menuBar->addMenu(QStringLiteral("Help"));
    helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    QAction *about = helpMenu->addAction(QStringLiteral("About"), this, &MainWindow::aboutRequested);
    about->setObjectName(QStringLiteral("HelpMenuAbout"));
    // Readers name an open menu by its own name, not its title.
    for (QMenu *menu : {mainMenu, helpMenu})
        menu->setAccessibleName(menu->title());
    stepThroughMenusQuietly(menuBar);

    // F10 opens the menu bar, as everywhere else on the desktop.
    auto *openMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenus, &QShortcut::activated, this,
            [menuBar, mainMenu] { menuBar->setActiveAction(mainMenu->menuAction()); });

    // The client area below the menu bar has a fixed size, and so the window.
    auto *client = new QWidget(this);
    client->setFixedSize(twips(6285), twips(5340));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    simple_ = new SimplePanel(client);
    expert_ = new ExpertPanel(client);
    connect(simple_->switchButton(), &QPushButton::clicked, this, &MainWindow::ShowExpertMode);
    connect(expert_->switchButton(), &QPushButton::clicked, this, &MainWindow::ShowSimpleMode);

    load();
    adjustSize();
    centerOnScreen(this);
}

void MainWindow::paintEvent(QPaintEvent *)
{
    if (hasOwnTitleBar(this))
        paintWindowBorder(this);
}

// Runs once, before the window is first shown.
void MainWindow::load()
{
    simple_->show();
    expert_->hide();
    SeedRandom();
    expert_->fillLists();
}

// The focus follows to the first control of the panel now shown; the
// switch button that had it is hidden.
void MainWindow::ShowExpertMode()
{
    simple_->hide();
    expert_->show();
    announcePanelShown(expert_);
    focusFirstControl(expert_);
}

// Readers name the simple panel themselves as the focus moves into it, on
// to a button; the program naming it too had it heard twice.
void MainWindow::ShowSimpleMode()
{
    expert_->hide();
    simple_->show();
    focusFirstControl(simple_);
}

} // namespace rulvane
