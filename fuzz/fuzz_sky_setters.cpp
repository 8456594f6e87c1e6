// The sky pipeline's setters with raw doubles: each setter either stores its value or raises one
// of the component's three exception classes; after the pipeline runs every published result is
// a finite number.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "astro/exceptions.h"
#include "astro/kest_date_time.h"
#include "fuzz_check.h"
#include "rtl/clock.h"

using namespace kalvero;
using astro::TKestDateTime;

namespace {

using Setter = void (TKestDateTime::*)(double);

// An input picks its setter by index into this table, so a change to its order or length changes
// which setters a saved input calls. Each entry must take a single double to fit Setter.
const std::vector<Setter> kSetters = {
    &TKestDateTime::SetJulianDate,      &TKestDateTime::SetTimeZone,
    &TKestDateTime::SetTimeGST,         &TKestDateTime::SetTimeLST,
    &TKestDateTime::SetEquRAsc,         &TKestDateTime::SetEquDecl,
    &TKestDateTime::SetEclLat,          &TKestDateTime::SetEclLong,
    &TKestDateTime::SetHorAltitude,     &TKestDateTime::SetHorAzimuth,
    &TKestDateTime::SetHourAngle,       &TKestDateTime::SetDirectionalLat,
    &TKestDateTime::SetDirectionalLong, &TKestDateTime::IncJulianDate,
    &TKestDateTime::DecJulianDate,
};

void CheckResults(TKestDateTime& c) {
    for (const double value :
         {c.GetJulianDate(), c.GetTimeGST(),  c.GetTimeLST(),     c.GetTimeGSTMeeus(),
          c.GetSunEclLong(), c.GetMeanObl(),  c.GetTrueObl(),     c.GetNutLong(),
          c.GetNutObl(),     c.GetMeanRasc(), c.GetTrueRasc(),    c.GetMidheaven(),
          c.GetAscendant(),  c.GetVertex(),   c.GetEquRAsc(),     c.GetEquDecl(),
          c.GetEclLong(),    c.GetEclLat(),   c.GetHorAltitude(), c.GetHorAzimuth()}) {
        // Fails on NaN as well as on either infinity, so a bad value that spreads through the
        // calculation is caught at each result it reaches.
        FUZZ_CHECK(std::isfinite(value));
    }
    FUZZ_CHECK(!c.GetTimeLMT().empty() && !c.GetTimeGMT().empty() && !c.GetLocalDate().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const rtl::FixedClock clock(42424.25);
    TKestDateTime component(clock);
    // Up to six setters act on the same component, so later ones meet the state that earlier ones
    // left. The loop stops when the bytes run out, since further picks would just repeat the same
    // setter.
    for (int step = 0; step < 6 && provider.remaining_bytes() > 0; ++step) {
        const Setter setter =
            kSetters[provider.ConsumeIntegralInRange<std::size_t>(0, kSetters.size() - 1)];
        const double value = provider.ConsumeFloatingPoint<double>();
        // A refused value does not end the run: the next setter works on the same component, which
        // must still be usable. An exception of another class leaves the harness and counts as a
        // crash.
        try {
            (component.*setter)(value);
        } catch (const astro::EDateOutOfRange&) {
        } catch (const astro::ELocationOutOfRange&) {
        } catch (const astro::ESiderealTOutOfRange&) {
        }
    }
    // Reached even when the input is empty or every value was refused, so the results must be
    // finite for the component's starting state too.
    component.SetAllEntered(true);
    CheckResults(component);
    return 0;
}
