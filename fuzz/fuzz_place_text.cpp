// Latitude and longitude texts: a text that is read lies on the sphere and its text form reads
// back as the same place; a failed read raises nothing.
#include <cstdint>
#include <string>

#include "astro/kest_date_time.h"
#include "fuzz_check.h"
#include "rtl/clock.h"

using namespace kalvero;

namespace {

void CheckLatitude(astro::TKestDateTime& component, const std::string& text) {
    component.SetLatitude(text);
    // A refused text is a valid result and ends the check; an exception from the setter would
    // leave the harness and stop the run.
    if (component.GetLatException()) {
        return;
    }
    FUZZ_CHECK(component.GetLatDeg() >= 0 && component.GetLatDeg() <= 90);
    FUZZ_CHECK(component.GetLatMin() >= 0 && component.GetLatMin() <= 59);
    FUZZ_CHECK(component.GetLatSec() >= 0 && component.GetLatSec() <= 59);
    const double decimal = component.GetDecimalLatitude();
    // The part checks alone would let 90 degrees 59 minutes through; as a decimal that is about
    // 90.98, which fails here.
    FUZZ_CHECK(decimal >= -90.0 && decimal <= 90.0);
    const std::string written = component.GetLatitude();
    component.SetLatitude(written);
    // The comparison is with the component's own text form, not with the input, because one
    // latitude may be typed in several ways.
    FUZZ_CHECK(!component.GetLatException() && component.GetLatitude() == written);
}

void CheckLongitude(astro::TKestDateTime& component, const std::string& text) {
    component.SetLongitude(text);
    if (component.GetLongException()) {
        return;
    }
    FUZZ_CHECK(component.GetLongDeg() >= 0 && component.GetLongDeg() <= 180);
    FUZZ_CHECK(component.GetLongMin() >= 0 && component.GetLongMin() <= 59);
    FUZZ_CHECK(component.GetLongSec() >= 0 && component.GetLongSec() <= 59);
    const double directional = component.GetDirectionalLong();
    FUZZ_CHECK(directional >= -180.0 && directional <= 180.0);
    const std::int32_t seconds = component.GetSecondsLongitude();
    // 180 degrees of 3600 seconds each make 648000, with the sign giving the side.
    FUZZ_CHECK(seconds >= -648000 && seconds <= 648000);
    const std::string written = component.GetLongitude();
    component.SetLongitude(written);
    FUZZ_CHECK(!component.GetLongException() && component.GetLongitude() == written);
    // The degree, minute and second parts carry no sign, so the signed total is compared: 10
    // degrees is 36000 on one side and -36000 on the other.
    FUZZ_CHECK(component.GetSecondsLongitude() == seconds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const rtl::FixedClock clock(42424.25);
    astro::TKestDateTime component(clock);
    // Both checks use one component, so the longitude is set on whatever state the latitude texts
    // left behind.
    CheckLatitude(component, text);
    CheckLongitude(component, text);
    return 0;
}
