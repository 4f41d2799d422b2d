// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "shell/fontwarmup.h"
#include "shell/shell.h"
#include "ui/desktop.h"

#include <QApplication>

#include <cstdlib>

namespace {

QtMessageHandler toolkitHandler = nullptr;

// Without a display the toolkit ends with a fatal message that suggests
// reinstalling, and aborts with a core dump. Say what is wrong, and end
// with status 1 instead. Every other message goes on as before.
void startUpMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        rulvane::tellNoDisplay();
        std::_Exit(1);
    }
    toolkitHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    rulvane::FontWarmUp fonts;
    rulvane::quietDesktopSlips();
    toolkitHandler = qInstallMessageHandler(startUpMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    fonts.join(); // before the first font is asked for
    rulvane::followDarkMode();
    rulvane::Shell shell;
    // Quit ends the program at once: no window may hold it back.
    QObject::connect(&shell, &rulvane::Shell::ended, &app, [] { rulvane::endProgram(0); });
    shell.start();
    return app.exec();
}
