// The integer reader: a 32-bit value or "'TEXT' is not a valid integer value"; the value
// written back reads as itself.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "rtl/convert_error.h"
#include "rtl/text_conversion.h"

using namespace kalvero;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::int32_t value = 0;
    try {
        value = rtl::StrToInt(text);
    } catch (const rtl::EConvertError& error) {
        FUZZ_CHECK(error.what() == AsMessage("'" + text + "' is not a valid integer value"));
        FUZZ_CHECK(!rtl::TryStrToInt(text).has_value());
        return 0;
    }
    FUZZ_CHECK(rtl::TryStrToInt(text) == value);
    FUZZ_CHECK(rtl::StrToInt(rtl::IntToStr(value)) == value);
    return 0;
}
