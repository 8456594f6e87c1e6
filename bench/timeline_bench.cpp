// Painting the timeline of 500 general periods into an image, at a window's width.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/timeline/timeline_model.h"
#include "app/timeline/timeline_painter.h"

namespace {

// 500 general periods with twelve sub-periods each, some marked, as a listing would give.
kalvero::app::TimelineModel FiveHundredGenerals() {
    using namespace kalvero::app;
    TimelineModel model;
    constexpr double kGeneralDays = 6300.0;
    for (int g = 0; g < 500; ++g) {
        TimelineGeneral general;
        // The periods lie end to end, in days from the birth at 0: g = 2 runs from 12600 to 18900
        // and ends with the value 29.
        general.period = {g * kGeneralDays,
                          (g + 1) * kGeneralDays,
                          g % 12,
                          QStringLiteral("Gemini"),
                          QStringLiteral("2010-07-08 14:54"),
                          QStringLiteral("2030-03-25 14:54"),
                          {},
                          3 + 13 * g};
        // Major peaks fall on g = 9, 21, 33 and so on, loosings on g = 0, 12, 24 and so on.
        general.period.marks.peak = g % 12 == 9 ? PeakMark::Major : PeakMark::None;
        general.period.marks.loosing = g % 12 == 0;
        for (int s = 0; s < 13; ++s) {
            // Starting from a copy keeps the general period's texts and loosing mark; the dates,
            // the sign and the peak are then replaced.
            TimelinePeriod sub = general.period;
            sub.begins = general.period.begins + s * kGeneralDays / 13.0;
            sub.ends = sub.begins + kGeneralDays / 13.0;
            sub.signIndex = (g + s) % 12;
            sub.marks.peak = s % 4 == 0 ? PeakMark::Moderate : PeakMark::None;
            general.subs.push_back(sub);
        }
        model.generals.push_back(general);
    }
    // The year marks must cover the whole 3,150,000 days, so the loop runs through year = 8624,
    // labelled 10624.
    for (int year = 0; year * 365.2425 < 500 * kGeneralDays; ++year) {
        model.years.push_back({year * 365.2425, 2000 + year});
    }
    model.birthText = QStringLiteral("2000-01-01");
    model.hasToday = true;
    // Day 9500 falls inside the second general period, 6300 to 12600.
    model.today = 9500.0;
    return model;
}

// The model and the image are made once, outside the timed loop; the width comes from the
// benchmark's argument.
void PaintFiveHundredGenerals(benchmark::State& state) {
    const kalvero::app::TimelineModel model = FiveHundredGenerals();
    const QSize size(static_cast<int>(state.range(0)), 132);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        kalvero::app::PaintTimeline(painter, size, model, 1);
        // The painter must finish before the image's bits are read, and before the next iteration
        // opens another painter on the same image.
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
// Must stay under one frame (16 ms) at both widths.
BENCHMARK(PaintFiveHundredGenerals)->Arg(800)->Arg(1920)->Unit(benchmark::kMillisecond);

}  // namespace
