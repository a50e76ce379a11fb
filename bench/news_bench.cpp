// A news page of one long line, from the request to the viewer drawn on screen: the time
// grows with the page's size (the download and the line-end work), not with the square of
// the line's length, since the viewer's box takes no more than its limit.
#include "core/hosts.h"
#include "core/program.h"
#include "fixture_server.h"
#include "info/news.h"
#include "platform/message_service.h"
#include "views/rich_text_box.h"
#include "views/text_viewer.h"
#include "widget_bench_main.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_OneLineNewsToTheViewer(benchmark::State &state) {
    testing_support::FixtureServer server;
    if (!serveThroughProxy(server, state)) return;
    const qsizetype size = state.range(0);
    server.add(info::NewsFileURL(), "00051 " + QByteArray(size, 'w'), "text/plain");
    qsizetype shown = 0;
    for (auto _ : state) {
        info::LatestNews_Click();
        views::Form4 &viewer = views::Form4::instance();
        viewer.Text1->viewport()->repaint();
        QCoreApplication::processEvents();
        shown = viewer.Text1->toPlainText().size();
        state.PauseTiming();
        views::Form4::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetComplexityN(size);
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
    state.counters["chars_in_box"] = double(shown);
}
BENCHMARK(BM_OneLineNewsToTheViewer)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 4 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char **argv) {
    return runWidgetBenchmarks(argc, argv);
}
