#include "shell/fontwarmup.h"
#include "shell/shell.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    rulvane::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.join(); // before the first font is asked for
    rulvane::Shell shell;
    // Quit ends the program at once: no window may hold it back.
    QObject::connect(&shell, &rulvane::Shell::ended, &app, [] { QCoreApplication::exit(0); });
    shell.start();
    return app.exec();
}
