// Real mail servers for the mail tests, started on a free port of 127.0.0.1 and stopped
// with the test: the SMTP server of smtp-server.py (aiosmtpd) and Dovecot's POP3 server
// set up by pop3-server-setup.sh, both beside this file.
#pragma once

#include "test_env.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

namespace testing_support {

inline QString supportFolder() {
    return fixturesFolder() + "/../support";
}

// A port nothing listens on at the moment of asking.
inline quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// True once something accepts connections on the port (within the time limit).
inline bool portAnswers(quint16 port, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(200)) return true;
        QThread::msleep(50);
    }
    return false;
}

// A server program that runs until the test ends.
class ServerProcess {
  public:
    ~ServerProcess() { stop(); }
    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }
    QProcess &process() { return process_; }

  private:
    QProcess process_;
};

// aiosmtpd storing every message, envelope first, in a Maildir.
class SmtpServer {
  public:
    // Starts the server; false when it could not be started.
    bool start() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            port_ = freePort();
            QProcess &p = server_.process();
            p.setProcessChannelMode(QProcess::MergedChannels);
            // Debian's own Python sees Debian's aiosmtpd package.
            p.start("/usr/bin/python3",
                    {supportFolder() + "/smtp-server.py", QString::number(port_), maildir()});
            if (p.waitForStarted(5000) && portAnswers(port_, 10000)) return true;
            server_.stop();
        }
        return false;
    }
    quint16 port() const { return port_; }
    QString maildir() const { return dir_.path() + "/Maildir"; }
    // The messages received so far, oldest first.
    QList<QByteArray> messages() const {
        QList<QByteArray> all;
        QDir box(maildir() + "/new");
        for (const QFileInfo &info : box.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed)) {
            QFile f(info.filePath());
            if (f.open(QIODevice::ReadOnly)) all << f.readAll();
        }
        return all;
    }

  private:
    QTemporaryDir dir_;
    ServerProcess server_;
    quint16 port_ = 0;
};

} // namespace testing_support

namespace testing_support {

// Dovecot's POP3 server with the given accounts ("user:password"), empty mailboxes.
class Pop3Server {
  public:
    bool start(const QStringList &accounts, const QString &uidlFormat = QString()) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            port_ = freePort();
            QProcess setup;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            if (!uidlFormat.isEmpty()) env.insert("POP3_UIDL_FORMAT", uidlFormat);
            setup.setProcessEnvironment(env);
            setup.start("sh", QStringList{supportFolder() + "/pop3-server-setup.sh", dir_.path(),
                                          QString::number(port_)} +
                                  accounts);
            if (!setup.waitForFinished(20000) || setup.exitCode() != 0) return false;
            QProcess &p = server_.process();
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start("/usr/sbin/dovecot", {"-F", "-c", dir_.path() + "/dovecot.conf"});
            if (p.waitForStarted(5000) && portAnswers(port_, 10000)) return true;
            server_.stop();
        }
        return false;
    }
    quint16 port() const { return port_; }
    // Delivers a message into the user's mailbox.
    void deliver(const QString &user, const QString &subject) {
        // Names count per mailbox, so two mailboxes hold messages of the same names.
        const int serial = ++serials_[user];
        const QString name = QString("%1.M%2P1.testhost").arg(1700000000 + serial).arg(serial);
        QFile f(dir_.path() + "/mail/" + user + "/Maildir/new/" + name);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write("From: Weather Watcher <watch@example.org>\r\nTo: " + user.toUtf8() +
                "@example.org\r\nSubject: " + subject.toUtf8() + "\r\nMessage-ID: <m" +
                QByteArray::number(serial) + "@example.org>\r\n\r\nBody.\r\n");
    }
    // Messages in the user's mailbox (new and seen).
    int messageCount(const QString &user) const {
        const QString box = dir_.path() + "/mail/" + user + "/Maildir/";
        return int(QDir(box + "new").entryList(QDir::Files).size() +
                   QDir(box + "cur").entryList(QDir::Files).size());
    }

  private:
    QTemporaryDir dir_;
    ServerProcess server_;
    quint16 port_ = 0;
    QHash<QString, int> serials_;
};

} // namespace testing_support
