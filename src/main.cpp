// The program's entry: the application object, then the main window's start-up takes over.
#include "core/program.h"
#include "shell/form1.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("nubicast");
    QApplication::setApplicationVersion(nubicast::VersionText);
    // The program keeps running in the tray when its windows are closed or hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    int result = 1;
    {
        shell::Form1 main;
        // A second copy, or place data that cannot be read, ends the program at once.
        if (main.Form_Load()) result = app.exec();
    }
    core::Program::release();
    return result;
}
