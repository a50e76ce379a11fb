// A fixture for tests of the picture road and viewer windows: isolated folders, the fixture
// server as the program's proxy, recorded printer and wallpaper, answered dialogs, and
// every viewer closed afterwards.
#pragma once

#include "core/program.h"
#include "fixture_server.h"
#include "pictures/picture_road.h"
#include "pictures/picture_viewer.h"
#include "pictures/picture_windows.h"
#include "platform/message_service.h"
#include "platform/printer_service.h"
#include "platform/wallpaper_service.h"
#include "test_env.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace testing_support {

class PicturesTest : public ::testing::Test {
  protected:
    PicturesTest() {
        port = server.start();
        useFixtureProxy(port);
        platform::PrinterService::install(&printer);
        platform::WallpaperService::install(&wallpaper);
        messages().shown.clear();
        messages().answers.clear();
        messages().fileNames.clear();
    }
    ~PicturesTest() override {
        pictures::Unload_Viewers();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::PrinterService::install(nullptr);
        platform::WallpaperService::install(nullptr);
    }

    static platform::ScriptedMessageService &messages() {
        return dynamic_cast<platform::ScriptedMessageService &>(
            platform::MessageService::instance());
    }
    static core::Program &program() { return core::Program::instance(); }
    static QString panel1() { return program().status.panel(1); }
    static int count() { return program().vars.PicWindowCount; }

    // The viewer windows on screen.
    static QList<pictures::Form5 *> viewers() {
        QList<pictures::Form5 *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<pictures::Form5 *>(w); v && v->isVisible()) open.append(v);
        return open;
    }

    // A picture of a size in one colour, encoded in a format Qt writes.
    static QByteArray encoded(QSize size, QColor colour, const char *format = "png") {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

    void serve(const QString &url, const QByteArray &bytes, const QByteArray &type = "image/gif") {
        server.add(url, bytes, type);
    }

    TestEnv env;
    FixtureServer server;
    quint16 port = 0;
    platform::RecordingPrinterService printer;
    platform::RecordingWallpaperService wallpaper;
};

} // namespace testing_support
