// The system's connection manager, standing in for the dial-up services: is a dial-up
// connection up, start a named connection, take every dial-up connection down.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

class ConnectionManager {
  public:
    virtual ~ConnectionManager() = default;
    // True when a dial-up kind of connection (modem, mobile, PPPoE) is active.
    virtual bool dialUpActive() = 0;
    // Starts bringing up the named connection; returns at once.
    virtual bool activate(const QString &name) = 0;
    // Takes down every active dial-up connection; the number taken down, or -1 when the
    // connections cannot be listed.
    virtual int deactivateDialUp() = 0;

    static ConnectionManager &instance();
    // The caller keeps ownership; nullptr goes back to the default.
    static void install(ConnectionManager *manager);
};

// NetworkManager through its command-line client; where it is absent nothing is ever
// connected, dialled or hung up.
class NmcliConnectionManager : public ConnectionManager {
  public:
    bool dialUpActive() override;
    bool activate(const QString &name) override;
    int deactivateDialUp() override;
    // The names of the active dial-up connections, parsed from the client's terse
    // "NAME:TYPE" listing (exposed for tests).
    static QStringList dialUpNames(const QString &terseListing);

  private:
    bool listActive(QString &listing);
};

// A scripted manager for tests.
class FakeConnectionManager : public ConnectionManager {
  public:
    QStringList active;    // names of active dial-up connections
    QStringList activated; // names asked for, in order
    bool listable = true;
    bool dialUpActive() override { return !active.isEmpty(); }
    bool activate(const QString &name) override {
        activated.append(name);
        return true;
    }
    int deactivateDialUp() override {
        if (!listable) return -1;
        const int n = active.size();
        active.clear();
        return n;
    }
};

} // namespace platform
