// The program's entry: the application object, then the main window takes over.
#include "platform/program_folder.h"
#include "shell/form2.h"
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
        // The options dialog loads hidden and holds the options for the whole run; a
        // missing or malformed states-and-cities file ends the program here.
        shell::Form2 options;
        if (!options.Form_Load()) {
            shell::Program::release();
            return 1;
        }
        QMainWindow window;
        window.setWindowTitle(QString("Nubicast %1").arg(nubicast::VersionText));
        window.setCentralWidget(new QLabel("Nubicast"));
        window.show();
        result = app.exec();
    }
    shell::Program::release();
    return result;
}
