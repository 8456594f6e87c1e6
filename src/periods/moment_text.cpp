/*
 * Reads typed moments into a LocalMoment and writes local Julian days back as text. Reading splits
 * the text into date and clock time, checks their shape and then asks CheckListedDate about the
 * date; MomentJulianDay turns the result into a Julian day. Every writer goes through
 * CivilInstantOf, which rounds to the millisecond once before splitting, so the date and the time
 * of day agree even next to midnight.
 */
#include "periods/moment_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "calendar/date.h"
#include "periods/row_format.h"

namespace kalvero::periods {

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kHalfDay = kMillisecondsPerDay / 2;
constexpr long double kMinutesPerDay = 1440.0L;
constexpr std::size_t kLongestNumber = 6;

[[noreturn]] void Unreadable(std::string_view text) {
    throw EMomentText("'" + std::string(text) + "' is not a moment: write Y-M-D or Y-M-DTHH:MM");
}

// A run of 1 to kLongestNumber decimal digits, or nothing.
std::optional<std::int32_t> Digits(std::string_view text, std::size_t maxDigits = kLongestNumber) {
    if (text.empty() || text.size() > maxDigits ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    // The result of from_chars needs no test: the text is digits only and the callers allow six at
    // most, so 999999 is the largest value.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

BirthDate ParseDate(std::string_view date, std::string_view whole) {
    // A leading minus belongs to the year and is set aside before the dashes are searched:
    // "-99-2-24" is split as "99-2-24" and gets its sign back at the end.
    const bool negative = !date.empty() && date.front() == '-';
    const std::string_view rest = date.substr(negative ? 1 : 0);
    const std::size_t firstDash = rest.find('-');
    const std::size_t secondDash =
        firstDash == std::string_view::npos ? firstDash : rest.find('-', firstDash + 1);
    if (secondDash == std::string_view::npos) {
        Unreadable(whole);
    }
    const auto year = Digits(rest.substr(0, firstDash));
    const auto month = Digits(rest.substr(firstDash + 1, secondDash - firstDash - 1), 2);
    // A third dash or trailing text lands in this part, where Digits refuses it.
    const auto day = Digits(rest.substr(secondDash + 1), 2);
    if (!year || !month || !day) {
        Unreadable(whole);
    }
    return {negative ? -*year : *year, *month, *day};
}

// The hour and minute of "HH:MM"; nothing for any other text.
std::optional<std::pair<std::int32_t, std::int32_t>> ClockTime(std::string_view time) {
    const bool shaped = time.size() == 5 && time[2] == ':';
    const auto hour = shaped ? Digits(time.substr(0, 2), 2) : std::nullopt;
    const auto minute = shaped ? Digits(time.substr(3, 2), 2) : std::nullopt;
    if (!hour || !minute || *hour > 23 || *minute > 59) {
        return std::nullopt;
    }
    return std::pair{*hour, *minute};
}

// The civil date and the whole seconds into it of a local Julian day, after the rounding to
// the millisecond.
struct CivilInstant {
    BirthDate date;
    std::int64_t seconds = 0;  // into the day, cut
};

CivilInstant CivilInstantOf(double julianDay) {
    // A NaN compares false with both limits, so the range tests alone would let it through to the
    // integer arithmetic; isfinite stops it.
    if (!std::isfinite(julianDay) || julianDay < calendar::TDate::kFirstCalendarJulianDay ||
        julianDay > calendar::TDate::kLastCalendarJulianDay) {
        throw std::invalid_argument("Julian day " + std::to_string(julianDay) +
                                    " is outside the calendar");
    }
    // Milliseconds since the midnight that begins Julian day 0's civil date.
    const std::int64_t sinceMidnight = MillisecondCount(julianDay) + kHalfDay;
    // Julian days begin at noon, so the added half day moves the day change to midnight:
    // 2451545.75 becomes 2451546.25, which is day 2451546 at 06:00.
    const std::int64_t dayNumber = sinceMidnight / kMillisecondsPerDay;
    calendar::TDate date;
    date.JulianToDate(static_cast<double>(dayNumber));  // noon of that civil date
    return {{date.ReturnYear(), date.ReturnMonth(), date.ReturnIntDay()},
            sinceMidnight % kMillisecondsPerDay / kMillisecondsPerSecond};
}

// Longer numbers are kept whole, so a width of 4 leaves 12016 as it is. Callers pass no negative
// value, as the zeros would go before its sign; MomentIsoParts writes the minus of a year itself.
std::string Padded(std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

// "07:33", or with the seconds "07:33:46".
std::string ClockText(std::int64_t seconds, bool withSeconds) {
    // Each unit is cut, not rounded: 27226 seconds give 07:33:46, or 07:33 without the seconds.
    std::string text = Padded(seconds / 3600, 2) + ":" + Padded(seconds / 60 % 60, 2);
    return withSeconds ? text + ":" + Padded(seconds % 60, 2) : text;
}

std::string StyledDate(const CivilInstant& instant, calendar::DateStyle style) {
    return calendar::FormatDate(instant.date.year, instant.date.month, instant.date.day, style);
}

}  // namespace

LocalMoment ParseMomentText(std::string_view text) {
    const std::size_t separator = text.find_first_of("T ");
    LocalMoment moment;
    // Without a separator its position is npos, so the whole text is the date and the time stays
    // at midnight. A separator with nothing after it is refused by ClockTime.
    moment.date = ParseDate(text.substr(0, separator), text);
    if (separator != std::string_view::npos) {
        const auto time = ClockTime(text.substr(separator + 1));
        if (!time) {
            Unreadable(text);
        }
        moment.hour = time->first;
        moment.minute = time->second;
    }
    // Digits lets a month 13 or a day 99 pass, so the calendar check is still needed. It comes
    // last, so a malformed time is reported before an impossible date.
    CheckListedDate(moment.date);
    return moment;
}

double MomentJulianDay(const LocalMoment& moment) {
    CheckListedDate(moment.date);
    if (moment.hour < 0 || moment.hour > 23 || moment.minute < 0 || moment.minute > 59) {
        throw std::invalid_argument("a time of day is 00:00 to 23:59");
    }
    // 07:33 is 453 minutes, about 0.3145833 of a day; the fraction is narrowed to double only
    // after the division.
    const long double minutes = moment.hour * 60.0L + moment.minute;
    calendar::TDate date;
    return BirthJulianDay(date, moment.date, static_cast<double>(minutes / kMinutesPerDay));
}

MomentParts MomentIsoParts(double julianDay) {
    const CivilInstant instant = CivilInstantOf(julianDay);
    const std::int32_t year = instant.date.year;
    return {(year < 0 ? "-" : "") + Padded(std::abs(static_cast<std::int64_t>(year)), 4) + "-" +
                Padded(instant.date.month, 2) + "-" + Padded(instant.date.day, 2),
            ClockText(instant.seconds, true)};
}

std::string StyledDateText(double julianDay, calendar::DateStyle style) {
    return StyledDate(CivilInstantOf(julianDay), style);
}

std::string StyledMomentText(double julianDay, calendar::DateStyle style) {
    const CivilInstant instant = CivilInstantOf(julianDay);
    return StyledDate(instant, style) + " " + ClockText(instant.seconds, false);
}

std::string StyledMomentTextWithSeconds(double julianDay, calendar::DateStyle style) {
    const CivilInstant instant = CivilInstantOf(julianDay);
    return StyledDate(instant, style) + " " + ClockText(instant.seconds, true);
}

LocalMoment ParseStyledMomentText(std::string_view text, calendar::DateStyle style) {
    // Only a blank ends the date here, so "2016-2-24T07:33" stays in one piece, has no slash or
    // dot and goes to ParseMomentText.
    const std::string_view date = text.substr(0, text.find(' '));
    if (date.find_first_of("/.") == std::string_view::npos) {
        // Only an unreadable text falls through to the message with both forms; EListingOutOfRange
        // for a date the calendar lacks goes on to the caller.
        try {
            return ParseMomentText(text);
        } catch (const EMomentText&) {
            // named with both forms below
        }
    } else if (const auto styled = calendar::ParseStyledDate(date, style)) {
        LocalMoment moment;
        moment.date = *styled;
        // A text without a blank is all date and means midnight. A blank with nothing after it
        // counts as timed, and ClockTime then refuses the empty rest.
        const bool timed = date.size() < text.size();
        const auto time = timed ? ClockTime(text.substr(date.size() + 1))
                                : std::optional(std::pair<std::int32_t, std::int32_t>{0, 0});
        if (time) {
            moment.hour = time->first;
            moment.minute = time->second;
            CheckListedDate(moment.date);
            return moment;
        }
    }
    std::string order = calendar::ShortDateFormat(style);  // "m/d/yyyy"
    for (char& letter : order) {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    // Keeps the first Y and drops the other three, so "M/D/YYYY" reads "M/D/Y". This relies on the
    // style's format having a four-letter year.
    order.erase(order.find("YYYY") + 1, 3);
    throw EMomentText("'" + std::string(text) + "' is not a moment: write " + order +
                      " HH:MM or Y-M-D HH:MM");
}

std::string MomentText(double julianDay) {
    const MomentParts parts = MomentIsoParts(julianDay);
    // The first five characters of "HH:MM:SS" are the hour and minute, so 07:33:46 is cut to
    // 07:33.
    return parts.date + " " + parts.time.substr(0, 5);
}

}  // namespace kalvero::periods
