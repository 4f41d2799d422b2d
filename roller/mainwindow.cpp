// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/mainwindow.h"

#include "roller/expertpanel.h"
#include "roller/rangeroll.h"
#include "roller/simplepanel.h"
#include "ui/assets.h"
#include "ui/controls.h"

#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace rulvane {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Rulvane v1.0"));
    setWindowIcon(AppIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());

    QMenu *mainMenu = menuBar()->addMenu(QStringLiteral("Menu"));
    mainMenu->setObjectName(QStringLiteral("MainMenu"));
    QAction *quit = mainMenu->addAction(QStringLiteral("Quit"), this, &MainWindow::quitRequested);
    quit->setObjectName(QStringLiteral("MainMenuQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q)); // the desktops' Quit

    QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("Help"));
    helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    QAction *about = helpMenu->addAction(QStringLiteral("About"), this, &MainWindow::aboutRequested);
    about->setObjectName(QStringLiteral("HelpMenuAbout"));

    // F10 opens the menu bar, as everywhere else on the desktop.
    auto *openMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenus, &QShortcut::activated, this,
            [this, mainMenu] { menuBar()->setActiveAction(mainMenu->menuAction()); });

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
    focusFirstControl(expert_);
}

void MainWindow::ShowSimpleMode()
{
    expert_->hide();
    simple_->show();
    focusFirstControl(simple_);
}

} // namespace rulvane
