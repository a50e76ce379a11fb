// A private X server (Xvfb, on a display number it finds free) with a tray host (trayer)
// on it, for tests that run the program or its windows as on a desktop.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

namespace testing_support {

// A private X server with a tray host on it, for the length of the tests.
class Desktop {
  public:
    Desktop() {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString trayer = QStandardPaths::findExecutable("trayer");
        if (xvfb.isEmpty() || trayer.isEmpty()) {
            missing_ = "Xvfb and trayer are needed";
            return;
        }
        // The server writes the display number it found free to its output.
        server_.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!server_.waitForReadyRead(10000)) {
            missing_ = "Xvfb did not start";
            return;
        }
        display_ = ":" + QString::fromLatin1(server_.readLine().trimmed());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        tray_.setProcessEnvironment(environment);
        tray_.start(trayer, {"--edge", "bottom", "--widthtype", "pixel", "--width", "200",
                             "--height", "24"});
        // Ready once its panel window is up.
        for (int i = 0; i < 100 && !trayUp(environment); ++i)
            QThread::msleep(50);
        if (!trayUp(environment)) missing_ = "trayer did not start";
    }
    ~Desktop() {
        for (QProcess *p : {&tray_, &server_}) {
            p->terminate();
            if (!p->waitForFinished(3000)) p->kill();
            p->waitForFinished(1000);
        }
    }
    QString display() const { return display_; }
    QString missing() const { return missing_; }

  private:
    static bool trayUp(const QProcessEnvironment &environment) {
        QProcess info;
        info.setProcessEnvironment(environment);
        info.start("xwininfo", {"-root", "-tree"});
        info.waitForFinished(3000);
        return info.readAllStandardOutput().contains("\"panel\"");
    }

    QProcess server_, tray_;
    QString display_;
    QString missing_;
};

} // namespace testing_support
