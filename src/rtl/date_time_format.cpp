/*
 * Converts between serials and calendar fields, and writes a serial through a pattern. Formatting
 * first decodes the serial to a rounded date and time; a Formatter then walks the pattern once
 * from left to right and appends to its output. The pattern is scanned for a 12-hour marker
 * beforehand, because the hour usually stands before the marker that changes it. Separators and
 * the settings' AM and PM texts are read from the shared format settings during the call.
 */
#include "rtl/date_time_format.h"

#include <array>
#include <cctype>
#include <cmath>

#include "calendar/calendar_names.h"
#include "calendar/julian_day.h"
#include "rtl/convert_error.h"
#include "rtl/format_settings.h"
#include "rtl/text_conversion.h"

namespace kalvero::rtl {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr double kFirstSerial = -693'593.0;  // 0001-01-01
// An exclusive bound, while kFirstSerial is itself allowed.
constexpr double kLastSerial = 2'958'466.0;  // 10000-01-01

// The shifted Julian day (a Julian day plus one half) of the start of serial day 0.
constexpr auto kShiftedSerialDayZero = static_cast<std::int64_t>(calendar::kSerialDayZero + 0.5);

// The sign does not count towards the width: -5 at width 3 gives "-005". A longer number is not
// cut.
std::string Padded(std::int64_t value, std::size_t width) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return value < 0 ? "-" + text : text;
}

// The 12-hour markers: "am/pm" and "a/p" write the pattern's own letters, "ampm" the markers
// of the settings.
enum class Marker { None, AmPm, AP, SettingsAmPm };

// Looks only at the start of `rest`. The advance scan and WriteMarker share it, so both recognise
// the same spellings.
Marker MarkerAt(std::string_view rest) {
    if (StartsWithIgnoringCase(rest, "am/pm")) {
        return Marker::AmPm;
    }
    if (StartsWithIgnoringCase(rest, "a/p")) {
        return Marker::AP;
    }
    return StartsWithIgnoringCase(rest, "ampm") ? Marker::SettingsAmPm : Marker::None;
}

// Whether the pattern (outside quotes) holds a 12-hour marker.
bool UsesTwelveHourClock(std::string_view pattern) {
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (MarkerAt(pattern.substr(i)) != Marker::None) {
            return true;
        }
    }
    return false;
}

// Serves for one run, because Run uses up the pattern. It keeps a view and a reference, so the
// pattern and the decoded value must outlive it.
class Formatter {
  public:
    Formatter(std::string_view pattern, const DecodedDateTime& value)
        : pattern_(pattern), value_(value), twelveHour_(UsesTwelveHourClock(pattern)) {}

    std::string Run() {
        // Each Step moves pos_ on by at least one character, which is what ends this loop.
        while (pos_ < pattern_.size()) {
            Step();
        }
        return out_;
    }

  private:
    // `letter` must be lower case; the pattern's letters are lowered before comparing, so "dDd" is
    // a run of three.
    std::size_t RunLength(char letter) const {
        std::size_t n = 0;
        while (pos_ + n < pattern_.size() &&
               std::tolower(static_cast<unsigned char>(pattern_[pos_ + n])) == letter) {
            ++n;
        }
        return n;
    }

    void Step() {
        const char c = pattern_[pos_];
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '"' || c == '\'') {
            // Without a closing quote the rest of the pattern is literal. An empty pair of quotes
            // writes nothing.
            const auto close = pattern_.find(c, pos_ + 1);
            const auto end = close == std::string_view::npos ? pattern_.size() : close;
            out_ += pattern_.substr(pos_ + 1, end - pos_ - 1);
            pos_ = end == pattern_.size() ? end : end + 1;
            return;
        }
        // An "a" that begins no marker falls through and is copied like other plain text.
        if (lower == 'a' && WriteMarker()) {
            return;
        }
        if (std::string_view("dmnyhsz").find(lower) != std::string_view::npos) {
            Field(lower, RunLength(lower));
            return;
        }
        if (c == '/') {
            out_ += formatSettings().dateSeparator;
        } else if (c == ':') {
            out_ += formatSettings().timeSeparator;
        } else {
            out_ += c;
        }
        ++pos_;
    }

    bool WriteMarker() {
        const std::string_view rest = pattern_.substr(pos_);
        const bool afternoon = value_.time.hour >= 12;
        switch (MarkerAt(rest)) {
            case Marker::AmPm:
                // Copied out of the pattern, so its case is kept: "AM/pm" writes "AM" before noon
                // and "pm" from noon on.
                out_ += afternoon ? rest.substr(3, 2) : rest.substr(0, 2);
                pos_ += 5;
                return true;
            case Marker::AP:
                out_ += afternoon ? rest.substr(2, 1) : rest.substr(0, 1);
                pos_ += 3;
                return true;
            case Marker::SettingsAmPm:
                out_ += afternoon ? formatSettings().timePMString : formatSettings().timeAMString;
                pos_ += 4;
                return true;
            case Marker::None:
                break;
        }
        return false;
    }

    void Field(char letter, std::size_t count) {
        pos_ += count;
        const CivilDate& date = value_.date;
        const ClockTime& time = value_.time;
        // Separators and literals leave lastLetter_ alone, so the mm in "hh:mm" still follows an
        // h. Three or more letters always mean the month's name. The letter stored below is the
        // pattern's own, so in "h:mm mm" the second mm is the month again.
        const bool minuteAfterHour = letter == 'm' && lastLetter_ == 'h' && count <= 2;
        switch (minuteAfterHour ? 'n' : letter) {
            case 'd':
                // One or two letters give the number, three the first three characters of the
                // name, more the whole name.
                out_ += count <= 2 ? Padded(date.day, count)
                                   : calendar::WeekdayName(Weekday()).substr(
                                         0, count == 3 ? 3 : std::string::npos);
                break;
            case 'm':
                out_ += count <= 2 ? Padded(date.month, count)
                                   : calendar::MonthName(date.month)
                                         .substr(0, count == 3 ? 3 : std::string::npos);
                break;
            case 'y':
                // For 2007, y and yy write "07"; three or more letters write "2007".
                out_ += count <= 2 ? Padded(date.year % 100, 2) : Padded(date.year, 4);
                break;
            case 'h': {
                // On the 12-hour clock both 0 and 12 show as 12, and 13 shows as 1.
                const int hour =
                    twelveHour_ ? (time.hour % 12 == 0 ? 12 : time.hour % 12) : time.hour;
                out_ += Padded(hour, count >= 2 ? 2 : 1);
                break;
            }
            case 'n':
                out_ += Padded(time.minute, count >= 2 ? 2 : 1);
                break;
            case 's':
                out_ += Padded(time.second, count >= 2 ? 2 : 1);
                break;
            default:  // 'z'
                // Milliseconds are written as a whole number, not as a decimal fraction: 7 gives
                // "7" for z and "007" for zzz.
                out_ += Padded(time.millisecond, count >= 3 ? 3 : 1);
                break;
        }
        lastLetter_ = letter;
    }

    // 0 Sunday to 6 Saturday.
    int Weekday() const {
        const long double julianDay =
            calendar::GregorianCalendarDay(value_.date.year, value_.date.month, value_.date.day);
        // A midnight's Julian day ends in .5, so adding 1.5 gives a whole number whose remainder
        // by 7 is 0 on a Sunday. 30 December 1899 is 2415018.5, which gives 2415020 and remainder
        // 6, a Saturday.
        return calendar::WeekdayNumber(julianDay + 1.5L).value_or(0);
    }

    std::string_view pattern_;
    const DecodedDateTime& value_;
    bool twelveHour_;
    std::size_t pos_ = 0;
    char lastLetter_ = 0;
    std::string out_;
};

}  // namespace

// Gives a whole serial, to which a time from EncodeTime can be added from serial 0 on. Before that
// DecodeDateTime takes the fraction as a magnitude, so day -1 at 06:00 is -1.25 and the time has
// to be subtracted.
double EncodeDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    return static_cast<double>(
        static_cast<long double>(calendar::GregorianCalendarDay(year, month, day)) -
        calendar::kSerialDayZero);
}

double EncodeTime(std::int32_t hour, std::int32_t minute, std::int32_t second,
                  std::int32_t millisecond) {
    // Counted in 64 bits as whole milliseconds, with a single division at the end: 06:00 is
    // 21,600,000 ms, or 0.25. The fields are not checked, so hour 24 gives 1.0.
    const std::int64_t ms =
        ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<double>(static_cast<long double>(ms) / kMsPerDay);
}

DecodedDateTime DecodeDateTime(double serial) {
    // Must come before the conversion to an integer, which is undefined for values out of range.
    // NaN would pass both comparisons, hence the separate test.
    if (!std::isfinite(serial) || serial < kFirstSerial || serial >= kLastSerial) {
        throw EConvertError("'" + FloatToStr(serial) + "' is not a valid date and time");
    }
    // The date is the whole part (towards zero); the time is the fraction's magnitude, so that
    // -1.25 is 29 December 1899 at 06:00.
    std::int64_t day = static_cast<std::int64_t>(std::trunc(serial));
    const long double fraction = std::fabs(static_cast<long double>(serial) - day);
    std::int64_t ms = std::llround(fraction * kMsPerDay);
    // Rounding can fill the day: 0.9999999999 is about 86,399,999.99 ms and becomes 86,400,000,
    // which is the next day at 00:00. Without the carry the hour would be 24.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        day += serial < 0 ? -1 : 1;
    }
    DecodedDateTime result;
    // Serial 0 corresponds to kShiftedSerialDayZero, so adding that gives the shifted Julian day.
    // Taking value() unchecked relies on the range test above.
    const calendar::DateAndTime date =
        calendar::GregorianDateOfShiftedJulianDay(static_cast<double>(day + kShiftedSerialDayZero))
            .value();
    result.date = {date.year, date.month, date.day};
    // For 27,226,000 ms this gives 7 hours, 453 % 60 = 33 minutes and 27,226 % 60 = 46 seconds.
    result.time.hour = static_cast<std::int32_t>(ms / 3'600'000);
    result.time.minute = static_cast<std::int32_t>(ms / 60'000 % 60);
    result.time.second = static_cast<std::int32_t>(ms / 1000 % 60);
    result.time.millisecond = static_cast<std::int32_t>(ms % 1000);
    return result;
}

std::string FormatDateTime(std::string_view pattern, double serial) {
    const DecodedDateTime value = DecodeDateTime(serial);
    return Formatter(pattern, value).Run();
}

std::string DateToStr(double serial) {
    return FormatDateTime(formatSettings().shortDateFormat, serial);
}

}  // namespace kalvero::rtl
