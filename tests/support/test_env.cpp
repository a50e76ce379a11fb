// Test isolation helpers.
#include "test_env.h"

#include "core/program.h"
#include "displays/display_state.h"
#include "platform/message_service.h"
#include "platform/sound_service.h"
#include "platform/tray_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpServer>

namespace testing_support {

TestEnv::TestEnv() : dir_(std::make_unique<QTemporaryDir>()) {
    const QString root = dir_->path();
    for (const char *sub : {"home", "config", "data", "runtime"})
        QDir().mkpath(root + "/" + sub);
    // Only the owner may read, write or enter the runtime folder, as the XDG base directory rules
    // expect of XDG_RUNTIME_DIR.
    QFile::setPermissions(root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", (root + "/home").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
    // The reset comes after the variables change, so any state built later looks in the temporary
    // folders.
    resetProgramState();
}

TestEnv::~TestEnv() {
    resetProgramState();
}

void TestEnv::resetProgramState() {
    core::Program::reset();
    displays::DisplayState::reset();
    // Recorded icons are cleared only when the installed tray service is the recording one; any
    // other service is left alone.
    if (auto *tray =
            dynamic_cast<platform::RecordingTrayService *>(&platform::TrayService::instance()))
        tray->clear();
}

QString TestEnv::programFolder() const {
    return dir_->path() + "/data/nubicast";
}

void TestEnv::writeProgramFile(const QString &name, const QByteArray &bytes) const {
    const QString path = programFolder() + "/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // If the file cannot be opened, nothing is written and no error is reported.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

QString fixturesFolder() {
    return QStringLiteral(NUBICAST_FIXTURES);
}

QByteArray readFixture(const QString &name) {
    QFile f(fixturesFolder() + "/" + name);
    // A missing or unreadable fixture gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

quint16 closedPort() {
    QTcpServer probe;
    // Port 0 lets the system choose a free port; closing the server frees it again, so connections
    // there are refused. If listening fails, serverPort() gives 0.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void useFixtureProxy(quint16 port) {
    core::ProxyOptions &proxy = core::Program::instance().proxy;
    proxy.Access = 2; // "Use Proxy Setup"
    proxy.Host = "127.0.0.1";
    proxy.Port = QString::number(port);
}

} // namespace testing_support
