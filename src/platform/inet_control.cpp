// The Internet transfer control over QNetworkAccessManager.
#include "platform/inet_control.h"

#include "platform/program_end.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {

// The proxy named by the control's Proxy and RemotePort ("host", "host:port",
// "http://host:port"; port 80 when none is usable), without credentials.
QNetworkProxy namedProxy(const QString &proxy, int remotePort) {
    QString host = proxy;
    int port = remotePort;
    int colon = host.lastIndexOf(':');
    if (colon > 0) {
        bool ok = false;
        int p = host.mid(colon + 1).toInt(&ok);
        if (ok) {
            port = p;
            host = host.left(colon);
        }
    }
    if (host.startsWith("http://", Qt::CaseInsensitive)) host = host.mid(7);
    if (port <= 0 || port > 65535) port = 80;
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port));
}

// "Use the system's settings" for one control's requests only: the system's proxy for each
// request, except for this machine's own addresses, which Qt's default never proxies either.
class SystemProxyFactory : public QNetworkProxyFactory {
  public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override {
        const QString host = query.peerHostName();
        QHostAddress address;
        if (host.compare("localhost", Qt::CaseInsensitive) == 0 ||
            host.startsWith("localhost.", Qt::CaseInsensitive) ||
            (address.setAddress(host) && address.isLoopback()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        QList<QNetworkProxy> proxies = systemProxyForQuery(query);
        if (proxies.isEmpty()) proxies << QNetworkProxy(QNetworkProxy::NoProxy);
        return proxies;
    }
};

} // namespace

InetControl::InetControl(QObject *parent)
    : QObject(parent), nam_(new QNetworkAccessManager(this)), deadline_(new QTimer(this)) {
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, [this] {
        if (reply_) reply_->abort();
    });
    // The proxy credentials are for the named proxy alone, and only while it is the one in
    // use: any other proxy that asks gets none and the request fails.
    connect(nam_, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            [this](const QNetworkProxy &asking, QAuthenticator *auth) {
                if (AccessType != icNamedProxy || Proxy.isEmpty()) return;
                const QNetworkProxy named = namedProxy(Proxy, RemotePort);
                if (asking.hostName().compare(named.hostName(), Qt::CaseInsensitive) != 0 ||
                    asking.port() != named.port())
                    return;
                auth->setUser(UserName);
                auth->setPassword(Password);
            });
}

InetControl::~InetControl() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void InetControl::applyProxy() {
    // The program's own option always decides, for this control alone; the environment's
    // proxy variables count only for "use the system's settings".
    if (AccessType == icNamedProxy && !Proxy.isEmpty()) {
        QNetworkProxy proxy = namedProxy(Proxy, RemotePort);
        proxy.setUser(UserName);
        proxy.setPassword(Password);
        nam_->setProxy(proxy);
    } else if (AccessType == icUseDefault) {
        nam_->setProxyFactory(new SystemProxyFactory); // replaces any proxy set before
    } else {
        nam_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy)); // and any factory
    }
}

void InetControl::clearOutcome() {
    body_.clear();
    chunkPos_ = 0;
    refused_ = false;
    error_ = errNone;
    errorText_.clear();
    responseCode_ = 0;
    cancelled_ = false;
    tooLarge_ = false;
    sawData_ = false;
    charset_.clear();
}

QNetworkReply *InetControl::start(const QString &url, const QByteArray &operation,
                                  const QByteArray &data, const QString &headers) {
    clearOutcome();
    applyProxy();
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(8);
    if (RequestTimeout > 0) request.setTransferTimeout(RequestTimeout * 1000);
    request.setHeader(QNetworkRequest::UserAgentHeader, "Nubicast");
    for (const QString &line : headers.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts)) {
        int colon = line.indexOf(':');
        if (colon > 0)
            request.setRawHeader(line.left(colon).trimmed().toLatin1(),
                                 line.mid(colon + 1).trimmed().toLatin1());
    }

    QNetworkReply *reply;
    if (operation == "GET")
        reply = nam_->get(request);
    else if (operation == "POST") {
        if (!request.header(QNetworkRequest::ContentTypeHeader).isValid())
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              "application/x-www-form-urlencoded");
        reply = nam_->post(request, data);
    } else
        reply = nam_->sendCustomRequest(request, operation, data);
    reply_ = reply;

    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply != reply_) return;
        responseCode_ = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        int cs = type.indexOf("charset=", 0, Qt::CaseInsensitive);
        if (cs >= 0) charset_ = type.mid(cs + 8).trimmed().toLower();
        emit StateChanged(icConnected);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply != reply_) return;
        body_ += reply->readAll();
        if (!sawData_) {
            sawData_ = true;
        }
        emit StateChanged(icReceivingResponse);
        if (body_.size() > MaxReplyBytes) {
            tooLarge_ = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    // The transfer time-out counts quiet time only, and starts again at every byte: a
    // server sending a byte now and then would hold the control for ever. Beyond the
    // time-out (and a little for the connection) the reply as a whole has had its time.
    if (RequestTimeout > 0) deadline_->start(RequestTimeout * 1000 + 2000);

    emit StateChanged(icResolvingHost);
    return reply;
}

void InetControl::finish(QNetworkReply *reply) {
    if (reply != reply_) return;
    deadline_->stop();
    refused_ = false;
    if (reply->isOpen()) body_ += reply->readAll();
    reply_ = nullptr;
    reply->deleteLater();
    const QNetworkReply::NetworkError err = reply->error();
    responseCode_ = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An HTTP error status still brings a page: like the original control, the page is
    // the result and the request counts as completed.
    const bool httpError = err >= QNetworkReply::ContentAccessDenied &&
                           err <= QNetworkReply::UnknownContentError && responseCode_ >= 400;
    if (err == QNetworkReply::NoError || httpError) {
        emit StateChanged(icResponseReceived);
        emit StateChanged(icResponseCompleted);
        return;
    }
    body_.clear();
    int state = icError;
    if (tooLarge_) {
        error_ = errTooLarge;
        errorText_ = "The reply is too large";
    } else if (cancelled_) {
        error_ = errCancelled;
        errorText_ = "The request was cancelled";
        state = icDisconnected;
    } else {
        switch (err) {
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError:
            error_ = errTimedOut;
            errorText_ = "Request timed out";
            break;
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::UnknownNetworkError:
            error_ = errConnectionAborted;
            errorText_ = "The connection was closed before the reply was complete";
            state = icDisconnected;
            break;
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::ProxyNotFoundError:
            error_ = errHostNotFound;
            errorText_ = "The host could not be found";
            break;
        default:
            error_ = errCannotConnect;
            errorText_ = reply->errorString();
            break;
        }
    }
    if (error_ == errTimedOut && sawData_) {
        // data was flowing and then stopped: the reply was cut off
    }
    emit StateChanged(state);
}

QByteArray InetControl::waitFor(const QString &url) {
    if (reply_) {
        refused_ = true;
        return QByteArray();
    }
    if (refuseAtEnd()) return QByteArray();
    QPointer<QNetworkReply> reply = start(url, "GET", QByteArray(), QString());
    QPointer<InetControl> self(this);
    if (reply && reply_ == reply) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::destroyed, &loop, &QEventLoop::quit);
        connect(this, &InetControl::StateChanged, &loop, [&loop, this](int state) {
            if (!reply_ && state >= icResponseReceived) loop.quit();
        });
        connect(&ProgramEnd::instance(), &ProgramEnd::Begun, &loop, &QEventLoop::quit);
        if (reply_ == reply && !ProgramEnd::Ending()) loop.exec();
        // The loop can end before the reply does (the program is ending): the request is
        // cancelled, so the caller sees a failure, never a part page.
        if (self && reply && reply == reply_) Cancel();
    }
    if (!self) return QByteArray();
    return body_;
}

QString InetControl::OpenURL(const QString &url) {
    QByteArray bytes = waitFor(url);
    if (charset_ == "utf-8" || charset_ == "utf8") return QString::fromUtf8(bytes);
    return QString::fromLatin1(bytes);
}

QByteArray InetControl::OpenURLBytes(const QString &url) {
    return waitFor(url);
}

void InetControl::Execute(const QString &url, const QString &operation, const QByteArray &data,
                          const QString &headers) {
    if (reply_) {
        refused_ = true;
        return;
    }
    if (refuseAtEnd()) return;
    start(url, operation.toUpper().toLatin1(), data, headers);
}

QByteArray InetControl::GetChunk(int size) {
    if (size <= 0 || chunkPos_ >= body_.size()) return QByteArray();
    QByteArray piece = body_.mid(chunkPos_, size);
    chunkPos_ += piece.size();
    return piece;
}

bool InetControl::refuseAtEnd() {
    if (!ProgramEnd::Ending()) return false;
    clearOutcome();
    error_ = errCancelled;
    errorText_ = "The request was cancelled";
    return true;
}

void InetControl::Cancel() {
    if (!reply_) return;
    cancelled_ = true;
    reply_->abort();
}

} // namespace platform
