// The time lords in force at a moment once the chart is known: seven lots released side by
// side, the profections and the firdaria, with the next 20 changes (the budget is 200 µs).

#include <benchmark/benchmark.h>

#include "timelords/timelord_stack.h"

namespace {

using namespace kalvero;
using timelords::StackChoices;

// 24 February 2016, 7:33:46 AM, a night birth.
timelords::StackBirth Birth() {
    timelords::StackBirth birth;
    birth.birthJulianDay = 2457442.5 + 27226.0 / 86400.0;
    birth.sect = chart::Sect::Night;
    birth.ascendantSign = 11;
    birth.lotSigns = {2, 8, 5, 9, 0, 4, 7, 10, 3};
    return birth;
}

void StackOfSevenLots(benchmark::State& state) {
    const timelords::StackBirth birth = Birth();
    const timelords::BirthdayYears years({2016, 2, 24}, 27226.0 / 86400.0);
    StackChoices choices;
    choices.lots = {chart::Lot::Fortune,   chart::Lot::Spirit,  chart::Lot::Eros,
                    chart::Lot::Necessity, chart::Lot::Courage, chart::Lot::Victory,
                    chart::Lot::Nemesis};
    choices.nextChanges = 20;
    // Sixty years after the birth.
    const double moment = birth.birthJulianDay + 60.0 * 365.25 + 0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(timelords::StackAt(birth, years, choices, moment));
    }
}
BENCHMARK(StackOfSevenLots)->Unit(benchmark::kMicrosecond);

}  // namespace
