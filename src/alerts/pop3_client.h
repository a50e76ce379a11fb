// A small POP3 client (RFC 1939) over one TCP socket: log in with USER and PASS, count the
// messages, read a message's header and unique id, delete, quit. Every reply is awaited
// with a time-out while events flow, and every reply has a size bound.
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

    // The most a status line may hold, and the most a header reply (TOP n 0) may hold.
    static constexpr qsizetype StatusLineLimit = 8 * 1024;
    static constexpr qsizetype MultiLineLimit = 4 * 1024 * 1024;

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
    // True while the connection to the server is up; a reply that did not come in time,
    // a reply beyond its bound and a dropped connection all end it.
    bool Connected() const;

    // The bytes held for the reply being read, and the most held at once so far.
    qsizetype BufferSize() const { return buffer_.size(); }
    qsizetype PeakBufferSize() const { return peak_; }

    // The "Subject:" header of a message header, folded lines joined.
    static QString Header_Subject(const QByteArray &header);

    enum Error { Ok = 0, NoGreeting = 1, LoginRefused = 2 };

  private:
    // Sends a command and waits for its status line; true for "+OK".
    bool command(const QByteArray &line);
    bool statusLine();
    // Reads the lines of a multi-line reply up to the lone ".", dots undoubled.
    bool multiLine(QByteArray *text);
    // Waits until the reply's end is in the buffer, reading at most limit bytes; returns
    // the end's offset, or -1 after closing the connection (time-out, bound, drop).
    qsizetype awaitEnd(qsizetype limit, bool multi);
    // Moves what the socket holds into the buffer, up to the limit.
    void pull(qsizetype limit);
    // Ends the connection and lets go of the buffer.
    void drop();

    QTcpSocket *socket_;
    QByteArray buffer_;
    qsizetype peak_ = 0;
    QByteArray lastLine_;
    QString subject_;
    QString uid_;
};

} // namespace alerts
