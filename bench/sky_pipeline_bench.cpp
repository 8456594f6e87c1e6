// One run of the component's computation pipeline, as the window triggers it after entering a
// date and a time; and the entering plus the run, as the sky subcommand does it.
#include <benchmark/benchmark.h>

#include "astro/kest_date_time.h"
#include "rtl/clock.h"
#include "rtl/date_time_format.h"

namespace {

using kalvero::astro::TKestDateTime;

const kalvero::rtl::FixedClock kClock(kalvero::rtl::EncodeDate(2016, 2, 24) +
                                      kalvero::rtl::EncodeTime(7, 33, 46, 0));

void BM_PipelineRun(benchmark::State& state) {
    TKestDateTime component(kClock);
    component.SetRiseAndSetTimes("6:30:00 AM", "5:45:00 PM", "6:29:00 AM", "5:44:00 PM");
    for (auto _ : state) {
        component.SetAllEntered(true);
        benchmark::DoNotOptimize(component.GetAscendant());
    }
}
BENCHMARK(BM_PipelineRun);

void BM_EnterAndRun(benchmark::State& state) {
    for (auto _ : state) {
        TKestDateTime component(kClock);
        component.SetLatitude("51N30 0");
        component.SetLongitude("0W7 39");
        component.SetLocalDate("2/24/2016");
        component.SetTimeLMT("7:33:46 AM");
        component.SetRiseAndSetTimes("6:30:00 AM", "5:45:00 PM", "6:29:00 AM", "5:44:00 PM");
        component.SetAllEntered(true);
        benchmark::DoNotOptimize(component.GetPlanetaryHr());
    }
}
BENCHMARK(BM_EnterAndRun);

}  // namespace
