// A small POP3 client (RFC 1939) over one TCP socket: log in with USER and PASS, count the
// messages, read a message's header and unique id, delete, quit. Every reply is awaited
// with a time-out while events flow.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;

namespace alerts {

class Pop3Client : public QObject {
    Q_OBJECT
  public:
    explicit Pop3Client(QObject *parent = nullptr);
    ~Pop3Client() override;

    quint16 Port = 110;
    int TimeoutMs = 30000;

    // Connects and logs in; the result is the error status: 0 when logged in.
    int Connect(const QString &host, const QString &user, const QString &password);
    // The number of messages in the mailbox (STAT); -1 when it could not be read.
    int MessageCount();
    // Fetches the header of message n (TOP n 0) and its unique id (UIDL n); false when
    // either could not be read.
    bool FetchHeader(int n);
    QString Subject() const { return subject_; }
    QString UniqueId() const { return uid_; }
    // Marks message n deleted (DELE n); it goes when the session ends with QUIT.
    bool Delete(int n);
    // Ends the session (QUIT) and closes the connection.
    void Quit();

    // The "Subject:" header of a message header, folded lines joined.
    static QString Header_Subject(const QByteArray &header);

    enum Error { Ok = 0, NoGreeting = 1, LoginRefused = 2 };

  private:
    // Sends a command and waits for its status line; true for "+OK".
    bool command(const QByteArray &line);
    bool statusLine();
    // Reads the lines of a multi-line reply up to the lone ".", dots undoubled.
    bool multiLine(QByteArray *text);

    QTcpSocket *socket_;
    QByteArray buffer_;
    QByteArray lastLine_;
    QString subject_;
    QString uid_;
};

} // namespace alerts
