// Starting a separate program (the update program, the web-cam viewer, a system
// information tool) that runs on its own, behind a service that tests record.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;
    // Starts the program detached in the given working folder; true when it started.
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingFolder) = 0;

    static ProgramLauncher &instance();
    // Installs a launcher (tests install a recording one); the caller keeps ownership,
    // nullptr goes back to the real one.
    static void install(ProgramLauncher *launcher);
};

// Records every start and answers from `result`; with `runReal` it also starts it.
class RecordingProgramLauncher : public ProgramLauncher {
  public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };
    QList<Start> starts;
    bool result = true;

    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) override;
};

} // namespace platform
