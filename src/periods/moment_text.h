#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calendar/date_style.h"
#include "periods/birth_moment.h"

namespace kalvero::periods {

// A moment on a listing's time base: a local date (astronomical year, the calendar in force)
// and a time of day, without time zone.
struct LocalMoment {
    BirthDate date;
    std::int32_t hour = 0;    // 0 to 23
    std::int32_t minute = 0;  // 0 to 59
};

// A moment text that cannot be read. The message names the text:
// "'2016-13' is not a moment: write Y-M-D or Y-M-DTHH:MM"
class EMomentText : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Reads "Y-M-D" (midnight) or "Y-M-DTHH:MM" (also with a blank in place of the T): an
// optional minus sign, the astronomical year, month and day as decimal numbers joined by "-",
// the hour 0 to 23 and the minute 0 to 59 in two digits each. Throws EMomentText for any other
// text, and EListingOutOfRange (as CheckListedDate) for a date the calendar does not have.
LocalMoment ParseMomentText(std::string_view text);

// Reads a moment as ParseMomentText does, or with the date in the date style
// (calendar::ParseStyledDate: "2/24/2016", "2/24/2016 07:33"), the time "HH:MM" on the 24-hour
// clock after a blank. Throws EMomentText naming both forms
// ("'x' is not a moment: write M/D/Y HH:MM or Y-M-D HH:MM"), and EListingOutOfRange as
// ParseMomentText.
LocalMoment ParseStyledMomentText(std::string_view text, calendar::DateStyle style);

// The local Julian day of the moment. Throws EListingOutOfRange as CheckListedDate, and
// std::invalid_argument for an hour or minute out of range.
double MomentJulianDay(const LocalMoment& moment);

// "YYYY-MM-DD HH:MM" of a local Julian day rounded to the nearest millisecond, minutes cut
// (not rounded), as the rows show their instants; years below 0 with a minus sign
// ("-0099-02-24 19:00"), years beyond 9999 with more digits. Throws std::invalid_argument for a
// Julian day outside the calendar's range or not finite.
std::string MomentText(double julianDay);

// The same instant with its seconds, in two parts: the date "YYYY-MM-DD" as MomentText writes
// it and the time of day "HH:MM:SS" on the 24-hour clock, seconds cut after the rounding to
// the millisecond. Throws as MomentText.
struct MomentParts {
    std::string date;
    std::string time;
};
MomentParts MomentIsoParts(double julianDay);

// The date of the instant (after the rounding to the millisecond, as MomentIsoParts) in the
// date style: "2/24/2016". Throws as MomentText.
std::string StyledDateText(double julianDay, calendar::DateStyle style);
// That date and the time of day "HH:MM" on the 24-hour clock, minutes cut: "2/24/2016 07:33";
// ParseStyledMomentText reads it back. Throws as MomentText.
std::string StyledMomentText(double julianDay, calendar::DateStyle style);
// The same with the seconds: "2/24/2016 07:33:46".
std::string StyledMomentTextWithSeconds(double julianDay, calendar::DateStyle style);

}  // namespace kalvero::periods
