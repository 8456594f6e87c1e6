// A full listing of twelve general periods from the worked example's birth moment, followed by
// the drill-down of every period row.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "periods/period_listing.h"

namespace {

using namespace kalvero::periods;

GeneralListingInput WorkedExample() {
    GeneralListingInput input;
    input.birth = {2016, 2, 24};
    input.timeText = "7:33:46 AM";
    return input;
}

void ListingAndEveryDrillDown(benchmark::State& state) {
    const GeneralListingInput input = WorkedExample();
    std::size_t rows = 0;
    for (auto _ : state) {
        GeneralList list;
        ListGeneralPeriods(input, list);
        rows += list.rows.size();
        for (std::size_t k = 0; k < list.rowTable.size(); ++k) {
            const Level34List opened = OpenPeriod(list.rowTable[k], input.name, input.style);
            rows += opened.rows.size();
        }
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(ListingAndEveryDrillDown)->Unit(benchmark::kMillisecond);

}  // namespace
