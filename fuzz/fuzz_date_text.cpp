// The local date text in each date order: read or refused without a crash; a date that is read
// and written back in the same order reads as the same numbers; the component either takes the
// text (its moment then has a date) or sets its date flag and changes nothing.
#include <cstdint>
#include <string>

#include "astro/date_text.h"
#include "astro/kest_date_time.h"
#include "astro/module_settings.h"
#include "calendar/date_style.h"
#include "fuzz_check.h"
#include "rtl/clock.h"

using namespace kalvero;

namespace {

void CheckReader(const std::string& text, calendar::DateStyle style) {
    const auto fields = astro::date_text::ReadDateText(text, style);
    if (!fields || fields->month < 0 || fields->day < 0) {
        return;
    }
    const std::string written =
        calendar::FormatDate(fields->year, fields->month, fields->day, style);
    if (written.size() > 12) {
        return;
    }
    const auto again = astro::date_text::ReadDateText(written, style);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->year == fields->year && again->month == fields->month &&
               again->day == fields->day);
}

void CheckComponent(const std::string& text, calendar::DateStyle style) {
    astro::SetDateStyle(style);
    const rtl::FixedClock clock(42424.25);
    astro::TKestDateTime component(clock);
    const double before = component.GetJulianDate();
    const std::string dateBefore = component.GetLocalDate();
    component.SetLocalDate(text);
    if (component.GetDateException()) {
        FUZZ_CHECK(component.GetJulianDate() == before);
        FUZZ_CHECK(component.GetLocalDate() == dateBefore);
    } else {
        FUZZ_CHECK(!component.GetLocalDate().empty());
        FUZZ_CHECK(component.GetTimeLMT() == "6:00:00 AM");
    }
    astro::SetDateStyle(calendar::DateStyle::American);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto style : {calendar::DateStyle::American, calendar::DateStyle::European,
                             calendar::DateStyle::Scientific}) {
        CheckReader(text, style);
        CheckComponent(text, style);
    }
    return 0;
}
