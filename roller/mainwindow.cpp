#include "roller/mainwindow.h"

#include "roller/expertpanel.h"
#include "roller/rangeroll.h"
#include "roller/simplepanel.h"
#include "shell/assets.h"
#include "shell/controls.h"

#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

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

    QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("Help"));
    helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    QAction *about = helpMenu->addAction(QStringLiteral("About"), this, &MainWindow::aboutRequested);
    about->setObjectName(QStringLiteral("HelpMenuAbout"));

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

void MainWindow::ShowExpertMode()
{
    simple_->hide();
    expert_->show();
}

void MainWindow::ShowSimpleMode()
{
    expert_->hide();
    simple_->show();
}

} // namespace rulvane
