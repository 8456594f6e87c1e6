// A full listing of twelve general periods from the worked example's birth moment, followed by
// the drill-down of every period row; and, to measure it against, a bare loop that makes the
// same number of rows, each a date from a Julian day and one snprintf.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>

#include "calendar/date.h"
#include "periods/period_listing.h"

namespace {

using namespace kalvero::periods;

GeneralListingInput WorkedExample() {
    GeneralListingInput input;
    input.birth = {2016, 2, 24};
    input.timeText = "7:33:46 AM";
    return input;
}

// The rows of the listing and of every drill-down, header rows included.
std::size_t ListingAndEveryDrillDownRows(const GeneralListingInput& input) {
    GeneralList list;
    ListGeneralPeriods(input, list);
    std::size_t rows = list.rows.size();
    for (std::size_t k = 0; k < list.rowTable.size(); ++k) {
        rows += OpenListedPeriod(static_cast<int>(k) + kFirstPeriodPosition, list, input.name,
                                 input.style)
                    .rows.size();
    }
    return rows;
}

void ListingAndEveryDrillDown(benchmark::State& state) {
    const GeneralListingInput input = WorkedExample();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows += ListingAndEveryDrillDownRows(input);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(ListingAndEveryDrillDown)->Unit(benchmark::kMillisecond);

void BareLoopOfAsManyRows(benchmark::State& state) {
    const std::size_t count = ListingAndEveryDrillDownRows(WorkedExample());
    const double birth = 2457442.8151157405;
    std::size_t rows = 0;
    for (auto _ : state) {
        kalvero::calendar::TDate date;
        char text[64];
        for (std::size_t i = 0; i < count; ++i) {
            date.JulianToDate(birth + static_cast<double>(i) * 0.37);
            std::snprintf(text, sizeof text, "%d/%d/%d", date.ReturnMonth(), date.ReturnIntDay(),
                          date.ReturnYear());
            benchmark::DoNotOptimize(text);
        }
        rows += count;
    }
    state.counters["rows"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(BareLoopOfAsManyRows)->Unit(benchmark::kMillisecond);

}  // namespace
