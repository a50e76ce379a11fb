// A web proxy for tests that records whatever reaches it, and the environment that names it
// as the system's proxy: on 127.0.0.1 (port 0) it notes every connection and every request
// line with its Proxy-Authorization header, answers GET requests with one page, refuses
// CONNECT tunnels, and on demand asks for credentials (407, Basic) first.
#pragma once

#include "core/download.h"
#include "core/program.h"
#include "platform/inet_control.h"

#include <QByteArrayList>
#include <QHash>
#include <QNetworkProxy>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

namespace testing_support {

// The host of the mail and time servers in the proxy tests. On Linux a connection to 0.0.0.0
// reaches the servers listening on 127.0.0.1, yet Qt, which never sends 127.0.0.1 or
// "localhost" through a proxy, treats it as any other host: a connection that follows the
// system's proxy settings shows up at the proxy.
inline const QString ElsewhereHost = QStringLiteral("0.0.0.0");

class RecordingProxy : public QObject {
  public:
    struct Request {
        QByteArray line;          // "GET http://host/page HTTP/1.1", "CONNECT host:port HTTP/1.1"
        QByteArray authorization; // the Proxy-Authorization value; empty when none
    };

    QByteArray page = "served by the proxy";
    bool askForCredentials = false; // a request without Proxy-Authorization gets 407
    int answerDelayMs = 0;

    QList<Request> requests;
    int connections = 0;

    // The port, 0 when the proxy could not listen.
    quint16 start() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server_.nextPendingConnection()) {
                ++connections;
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
                connect(s, &QTcpSocket::disconnected, this, [this, s] {
                    buffers_.remove(s);
                    s->deleteLater();
                });
            }
        });
        return server_.listen(QHostAddress::LocalHost, 0) ? server_.serverPort() : 0;
    }
    quint16 port() const { return server_.serverPort(); }

    // The request lines, and the Proxy-Authorization values sent, oldest first.
    QStringList lines() const {
        QStringList all;
        for (const Request &r : requests)
            all << QString::fromLatin1(r.line);
        return all;
    }
    QStringList authorizations() const {
        QStringList all;
        for (const Request &r : requests)
            if (!r.authorization.isEmpty()) all << QString::fromLatin1(r.authorization);
        return all;
    }
    void clear() {
        requests.clear();
        connections = 0;
    }

  private:
    void onData(QTcpSocket *s) {
        QByteArray &buffer = buffers_[s];
        buffer += s->readAll();
        for (qsizetype end; (end = buffer.indexOf("\r\n\r\n")) >= 0;) {
            const QByteArrayList header = buffer.left(end).split('\n');
            buffer.remove(0, end + 4);
            Request request{header.value(0).trimmed(), QByteArray()};
            for (const QByteArray &line : header.mid(1))
                if (line.toLower().startsWith("proxy-authorization:"))
                    request.authorization = line.mid(line.indexOf(':') + 1).trimmed();
            requests << request;
            QTimer::singleShot(answerDelayMs, s, [this, s, request] { answer(s, request); });
        }
    }

    void answer(QTcpSocket *s, const Request &request) {
        if (request.line.startsWith("CONNECT")) {
            s->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
        } else if (askForCredentials && request.authorization.isEmpty()) {
            s->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                     "Proxy-Authenticate: Basic realm=\"recording\"\r\n"
                     "Content-Length: 0\r\n\r\n");
        } else {
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                     QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
            s->disconnectFromHost();
        }
    }

    QTcpServer server_;
    QHash<QTcpSocket *, QByteArray> buffers_;
};

// Names a proxy on 127.0.0.1 in http_proxy and HTTP_PROXY, with no other proxy variable and
// no exceptions, until the end of the scope. Qt reads these variables whenever it asks for
// the system's proxy.
class ProxyEnvironment {
  public:
    explicit ProxyEnvironment(quint16 port) : port_(port) {
        const QByteArray address = "http://127.0.0.1:" + QByteArray::number(port);
        for (const char *name : {"http_proxy", "HTTP_PROXY"})
            change(name, address);
        for (const char *name :
             {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
            change(name, std::nullopt);
    }
    ~ProxyEnvironment() {
        for (const auto &[name, value] : saved_)
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
    }
    ProxyEnvironment(const ProxyEnvironment &) = delete;
    ProxyEnvironment &operator=(const ProxyEnvironment &) = delete;

    // True when the system's proxy for a web address elsewhere is this one.
    bool inEffect() const {
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(
            QNetworkProxyQuery(QUrl("http://conditions.invalid/")));
        return !proxies.isEmpty() && proxies[0].type() == QNetworkProxy::HttpProxy &&
               proxies[0].hostName() == "127.0.0.1" && proxies[0].port() == port_;
    }

  private:
    void change(const char *name, const std::optional<QByteArray> &value) {
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                      ? std::optional<QByteArray>(qgetenv(name))
                                      : std::nullopt);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    quint16 port_;
    std::vector<std::pair<const char *, std::optional<QByteArray>>> saved_;
};

// The proxy option in the steps of the proxy tests: a fresh run, a web download with "Use
// Proxy Default", and the option after it.
struct ProxyStage {
    const char *what;
    bool downloadFirst; // a web download with "Use Proxy Default" before the check
    int access;         // the option then in force; -1: as the program starts
};

// A web page fetched through Inet1 with "Use Proxy Default"; the text of the reply.
inline QString downloadWithProxyDefault() {
    core::Program &p = core::Program::instance();
    p.proxy.Access = 1; // "Use Proxy Default"
    core::Setup_Inet(p.Inet1);
    return p.Inet1.OpenURL("http://conditions.invalid/iwin/tx/hourly.html");
}

// Applies a stage; true when its download, if any, went through the proxy.
inline bool enterStage(const ProxyStage &stage, RecordingProxy &proxy) {
    bool through = true;
    if (stage.downloadFirst) {
        const qsizetype before = proxy.requests.size();
        through = downloadWithProxyDefault() == proxy.page &&
                  proxy.lines().mid(before) ==
                      QStringList{"GET http://conditions.invalid/iwin/tx/hourly.html HTTP/1.1"};
    }
    if (stage.access >= 0) core::Program::instance().proxy.Access = stage.access;
    return through;
}

} // namespace testing_support
