/*
 * Decides whether the fields as they stand now still match the input a listing was made from, and
 * words the notice that names what was listed. Times and counts are compared by the value they
 * read as, with their text as the fallback, so another spelling of the same value is no change;
 * the other fields are compared directly.
 */
#include "periods/listed_for.h"

#include <cmath>
#include <cstdio>

#include "calendar/date_style.h"
#include "rtl/text_conversion.h"
#include "rtl/time_text.h"

namespace kalvero::periods {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// The time of day to the nearest second; nothing for a text that is no time.
std::optional<long> SecondOfDay(const std::string& text) {
    const std::optional<double> fraction = rtl::TryStrToTime(text);
    if (!fraction) {
        return std::nullopt;
    }
    // Rounding absorbs the inexact day fraction, so that spellings of one time meet on the same
    // whole second: 10:54 is about 0.4541667 of a day and gives 39240.
    return std::lround(*fraction * kSecondsPerDay);
}

// The count as the listing reads it, blanks around it allowed.
std::optional<std::int32_t> WholeNumber(const std::string& text) {
    return rtl::TryStrToInt(rtl::Trim(text));
}

bool SameTime(const std::string& listed, const std::string& now) {
    const std::optional<long> listedSecond = SecondOfDay(listed);
    // The text counts only when the listed time cannot be read. If just the new one is unreadable,
    // a value is compared with an empty optional, which is unequal.
    return listedSecond ? listedSecond == SecondOfDay(now) : listed == now;
}

bool SameNumber(const std::string& listed, const std::string& now) {
    const std::optional<std::int32_t> listedCount = WholeNumber(listed);
    // Works as SameTime does, but the fallback also ignores blanks around the text.
    return listedCount ? listedCount == WholeNumber(now) : rtl::Trim(listed) == rtl::Trim(now);
}

// "10:54", "22:31", "07:05": hours and minutes of a time of day, the seconds dropped.
std::string ClockText(const std::string& timeText) {
    const std::optional<long> second = SecondOfDay(timeText);
    if (!second) {
        return timeText;
    }
    // The remainder wraps a time that rounded up to 86400 seconds back to 00:00. Second 39240
    // gives minute 654, written 10:54.
    const long minute = *second / 60 % (24 * 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minute / 60, minute % 60);
    return text;
}

}  // namespace

bool ListingFieldsDiffer(const GeneralListingInput& listed,
                         const std::optional<GeneralListingInput>& now) {
    if (!now) {
        return true;
    }
    return listed.name != now->name || listed.startSignName != now->startSignName ||
           listed.birth.year != now->birth.year || listed.birth.month != now->birth.month ||
           listed.birth.day != now->birth.day || !SameTime(listed.timeText, now->timeText) ||
           !SameNumber(listed.numberText, now->numberText) ||
           listed.looseBondMajor != now->looseBondMajor ||
           listed.style.longSignNames != now->style.longSignNames ||
           listed.style.dateStyle != now->style.dateStyle;
}

std::string ListedForText(const GeneralListingInput& listed) {
    return "Listed for " +
           calendar::FormatDate(listed.birth.year, listed.birth.month, listed.birth.day,
                                listed.style.dateStyle) +
           " " + ClockText(listed.timeText) + " from " + listed.startSignName +
           "; the fields have changed \u2014 Clear Lists to list again";
}

}  // namespace kalvero::periods
