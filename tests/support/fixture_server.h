// A small HTTP server for tests: it listens on 127.0.0.1 (port 0), answers absolute-URI
// proxy requests from a map of address to bytes, counts the requests, and on demand
// refuses, delays (for ever or for a while), cuts off or answers 404.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace testing_support {

class FixtureServer : public QObject {
    Q_OBJECT
  public:
    enum class Mode {
        Serve,    // 200 with the mapped bytes (404 when the address is not mapped)
        NotFound, // 404 with a short page
        Refuse,   // close the connection at once, without a reply
        Delay,    // accept and never answer (until release())
        CutOff,   // announce the whole length, send half, close
        Slow,     // answer as Serve does, after slowDelayMs
        Drip,     // the headers at once, then one byte of the body every dripIntervalMs
    };

    explicit FixtureServer(QObject *parent = nullptr);
    ~FixtureServer() override;

    // Starts listening; returns the port (0 on failure).
    quint16 start();
    quint16 port() const;

    void add(const QString &url, const QByteArray &body,
             const QByteArray &contentType = "text/html");
    bool addFile(const QString &url, const QString &path,
                 const QByteArray &contentType = "text/html");
    void setMode(const QString &url, Mode mode);
    // Serves the address from now on and answers the requests for it that were held back.
    void release(const QString &url);
    // Serves the mapped bytes under another status code (a server's own error page).
    void setStatus(const QString &url, int code) { statuses_[url] = code; }
    // How long a Slow reply waits before it is sent.
    int slowDelayMs = 400;
    // How often a Drip reply sends its next byte.
    int dripIntervalMs = 2000;
    // Reads "address<TAB>file" lines; relative files are taken from the map file's folder.
    bool loadMap(const QString &mapFile);

    int count(const QString &url) const { return counts_.value(url); }
    int total() const { return total_; }
    QStringList requests() const { return requests_; }
    // The bodies of the requests (form posts), in the order of requests().
    QList<QByteArray> requestBodies() const { return requestBodies_; }
    void resetCounts();

  private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QString &target);
    // The whole 200 (or set status) reply to a mapped address.
    QByteArray reply(const QString &target) const;

    QTcpServer *server_;
    QHash<QString, QByteArray> bodies_;
    QHash<QString, QByteArray> types_;
    QHash<QString, Mode> modes_;
    QHash<QString, int> statuses_;
    QHash<QString, int> counts_;
    QHash<QTcpSocket *, QByteArray> pending_;
    QHash<QTcpSocket *, QString> held_;
    QStringList requests_;
    QList<QByteArray> requestBodies_;
    int total_ = 0;
};

} // namespace testing_support
