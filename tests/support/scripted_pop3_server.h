// A POP3 server for tests that follows a script: on 127.0.0.1 (port 0) it answers every
// command as a plain server would, or, for a chosen command, goes silent, drops the
// connection, answers -ERR, sends data without end or holds its answer until released; it
// records the commands it saw.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace testing_support {

class ScriptedPop3Server {
  public:
    enum class Act {
        Answer,        // the plain answer
        Silent,        // no answer at all
        Drop,          // close the connection without an answer
        Error,         // "-ERR"
        AnswerAndDrop, // the plain status line, then close the connection
        Endless,       // "+OK", then header lines without end
        Unended,       // a status line that never ends
        Held,          // the plain answer, sent only at release()
    };

    ScriptedPop3Server() = default;
    ScriptedPop3Server(const ScriptedPop3Server &) = delete;
    ScriptedPop3Server &operator=(const ScriptedPop3Server &) = delete;
    ~ScriptedPop3Server() {
        QObject::disconnect(&server_, nullptr, nullptr, nullptr);
        for (QTcpSocket *socket : server_.findChildren<QTcpSocket *>())
            QObject::disconnect(socket, nullptr, nullptr, nullptr);
    }

    bool start() {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
        return server_.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return server_.serverPort(); }

    // The messages of every mailbox, by subject; their unique ids are "uid1", "uid2", ...
    void setMessages(const QStringList &subjects) { subjects_ = subjects; }
    // The count STAT announces instead of the number of messages.
    void setAnnouncedCount(qint64 count) { announced_ = count; }
    // What the server does from now on when a command starts with the verb ("STAT",
    // "TOP", "UIDL", ...); with a user, only in that user's sessions.
    void on(const QByteArray &verb, Act act, const QByteArray &user = QByteArray()) {
        acts_[verb] = act;
        scriptedUser_ = user;
    }
    // Sends the answers held back so far, and answers plainly from now on.
    void release() {
        acts_.clear();
        for (const auto &[socket, verb, words] : held_)
            if (socket) socket->write(answer(verb, words));
        held_.clear();
    }
    // The header of message n can't be read: "TOP n" gets "-ERR".
    void setUnreadable(int n) { unreadable_ = n; }
    // Plain answers to every command again.
    void reset() {
        acts_.clear();
        announced_ = -1;
    }
    // The command lines seen, oldest first.
    QList<QByteArray> commands() const { return commands_; }
    // The bytes sent as data without end.
    qint64 endlessBytes() const { return endlessBytes_; }

  private:
    static constexpr qint64 Chunk = 256 * 1024;

    void accept() {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                while (socket->canReadLine())
                    handle(socket, socket->readLine().trimmed());
            });
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                             [this, socket] { feed(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->write("+OK scripted POP3 server ready\r\n");
        }
    }

    Act actFor(QTcpSocket *socket, const QByteArray &verb) const {
        if (!scriptedUser_.isEmpty() && socket->property("user").toByteArray() != scriptedUser_)
            return Act::Answer;
        return acts_.value(verb, Act::Answer);
    }

    void handle(QTcpSocket *socket, const QByteArray &line) {
        commands_ << line;
        const QList<QByteArray> words = line.split(' ');
        const QByteArray verb = words[0].toUpper();
        if (verb == "USER" && words.size() > 1) socket->setProperty("user", words[1]);
        switch (actFor(socket, verb)) {
        case Act::Answer:
            socket->write(answer(verb, words));
            if (verb == "QUIT") socket->disconnectFromHost();
            return;
        case Act::Silent:
            return;
        case Act::Drop:
            socket->disconnectFromHost();
            return;
        case Act::Error:
            socket->write("-ERR scripted refusal\r\n");
            return;
        case Act::AnswerAndDrop:
            socket->write(answer(verb, words));
            socket->disconnectFromHost();
            return;
        case Act::Endless:
            socket->write("+OK header follows\r\n");
            socket->setProperty("endless", QByteArray("X-Filler: "));
            feed(socket);
            return;
        case Act::Unended:
            socket->write("+OK ");
            socket->setProperty("endless", QByteArray("status "));
            feed(socket);
            return;
        case Act::Held:
            held_.append({socket, verb, words});
            return;
        }
    }

    QByteArray answer(const QByteArray &verb, const QList<QByteArray> &words) const {
        const int n = words.size() > 1 ? words[1].toInt() : 0;
        const bool exists = n >= 1 && n <= subjects_.size();
        if (verb == "USER" || verb == "PASS" || verb == "NOOP" || verb == "QUIT") return "+OK\r\n";
        if (verb == "STAT") {
            const qint64 count = announced_ >= 0 ? announced_ : subjects_.size();
            return "+OK " + QByteArray::number(count) + " 0\r\n";
        }
        if (verb == "TOP" && exists && n != unreadable_)
            return "+OK\r\nFrom: watch@example.org\r\nSubject: " + subjects_[n - 1].toUtf8() +
                   "\r\nMessage-ID: <" + QByteArray::number(n) + "@example.org>\r\n\r\n.\r\n";
        if (verb == "UIDL" && exists)
            return "+OK " + QByteArray::number(n) + " uid" + QByteArray::number(n) + "\r\n";
        if (verb == "DELE" && exists) return "+OK\r\n";
        return "-ERR no such message\r\n";
    }

    // Keeps data without end flowing while the peer reads it.
    void feed(QTcpSocket *socket) {
        const QByteArray stem = socket->property("endless").toByteArray();
        if (stem.isEmpty() || socket->state() != QAbstractSocket::ConnectedState) return;
        if (socket->bytesToWrite() >= Chunk) return;
        const bool lines = stem.startsWith("X-");
        QByteArray chunk;
        while (chunk.size() < Chunk)
            chunk += stem + QByteArray(60, 'a') + (lines ? "\r\n" : "");
        endlessBytes_ += socket->write(chunk);
    }

    QTcpServer server_;
    QStringList subjects_;
    qint64 announced_ = -1;
    QHash<QByteArray, Act> acts_;
    QByteArray scriptedUser_;
    QList<QByteArray> commands_;
    qint64 endlessBytes_ = 0;
    struct HeldCommand {
        QPointer<QTcpSocket> socket;
        QByteArray verb;
        QList<QByteArray> words;
    };
    QList<HeldCommand> held_;
    int unreadable_ = 0;
};

} // namespace testing_support
