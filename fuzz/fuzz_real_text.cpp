// The real-number reader: a finite value or "'TEXT' is not a valid floating point value"; the
// value written back (15 significant digits) reads as itself to that precision, and its text is
// then stable.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "rtl/convert_error.h"
#include "rtl/text_conversion.h"

using namespace kalvero;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double value = 0.0;
    try {
        value = rtl::StrToFloat(text);
    } catch (const rtl::EConvertError& error) {
        FUZZ_CHECK(error.what() == AsMessage("'" + text + "' is not a valid floating point value"));
        FUZZ_CHECK(!rtl::TryStrToFloat(text).has_value());
        return 0;
    }
    FUZZ_CHECK(std::isfinite(value));
    const std::string written = rtl::FloatToStr(value);
    const auto again = rtl::TryStrToFloat(written);
    if (std::fabs(value) < 1e308) {  // rounding to 15 digits may carry the largest past the range
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(std::fabs(*again - value) <= 1e-14 * std::fabs(value));
        FUZZ_CHECK(rtl::FloatToStr(*again) == written);
    }
    return 0;
}
