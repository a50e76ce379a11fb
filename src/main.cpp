// The program's entry: the application object, then the main window's start-up takes over.
#include "core/program.h"
#include "shell/main_window.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("nubicast");
    QApplication::setApplicationVersion(nubicast::VersionText);
    const int result = shell::Form1::Run();
    core::Program::release();
    return result;
}
