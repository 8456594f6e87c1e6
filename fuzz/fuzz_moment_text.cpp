// The moment text of `kalvero-cli periods --at`: any text is read as a moment or refused with a
// message that names it; a moment that is read is written back as a text that reads as the
// same moment. Any Julian day is written as a moment text or refused, and that text reads back
// as the minute that holds the day. The same in each date style, as the window's Moment field
// reads and writes moments.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "fuzz_check.h"
#include "periods/listing_error.h"
#include "periods/moment_text.h"

using namespace kalvero;

namespace {

constexpr double kMillisecond = 1.0 / 86'400'000.0;

bool SameMoment(const periods::LocalMoment& a, const periods::LocalMoment& b) {
    return a.date.year == b.date.year && a.date.month == b.date.month && a.date.day == b.date.day &&
           a.hour == b.hour && a.minute == b.minute;
}

void CheckText(const std::string& text) {
    periods::LocalMoment moment;
    try {
        moment = periods::ParseMomentText(text);
    } catch (const periods::EMomentText& error) {
        FUZZ_CHECK(std::string(error.what()) ==
                   AsMessage("'" + text + "' is not a moment: write Y-M-D or Y-M-DTHH:MM"));
        return;
    } catch (const periods::EListingOutOfRange& error) {
        FUZZ_CHECK(std::strlen(error.what()) > 0);
        return;
    }
    FUZZ_CHECK(moment.hour >= 0 && moment.hour <= 23);
    FUZZ_CHECK(moment.minute >= 0 && moment.minute <= 59);
    const double julianDay = periods::MomentJulianDay(moment);
    FUZZ_CHECK(std::isfinite(julianDay));
    const std::string written = periods::MomentText(julianDay);
    FUZZ_CHECK(SameMoment(periods::ParseMomentText(written), moment));
}

void CheckStyledText(const std::string& text, calendar::DateStyle style) {
    periods::LocalMoment moment;
    try {
        moment = periods::ParseStyledMomentText(text, style);
    } catch (const periods::EMomentText& error) {
        const std::string message = error.what();
        FUZZ_CHECK(message.rfind(AsMessage("'" + text + "' is not a moment: write "), 0) == 0);
        return;
    } catch (const periods::EListingOutOfRange& error) {
        FUZZ_CHECK(std::strlen(error.what()) > 0);
        return;
    }
    FUZZ_CHECK(moment.hour >= 0 && moment.hour <= 23);
    FUZZ_CHECK(moment.minute >= 0 && moment.minute <= 59);
    const std::string written = periods::StyledMomentText(periods::MomentJulianDay(moment), style);
    FUZZ_CHECK(SameMoment(periods::ParseStyledMomentText(written, style), moment));
}

void CheckJulianDay(double julianDay) {
    std::string written;
    try {
        written = periods::MomentText(julianDay);
    } catch (const std::invalid_argument&) {
        FUZZ_CHECK(!(julianDay >= -0.5 && julianDay <= 1.0e7));
        return;
    }
    periods::LocalMoment moment;
    try {
        moment = periods::ParseMomentText(written);
    } catch (const periods::EListingOutOfRange&) {
        // Years after 9999 are written but not read.
        FUZZ_CHECK(written.find('-') >= 5);
        return;
    }
    const double minuteStart = periods::MomentJulianDay(moment);
    FUZZ_CHECK(minuteStart <= julianDay + kMillisecond);
    FUZZ_CHECK(julianDay - minuteStart < 60'000 * kMillisecond + kMillisecond);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckText(text);
    for (const calendar::DateStyle style :
         {calendar::DateStyle::American, calendar::DateStyle::European,
          calendar::DateStyle::Scientific}) {
        CheckStyledText(text, style);
    }
    if (size >= sizeof(double)) {
        // The first eight bytes as a raw double, and as a day spread over the calendar's range.
        double julianDay = 0.0;
        std::memcpy(&julianDay, data, sizeof julianDay);
        CheckJulianDay(julianDay);
        std::uint64_t bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        CheckJulianDay(-0.5 + static_cast<double>(bits >> 11) * 0x1p-53 * 1.0e7);
    }
    return 0;
}
