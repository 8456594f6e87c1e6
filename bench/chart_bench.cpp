// One birth chart after the first: the zone conversion over the zone's history, the Sun and
// the Moon, the angles, the sect and the lots; and the whole traditional chart with the
// planets, the nodes, the reading and the notes of twelve general periods (under 150 µs).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_reading.h"
#include "chart/period_notes.h"

namespace {

using namespace kalvero::chart;

ChartInput Birth(const char* zone) {
    ChartInput input;
    input.local = {1946, 6, 14, 10, 54, 0};
    input.latitude = 40.7;
    input.longitude = -73.83;
    input.zone = zone;
    return input;
}

void ChartOf(benchmark::State& state, const ChartInput& input) {
    const Ephemeris ephemeris;
    benchmark::DoNotOptimize(CastChart(input, ephemeris));  // opens the files and the zone
    for (auto _ : state) {
        const Chart chart = CastChart(input, ephemeris);
        benchmark::DoNotOptimize(chart.lots.fortune);
    }
}

void BM_ChartZoneHistory(benchmark::State& state) {
    ChartOf(state, Birth("America/New_York"));
}
BENCHMARK(BM_ChartZoneHistory);

// After the zone file's listed changes: its closing rule is read for every conversion.
void BM_ChartZoneRuleAfterTheListing(benchmark::State& state) {
    ChartInput input = Birth("America/New_York");
    input.local.year = 2050;
    ChartOf(state, input);
}
BENCHMARK(BM_ChartZoneRuleAfterTheListing);

void BM_ChartFixedOffset(benchmark::State& state) {
    ChartOf(state, Birth("-04:00"));
}
BENCHMARK(BM_ChartFixedOffset);

// The whole traditional chart after the first: the chart with the seven planets and the
// nodes, its reading (houses, dignities, sect) and the notes of twelve general periods.
void BM_FullTraditionalChart(benchmark::State& state) {
    const Ephemeris ephemeris;
    const ChartInput input = Birth("America/New_York");
    std::vector<kalvero::periods::PeriodRow> generalPeriods(12);
    for (std::size_t k = 0; k < generalPeriods.size(); ++k) {
        generalPeriods[k].sign = static_cast<std::int32_t>(k + 10);
    }
    benchmark::DoNotOptimize(CastChart(input, ephemeris));  // opens the files and the zone
    for (auto _ : state) {
        const Chart chart = CastChart(input, ephemeris);
        const ChartBodies bodies =
            PlaceBodies(ephemeris, chart.time.julianDay, NodeKind::Mean, false);
        const ChartReading reading = ReadChart(chart, bodies);
        const std::vector<PeriodNotes> notes = NotesOfPeriods(reading, generalPeriods);
        benchmark::DoNotOptimize(notes.data());
    }
}
BENCHMARK(BM_FullTraditionalChart)->Unit(benchmark::kMicrosecond);

}  // namespace
