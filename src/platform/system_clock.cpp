// The computer clock.
#include "platform/system_clock.h"

#include "platform/program_end.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
class RealClock : public SystemClock {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    // timedatectl hands the request to systemd's time service, which asks the user for
    // authorisation through the desktop's agent. The wait keeps the windows alive and
    // gives the user two minutes to answer.
    bool setLocalTime(const QDateTime &when) override {
        const QString tool = QStandardPaths::findExecutable("timedatectl");
        if (tool.isEmpty()) return false;
        QProcess process;
        process.start(tool, {"set-time", when.toString("yyyy-MM-dd HH:mm:ss")});
        if (!process.waitForStarted(5000)) return false;
        const QDeadlineTimer deadline(120000);
        // The program's end ends the wait too: the request is withdrawn.
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired() &&
               !ProgramEnd::Ending()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            process.waitForFinished(50);
        }
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(1000);
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
};

SystemClock *&installed() {
    static SystemClock *clock = nullptr;
    return clock;
}
} // namespace

SystemClock &SystemClock::instance() {
    static RealClock real;
    return installed() ? *installed() : real;
}

void SystemClock::install(SystemClock *clock) {
    installed() = clock;
}

} // namespace platform
