// The time reader: a fraction of a day 0 <= t < 1, or "'TEXT' is not a valid time"; a time
// written back and read again is the same whole second.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "rtl/convert_error.h"
#include "rtl/time_text.h"

using namespace kalvero;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double time = 0.0;
    try {
        time = rtl::StrToTime(text);
    } catch (const rtl::EConvertError& error) {
        FUZZ_CHECK(error.what() == AsMessage("'" + text + "' is not a valid time"));
        FUZZ_CHECK(!rtl::TryStrToTime(text).has_value());
        return 0;
    }
    FUZZ_CHECK(std::isfinite(time) && time >= 0.0 && time < 1.0);
    FUZZ_CHECK(rtl::TryStrToTime(text) == time);
    const std::string written = rtl::TimeToStr(time);
    const double again = rtl::StrToTime(written);
    FUZZ_CHECK(rtl::TimeToStr(again) == written);
    return 0;
}
