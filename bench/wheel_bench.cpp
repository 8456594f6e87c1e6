// Drawing the chart wheel of a birth into an image at 2x (under 5 ms).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/wheel/chart_wheel_model.h"
#include "app/wheel/chart_wheel_painter.h"
#include "chart/chart.h"

namespace {

// Casts one birth chart, turns it and its placed bodies into a wheel model, and paints that model
// repeatedly into one image. The casting happens before the timed loop, so only the painting is
// measured.
kalvero::app::ChartWheelModel QueensWheel() {
    kalvero::chart::ChartInput input;
    input.local = {1946, 6, 14, 10, 54, 0};
    input.latitude = 40.7;
    input.longitude = -73.83;
    input.zone = "America/New_York";
    const kalvero::chart::Ephemeris ephemeris;
    const kalvero::chart::Chart chart = kalvero::chart::CastChart(input, ephemeris);
    return kalvero::app::WheelModelOf(
        chart, kalvero::chart::PlaceBodies(ephemeris, chart.time.julianDay,
                                           kalvero::chart::NodeKind::Mean, true));
}

void PaintWheel(benchmark::State& state) {
    const kalvero::app::ChartWheelModel model = QueensWheel();
    const qreal scale = static_cast<qreal>(state.range(0));
    const QSize size(420, 420);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // At scale 2 the image has 840 x 840 pixels, but this ratio lets the painter keep working in
    // 420 x 420 logical units, the size passed to PaintChartWheel.
    image.setDevicePixelRatio(scale);
    for (auto _ : state) {
        QPainter painter(&image);
        kalvero::app::PaintChartWheel(painter, size, model);
        // Ends the painting before the pixels are read.
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(PaintWheel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
