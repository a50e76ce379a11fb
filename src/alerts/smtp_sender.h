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
    // message; false when the socket was still in use or any step failed (the status
    // bar then reads "Problem Sending Email....").
    bool SendEmail(const QString &MailServerName, const QString &FromName,
                   const QString &FromEmailAddress, const QString &ToName,
                   const QString &ToEmailAddress, const QString &EmailSubject,
                   const QString &EmailBodyOfMessage);

    // True as soon as a complete reply with this code has arrived (it is then used up).
    // After the time-out, or once the connection is gone, it closes the socket, shows the
    // start of the last reply in a message box and returns false.
    bool Wait_Smtp_Reply(const QString &code);
    // True once everything sent has been written to the connection; false after the
    // time-out or when the connection is gone.
    bool Wait_Send_Complete();

    // The last complete reply, all of its lines (emptied when a wait used it).
    QString ServerReply;
    int16_t SendDone = 0;

    // The socket control; tests look at its state.
    QTcpSocket *Winsock1;

    // Message text made safe for the DATA stage: CR LF line ends, a leading "." doubled.
    static QByteArray Data_Lines(const QString &text);
    // The header value without its line breaks.
    static QString Header_Value(const QString &text);
    // "Ddd, dd Mmm yyyy hh:mm:ss +hhmm" in English, with the machine's offset from UTC.
    static QString Date_Text(const class QDateTime &when);

  private:
    void Winsock1_DataArrival();
    void Winsock1_SendComplete();
    void send(const QByteArray &bytes);
    bool fail();

    QByteArray pending_; // arrived bytes not yet making up a complete reply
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
