// The time lords in force at a moment once the chart is cast: seven lots released side by
// side, the profections and the firdaria, with the next 20 changes (the budget is 200 µs).

#include <benchmark/benchmark.h>

#include "chart/chart.h"
#include "chart/planets.h"
#include "timelords/stack_birth.h"
#include "timelords/timelord_stack.h"

namespace {

using namespace kalvero;

// 24 February 2016, 07:33:46 in Paris.
chart::ChartInput Birth() {
    chart::ChartInput input;
    input.local = {2016, 2, 24, 7, 33, 46};
    input.latitude = 48.85;
    input.longitude = 2.35;
    input.zone = "Europe/Paris";
    return input;
}

void StackOfSevenLots(benchmark::State& state) {
    const chart::Ephemeris ephemeris;
    const chart::Chart chart = chart::CastChart(Birth(), ephemeris);
    const chart::ChartBodies bodies =
        chart::PlaceBodies(ephemeris, chart.time.julianDay, chart::NodeKind::Mean, false);
    const double birthDay = 2457442.5 + 27226.0 / 86400.0;
    const timelords::BirthdayYears years({2016, 2, 24}, 27226.0 / 86400.0);
    timelords::StackChoices choices;
    choices.lots = {chart::Lot::Fortune,   chart::Lot::Spirit,  chart::Lot::Eros,
                    chart::Lot::Necessity, chart::Lot::Courage, chart::Lot::Victory,
                    chart::Lot::Nemesis};
    choices.nextChanges = 20;
    // Sixty years after the birth.
    const double moment = birthDay + 60.0 * 365.25 + 0.3;
    for (auto _ : state) {
        const timelords::StackBirth birth =
            timelords::StackBirthOf(chart, bodies, birthDay, {}, true, false);
        benchmark::DoNotOptimize(timelords::StackAt(birth, years, choices, moment));
    }
}
BENCHMARK(StackOfSevenLots)->Unit(benchmark::kMicrosecond);

}  // namespace
