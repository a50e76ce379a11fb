// A scripted SMTP server for the mail tests: listens on 127.0.0.1 at a free port, answers
// each step of each connection as its script says, and keeps the commands and messages.
#pragma once

#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace testing_support {

class ScriptedSmtpServer : public QObject {
  public:
    enum Step { Greeting, Hello, MailFrom, RcptTo, Data, EndOfMessage, Quit };
    // The server's part at one step.
    struct Answer {
        QByteArrayList pieces; // written one after another, 20 ms apart; none: silent
        QByteArray endless;    // then written again and again until the client hangs up
        bool close = false;    // then the server hangs up
    };
    static Answer reply(const QByteArrayList &pieces) {
        Answer a;
        a.pieces = pieces;
        return a;
    }
    static Answer silent() { return Answer(); }
    static Answer hangUp(const QByteArrayList &pieces = {}) {
        Answer a = reply(pieces);
        a.close = true;
        return a;
    }
    static Answer endless(const QByteArray &first, const QByteArray &unit) {
        Answer a = reply(first.isEmpty() ? QByteArrayList() : QByteArrayList{first});
        a.endless = unit;
        return a;
    }
    // A message whose final "." reached the server, and whether the server took it.
    struct Message {
        int connection;
        QByteArray data; // the lines between DATA and ".", each with its CR LF
        bool accepted;
    };

    // The usual answers; script[connection][step] replaces one of them for one connection
    // (connections count from 0).
    QMap<Step, Answer> answers = {
        {Greeting, reply({"220 scripted ESMTP\r\n"})},
        {Hello, reply({"250 scripted\r\n"})},
        {MailFrom, reply({"250 OK\r\n"})},
        {RcptTo, reply({"250 OK\r\n"})},
        {Data, reply({"354 go ahead\r\n"})},
        {EndOfMessage, reply({"250 OK queued\r\n"})},
        {Quit, hangUp({"221 bye\r\n"})},
    };
    QMap<int, QMap<Step, Answer>> script;

    QList<QStringList> commands; // per connection
    QList<Message> messages;
    // Bytes written by endless answers, which stop by themselves at EndlessLimit.
    qint64 endlessBytes = 0;
    static constexpr qint64 EndlessLimit = 4 << 20;

    // The port, 0 when the server could not listen.
    quint16 start() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server_.nextPendingConnection()) {
                auto state = std::make_shared<Connection>();
                state->index = int(commands.size());
                commands << QStringList();
                connect(s, &QTcpSocket::readyRead, this, [this, s, state] { onLines(s, *state); });
                play(s, state->index, Greeting);
            }
        });
        return server_.listen(QHostAddress::LocalHost, 0) ? server_.serverPort() : 0;
    }

    // How many messages holding this text reached the server, and how many it took.
    int received(const QByteArray &text) const { return count(text, false); }
    int accepted(const QByteArray &text) const { return count(text, true); }

  private:
    struct Connection {
        int index = 0;
        QByteArray buffer;
        bool inData = false;
        QByteArray data;
    };

    int count(const QByteArray &text, bool acceptedOnly) const {
        int n = 0;
        for (const Message &m : messages)
            if (m.data.contains(text) && (m.accepted || !acceptedOnly)) ++n;
        return n;
    }

    Answer answer(int connection, Step step) const {
        const auto own = script.constFind(connection);
        if (own != script.constEnd() && own->contains(step)) return own->value(step);
        return answers.value(step);
    }

    void play(QTcpSocket *s, int connection, Step step) {
        const Answer a = answer(connection, step);
        for (int i = 0; i < a.pieces.size(); ++i) {
            if (i == 0)
                s->write(a.pieces[0]);
            else
                QTimer::singleShot(20 * i, s, [s, piece = a.pieces[i]] { s->write(piece); });
        }
        const int after = 20 * int(qMax<qsizetype>(0, a.pieces.size() - 1));
        if (!a.endless.isEmpty())
            QTimer::singleShot(after, s, [this, s, unit = a.endless] { writeEndless(s, unit); });
        else if (a.close)
            QTimer::singleShot(after, s, [s] { s->disconnectFromHost(); });
    }

    // Keeps about one chunk waiting to be sent, until the client hangs up or the limit.
    void writeEndless(QTcpSocket *s, const QByteArray &unit) {
        const QByteArray chunk = unit.repeated(qMax<qsizetype>(1, 16384 / unit.size()));
        auto more = [this, s, chunk] {
            if (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() == 0 &&
                endlessBytes < EndlessLimit) {
                s->write(chunk);
                endlessBytes += chunk.size();
            }
        };
        connect(s, &QTcpSocket::bytesWritten, s, more);
        more();
    }

    void onLines(QTcpSocket *s, Connection &c) {
        c.buffer += s->readAll();
        for (qsizetype end; (end = c.buffer.indexOf("\r\n")) >= 0;) {
            const QByteArray line = c.buffer.left(end);
            c.buffer.remove(0, end + 2);
            if (c.inData) {
                if (line != ".") {
                    c.data += line + "\r\n";
                    continue;
                }
                c.inData = false;
                const Answer a = answer(c.index, EndOfMessage);
                messages << Message{c.index, c.data,
                                    !a.pieces.isEmpty() && a.pieces[0].startsWith("250")};
                c.data.clear();
                play(s, c.index, EndOfMessage);
                continue;
            }
            commands[c.index] << QString::fromLatin1(line);
            const QByteArray verb = line.left(4).toUpper();
            if (verb == "HELO" || verb == "EHLO") {
                play(s, c.index, Hello);
            } else if (verb == "MAIL") {
                play(s, c.index, MailFrom);
            } else if (verb == "RCPT") {
                play(s, c.index, RcptTo);
            } else if (verb == "DATA") {
                const Answer a = answer(c.index, Data);
                c.inData = !a.pieces.isEmpty() && a.pieces[0].startsWith("354");
                play(s, c.index, Data);
            } else if (verb == "QUIT") {
                play(s, c.index, Quit);
            } else {
                s->write("500 unknown command\r\n");
            }
        }
    }

    QTcpServer server_;
};

} // namespace testing_support
