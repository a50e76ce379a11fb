// The program's entry: the application object, then the main window takes over.
#include "platform/program_folder.h"
#include "shell/program.h"
#include "version.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("nubicast");
    QApplication::setApplicationVersion(nubicast::VersionText);
    platform::ProgramFolder::copyShippedFiles();
    int result;
    {
        QMainWindow window;
        window.setWindowTitle(QString("Nubicast %1").arg(nubicast::VersionText));
        window.setCentralWidget(new QLabel("Nubicast"));
        window.show();
        result = app.exec();
    }
    shell::Program::release();
    return result;
}
