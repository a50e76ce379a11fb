// The Internet transfer control: synchronous downloads that keep events flowing while
// they wait, with the original control's properties, state numbers and events.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace platform {

class InetControl : public QObject {
    Q_OBJECT
  public:
    // State numbers passed to StateChanged.
    enum State {
        icNone = 0,
        icResolvingHost = 1,
        icHostResolved = 2,
        icConnecting = 3,
        icConnected = 4,
        icRequesting = 5,
        icRequestSent = 6,
        icReceivingResponse = 7,
        icResponseReceived = 8,
        icDisconnecting = 9,
        icDisconnected = 10,
        icError = 11,
        icResponseCompleted = 12,
    };
    // AccessType values.
    enum Access { icUseDefault = 0, icDirect = 1, icNamedProxy = 2 };
    // Error numbers of failed requests.
    enum ErrorNumber {
        errNone = 0,
        errTimedOut = 35761,
        errStillExecuting = 35764,
        errCannotConnect = 35754,
        errConnectionAborted = 35753,
        errHostNotFound = 35750,
        errTooLarge = 35755,
        errCancelled = 35765,
    };

    explicit InetControl(QObject *parent = nullptr);
    ~InetControl() override;

    // Properties, as the original control names them.
    int RequestTimeout = 60; // seconds; 0 waits for ever
    int AccessType = icUseDefault;
    QString Proxy;      // proxy host, or "host:port"
    int RemotePort = 0; // the proxy's port when Proxy names none
    QString UserName;
    QString Password;
    // Replies larger than this are cut off and count as failed.
    qint64 MaxReplyBytes = 32 * 1024 * 1024;

    // Downloads an address and returns the reply as text (or bytes). Waits, with events
    // flowing, until the reply is complete, failed, timed out or cancelled. A failure gives
    // an empty result and sets ErrorNumber; an HTTP error page is returned as the text.
    QString OpenURL(const QString &url);
    QByteArray OpenURLBytes(const QString &url);
    // Starts a request and returns at once; completion is StateChanged(12) (or 10/11),
    // after which GetChunk reads the reply.
    void Execute(const QString &url, const QString &operation = "GET",
                 const QByteArray &data = QByteArray(), const QString &headers = QString());
    // Reads up to size bytes of the reply of the last Execute; empty when all is read.
    QByteArray GetChunk(int size);

    bool StillExecuting() const { return reply_ != nullptr; }
    // Stops the request in progress, if any; the control is idle afterwards.
    void Cancel();

    // Outcome of the last request.
    // A call refused because a request was still running reports errStillExecuting and
    // leaves that request's own outcome alone.
    int ErrorNumber() const { return refused_ ? int(errStillExecuting) : error_; }
    QString ErrorText() const {
        return refused_ ? QStringLiteral("Still executing last request") : errorText_;
    }
    int ResponseCode() const { return responseCode_; }
    bool Failed() const { return refused_ || error_ != errNone; }
    // The last request was stopped by Cancel (its window closed, or the program ends).
    bool Cancelled() const { return !refused_ && error_ == errCancelled; }

  signals:
    void StateChanged(int state);

  private:
    QNetworkReply *start(const QString &url, const QByteArray &operation, const QByteArray &data,
                         const QString &headers);
    void applyProxy();
    void finish(QNetworkReply *reply);
    QByteArray waitFor(const QString &url);
    // Forgets the outcome of the last request.
    void clearOutcome();
    // Once the program is ending no request starts: the call fails as cancelled.
    bool refuseAtEnd();

    QNetworkAccessManager *nam_;
    QTimer *deadline_; // the whole reply's time
    QNetworkReply *reply_ = nullptr;
    QByteArray body_;
    qsizetype chunkPos_ = 0;
    int error_ = errNone;
    QString errorText_;
    int responseCode_ = 0;
    bool cancelled_ = false;
    bool refused_ = false;
    bool tooLarge_ = false;
    bool sawData_ = false;
    QString charset_;
};

} // namespace platform
