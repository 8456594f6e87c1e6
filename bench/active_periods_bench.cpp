// The periods in force at a moment: near the birth, and near the end of a listing of 500
// general periods, where the search walks every general period before it (the budget is 20 µs).

#include <benchmark/benchmark.h>

#include "periods/active_periods.h"

namespace {

using namespace kalvero::periods;

// 24 February 2016, 7:33:46 AM, from Aries, with the loosing among general periods.
ListingFrame Listing(std::int32_t generalPeriods) {
    return {2457442.5 + 27226.0 / 86400.0, 0, generalPeriods, true, {}};
}

void ActivePeriodsAt(benchmark::State& state) {
    const ListingFrame frame = Listing(static_cast<std::int32_t>(state.range(0)));
    // A moment one tenth of a general period before the end of the listing.
    const double moment = ListingEnd(frame) - 500.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindActivePeriods(frame, moment));
    }
}
BENCHMARK(ActivePeriodsAt)->Arg(12)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
