// One birth chart after the first: the zone conversion over the zone's history, the Sun and
// the Moon, the angles, the sect and the lots.
#include <benchmark/benchmark.h>

#include "chart/chart.h"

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

}  // namespace
