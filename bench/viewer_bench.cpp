// Resident memory of picture viewer windows: the program at rest, with ten viewers of
// 640 x 480 pictures open (each downloaded through the picture road from the in-process
// fixture server), and after they close again.
#include "core/program.h"
#include "fixture_server.h"
#include "pictures/picture_road.h"
#include "pictures/picture_viewer.h"
#include "pictures/picture_windows.h"
#include "platform/message_service.h"
#include "widget_bench_main.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

long residentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// A 640 x 480 photograph-like picture (a gradient with text), as a JPEG file.
QByteArray picture(int n) {
    QImage image(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            image.setPixel(x, y, qRgb((x + n * 20) % 256, (y * 2) % 256, (x * y / 300) % 256));
    QPainter(&image).drawText(20, 40, QString("Picture %1").arg(n));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", 85);
    return bytes;
}

// Lets closed windows go and their paint work finish.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

void BM_TenViewersMemory(benchmark::State &state) {
    testing_support::FixtureServer server;
    if (!serveThroughProxy(server, state)) return;
    core::Program &p = core::Program::instance();
    for (int i = 0; i < 10; ++i)
        server.add(QString("http://maps.invalid/bench/p%1.jpg").arg(i), picture(i), "image/jpeg");
    auto openTen = [] {
        for (int i = 0; i < 10; ++i)
            pictures::roads().Show_Picture(QString("http://maps.invalid/bench/p%1.jpg").arg(i),
                                           QString("Picture %1").arg(i));
        settle();
    };
    auto closeAll = [] {
        pictures::Unload_Viewers();
        settle();
    };
    for (auto _ : state) {
        const long atRest = residentKilobytes();
        // One round first loads what any picture needs once (image plugins, fonts).
        openTen();
        closeAll();
        const long warm = residentKilobytes();
        openTen();
        const long open = residentKilobytes();
        const int shown = p.vars.PicWindowCount;
        closeAll();
        const long closed = residentKilobytes();
        state.counters["viewers_open"] = shown;
        state.counters["rss_at_rest_kB"] = double(atRest);
        state.counters["rss_warm_rest_kB"] = double(warm);
        state.counters["rss_ten_open_kB"] = double(open);
        state.counters["rss_after_close_kB"] = double(closed);
        state.counters["held_by_ten_kB"] = double(open - warm);
        state.counters["not_returned_kB"] = double(closed - warm);
    }
}
BENCHMARK(BM_TenViewersMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    return runWidgetBenchmarks(argc, argv);
}
