// The alert e-mail's SMTP dialogue over one TCP socket: greeting, HELO, envelope, header
// block and body, QUIT; each reply and each send waits with a deadline while events flow.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

class QTcpSocket;

namespace alerts {

class SmtpSender : public QObject {
    Q_OBJECT
  public:
    explicit SmtpSender(QObject *parent = nullptr);
    ~SmtpSender() override;

    // The program's one sender (owned by the application object).
    static SmtpSender &instance();

    // The server's port and the waits' limits (tests shorten them).
    quint16 RemotePort = 25;
    int ReplyTimeoutMs = 50000;
    int SendTimeoutMs = 45000;
    // "High Mail Priority": the header block carries "X-Priority: 1".
    bool HighPriority = false;

    // Runs one whole dialogue with MailServerName. True when the server accepted the
    // message after its final "." (whatever happens at QUIT); false when the socket was
    // still in use or a step before that failed (the status bar then reads "Problem
    // Sending Email....").
    bool SendEmail(const QString &MailServerName, const QString &FromName,
                   const QString &FromEmailAddress, const QString &ToName,
                   const QString &ToEmailAddress, const QString &EmailSubject,
                   const QString &EmailBodyOfMessage);

    // The first complete reply after the step's command decides the step: true when its
    // code is this code (the reply is then used up). Otherwise (another code, a reply past
    // the size limits, the time-out, or the connection gone) it closes the socket, shows
    // what failed in a message box (the reply's first line or what happened instead, and
    // the step) and returns false.
    bool Wait_Smtp_Reply(const QString &code, const QString &step);
    // True once everything sent has been written to the connection; false after the
    // time-out or when the connection is gone.
    bool Wait_Send_Complete();

    // The first complete reply since the last command was sent, all of its lines (emptied
    // when a wait used it and before each command; later replies are not kept).
    QString ServerReply;
    int16_t SendDone = 0;

    // The socket control; tests look at its state.
    QTcpSocket *Winsock1;

    // A reply line may hold this many bytes, a whole reply (all its lines) this many; a
    // server that goes past either fails the message.
    static constexpr qsizetype MaxReplyLineBytes = 4096;
    static constexpr qsizetype MaxReplyBytes = 65536;
    // Bytes held of the reply still arriving.
    qsizetype ReplyBufferBytes() const { return pending_.size(); }

    // Message text made safe for the DATA stage: CR LF line ends, a leading "." doubled.
    static QByteArray Data_Lines(const QString &text);
    // The header value without its line breaks.
    static QString Header_Value(const QString &text);
    // "Ddd, dd Mmm yyyy hh:mm:ss +hhmm" in English, with the machine's offset from UTC.
    static QString Date_Text(const class QDateTime &when);

  private:
    void Winsock1_DataArrival();
    void Winsock1_SendComplete();
    void scanReplies();
    void replyTooLong();
    void clearReplies();
    void awaitReply();
    QString failureText(const QString &code, const QString &step) const;
    void send(const QByteArray &bytes);
    void command(const QByteArray &line);
    bool fail();

    QByteArray pending_;      // arrived bytes not yet making up a complete reply
    qsizetype scanned_ = 0;   // pending_ holds no line end before this
    qsizetype lineStart_ = 0; // where the line still arriving starts in pending_
    bool tooLong_ = false;    // the reply went past a limit; the rest is dropped
};

namespace smtp_text {
inline const QString Connecting = "Connecting....";
inline const QString Connected = "Connected";
inline const QString Sending = "Sending Message";
inline const QString Disconnecting = "Disconnecting....";
inline const QString Ready = "Ready....";
inline const QString Problem = "Problem Sending Email....";
inline const QString BoxTitle = "Nubicast E-Mail Alert";
} // namespace smtp_text

} // namespace alerts
