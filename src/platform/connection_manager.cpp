// Connection manager over NetworkManager's command-line client.
#include "platform/connection_manager.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
// A reference to the static pointer, so install can assign through it and instance can read it. It
// starts as nullptr.
ConnectionManager *&installed() {
    static ConnectionManager *manager = nullptr;
    return manager;
}

// Connection types that dial: mobile-broadband modems and PPP links (PPPoE, DSL). A
// Bluetooth connection is left out: it is most often a phone's tethering, which a hang-up
// after the update must not take down.
bool isDialUpType(const QString &type) {
    static const QStringList kinds = {"gsm", "cdma", "pppoe", "adsl"};
    return kinds.contains(type.trimmed().toLower());
}

// Empty when nmcli is not found on the search path; each caller treats empty as no client.
QString nmcli() {
    return QStandardPaths::findExecutable("nmcli");
}
} // namespace

// An installed manager wins on every call. Otherwise a function-local NmcliConnectionManager,
// created on first use, is returned.
ConnectionManager &ConnectionManager::instance() {
    if (installed()) return *installed();
    static NmcliConnectionManager nm;
    return nm;
}

void ConnectionManager::install(ConnectionManager *manager) {
    installed() = manager;
}

QStringList NmcliConnectionManager::dialUpNames(const QString &terseListing) {
    QStringList names;
    for (const QString &line : terseListing.split('\n', Qt::SkipEmptyParts)) {
        // Terse output escapes ':' inside names as "\:".
        QString name;
        QString rest;
        bool split = false;
        // Before the first bare ':', a backslash adds the next character literally. That ':' ends
        // the name, and the rest is copied unchanged. "Work\:Dial:gsm" gives the name "Work:Dial"
        // and rest "gsm". A lone backslash at the end of a line stays in the name.
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (!split && line[i] == '\\' && i + 1 < line.size()) {
                name += line[++i];
            } else if (!split && line[i] == ':') {
                split = true;
            } else if (split) {
                rest += line[i];
            } else {
                name += line[i];
            }
        }
        // Only the first field of rest is taken, so any extra fields are ignored.
        const QString type = rest.section(':', 0, 0);
        // Only the last '-'-separated part of the type is tested, so "802-3-ethernet" is checked
        // as "ethernet". A line without a bare ':' is dropped.
        if (split && isDialUpType(type.section('-', -1))) names.append(name);
    }
    return names;
}

bool NmcliConnectionManager::listActive(QString &listing) {
    const QString program = nmcli();
    if (program.isEmpty()) return false;
    QProcess p;
    p.start(program, {"-t", "-f", "NAME,TYPE", "connection", "show", "--active"});
    // The client gets 5000 ms. A timeout, a crash or a non-zero exit code all count as failure,
    // and kill stops a client still running after the timeout.
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        return false;
    }
    listing = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}

bool NmcliConnectionManager::dialUpActive() {
    QString listing;
    // False both when the listing fails and when no dial-up connection is active; callers cannot
    // tell the two apart.
    return listActive(listing) && !dialUpNames(listing).isEmpty();
}

bool NmcliConnectionManager::activate(const QString &name) {
    const QString program = nmcli();
    if (program.isEmpty() || name.isEmpty()) return false;
    // startDetached does not wait, so true means the client started, not that the connection came
    // up.
    return QProcess::startDetached(program, {"connection", "up", "id", name});
}

int NmcliConnectionManager::deactivateDialUp() {
    QString listing;
    if (!listActive(listing)) return -1;
    const QStringList names = dialUpNames(listing);
    for (const QString &name : names) {
        QProcess p;
        // Each "down" waits up to 10000 ms and its result is not checked.
        p.start(nmcli(), {"connection", "down", "id", name});
        p.waitForFinished(10000);
    }
    // The count is of connections asked to go down, not of ones confirmed down.
    return names.size();
}

} // namespace platform
