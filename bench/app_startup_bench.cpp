// Start-up to the window shown: the main window (its controls, the date-time component with
// its stored values, the creation and show steps) beside an empty window of the same size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "app/shell/form_tavrel.h"
#include "rtl/clock.h"
#include "rtl/date_time_format.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

void EmptyWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        window.resize(kWidth, kHeight);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(EmptyWindowShown)->Unit(benchmark::kMicrosecond);

void MainWindowShown(benchmark::State& state) {
    const kalvero::rtl::FixedClock clock(kalvero::rtl::EncodeDate(2016, 2, 24) +
                                         kalvero::rtl::EncodeTime(7, 33, 46, 0));
    for (auto _ : state) {
        kalvero::app::TFormTavrel window(clock);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(MainWindowShown)->Unit(benchmark::kMicrosecond);

}  // namespace
