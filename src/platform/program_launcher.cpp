// Starting separate programs.
#include "platform/program_launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {

namespace {
// The launcher used whenever none is installed.
class DetachedLauncher : public ProgramLauncher {
  public:
    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) override {
        // A path that is not an executable file returns false without asking QProcess.
        if (!QFileInfo(program).isExecutable()) return false;
        return QProcess::startDetached(program, arguments, workingFolder);
    }
};

ProgramLauncher *&installed() {
    static ProgramLauncher *launcher = nullptr;
    return launcher;
}
} // namespace

ProgramLauncher &ProgramLauncher::instance() {
    static DetachedLauncher real;
    // The installed pointer is checked on every call, so install(nullptr) returns to the detached
    // launcher at once.
    return installed() ? *installed() : real;
}

void ProgramLauncher::install(ProgramLauncher *launcher) {
    installed() = launcher;
}

bool RecordingProgramLauncher::startDetached(const QString &program, const QStringList &arguments,
                                             const QString &workingFolder) {
    // Each call is recorded, even when result is false. Nothing is started; result alone is the
    // answer.
    starts.append({program, arguments, workingFolder});
    return result;
}

} // namespace platform
