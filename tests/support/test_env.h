// Test isolation: every test gets its own home, config, data and runtime folders, so no
// test touches a user's settings or depends on another.
#pragma once

#include "qt_printers.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testing_support {

class TestEnv {
  public:
    // Points HOME and the XDG folders at a fresh temporary folder and resets the
    // program-wide state, the display state and the recorded tray icons.
    TestEnv();
    ~TestEnv();
    QString root() const { return dir_->path(); }
    QString programFolder() const;
    // Writes a file below the program folder (folders created), CR LF as given.
    void writeProgramFile(const QString &name, const QByteArray &bytes) const;

  private:
    // The program-wide state (program, displays, recorded tray icons) back to its start.
    static void resetProgramState();

    std::unique_ptr<QTemporaryDir> dir_;
};

// A local port on which nothing listens (a refused connection).
quint16 closedPort();
// Points the program's own proxy option ("Use Proxy Setup") at 127.0.0.1:port.
void useFixtureProxy(quint16 port);

// The folder holding the fixtures (tests/fixtures in the source tree).
QString fixturesFolder();
QByteArray readFixture(const QString &name);

} // namespace testing_support
