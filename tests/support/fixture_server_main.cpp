// The fixture server as a program, for tests that start the whole program: serves the
// addresses of a map file ("address<TAB>file" lines), prints its port, and writes the
// request counts to a file when it ends (on SIGTERM or when its input closes).
#include "fixture_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
int signalPipe[2];
void onSignal(int) {
    (void)!::write(signalPipe[1], "x", 1);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: fixture_server MAPFILE [COUNTSFILE]\n");
        return 2;
    }
    testing_support::FixtureServer server;
    if (!server.loadMap(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot read map %s\n", argv[1]);
        return 2;
    }
    const quint16 port = server.start();
    if (port == 0) return 1;
    std::printf("%u\n", port);
    std::fflush(stdout);

    if (::pipe(signalPipe) != 0) return 1;
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    QSocketNotifier sig(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&sig, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buf[64];
        if (::read(STDIN_FILENO, buf, sizeof buf) <= 0) app.quit();
    });
    const int result = app.exec();
    if (argc > 2) {
        QFile counts(QString::fromLocal8Bit(argv[2]));
        if (counts.open(QIODevice::WriteOnly | QIODevice::Truncate))
            for (const QString &r : server.requests())
                counts.write(r.toUtf8() + "\n");
    }
    return result;
}
