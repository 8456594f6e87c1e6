// Local clock time to universal time over Howard Hinnant's tz library: the only file that
// includes its header. The zone history is the system's tzdata.
#include "chart/civil_time.h"

#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "calendar/date.h"
#include "chart/chart_errors.h"
#include "chart/place.h"
#include "chart/zone_offset_text.h"
#include "periods/birth_moment.h"
#include "periods/listing_error.h"

namespace kalvero::chart {

namespace {

constexpr long double kUnixEpochJulianDay = 2440587.5L;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::size_t kMaxZoneIdLength = 64;

// The offset that local mean time has at a longitude: 4 minutes of time per degree east.
// (Meeus, Astronomical Algorithms, 2nd ed., ch. 12: 15 degrees make one hour.)
double MeanTimeOffsetSeconds(double longitude) {
    return longitude * 240.0;
}

std::string TwoDigits(long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02ld", value);
    return buffer;
}

std::string DateText(const CivilDateTime& local) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", static_cast<int>(local.year),
                  static_cast<int>(local.month), static_cast<int>(local.day));
    return buffer;
}

std::string ClockText(const CivilDateTime& local) {
    std::string text = TwoDigits(local.hour) + ":" + TwoDigits(local.minute);
    return local.second != 0 ? text + ":" + TwoDigits(local.second) : text;
}

// The clock reading "HH:MM" (":SS" when not whole minutes) of a count of seconds.
std::string ClockText(std::int64_t seconds) {
    const std::int64_t ofDay = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    std::string text = TwoDigits(static_cast<long>(ofDay / 3600)) + ":" +
                       TwoDigits(static_cast<long>(ofDay / 60 % 60));
    return ofDay % 60 != 0 ? text + ":" + TwoDigits(static_cast<long>(ofDay % 60)) : text;
}

// Seconds from 1970-01-01 00:00 to the local date and time, counted on the local clock.
std::int64_t LocalSeconds(const CivilDateTime& local) {
    calendar::TDate date;
    const double midnight =
        periods::BirthJulianDay(date, {local.year, local.month, local.day}, 0.0);
    const auto days = static_cast<std::int64_t>(std::llround(midnight - kUnixEpochJulianDay));
    return days * kSecondsPerDay + local.hour * 3600 + local.minute * 60 + local.second;
}

CivilDateTime CivilFromSeconds(std::int64_t seconds) {
    const std::int64_t days =
        (seconds >= 0 ? seconds : seconds - (kSecondsPerDay - 1)) / kSecondsPerDay;
    const std::int64_t ofDay = seconds - days * kSecondsPerDay;
    calendar::TDate date;
    date.JulianToDate(static_cast<double>(kUnixEpochJulianDay + static_cast<long double>(days)));
    return {date.ReturnYear(),
            date.ReturnMonth(),
            date.ReturnIntDay(),
            static_cast<int>(ofDay / 3600),
            static_cast<int>(ofDay / 60 % 60),
            static_cast<int>(ofDay % 60)};
}

UniversalTime Universal(std::int64_t localSeconds, double offsetSeconds, std::string abbreviation) {
    const long double universalSeconds =
        static_cast<long double>(localSeconds) - static_cast<long double>(offsetSeconds);
    UniversalTime result;
    result.julianDay = static_cast<double>(kUnixEpochJulianDay + universalSeconds / 86400.0L);
    result.universal = CivilFromSeconds(std::llround(universalSeconds));
    result.zoneOffsetSeconds = offsetSeconds;
    result.zoneAbbreviation = std::move(abbreviation);
    return result;
}

std::string UniversalClockText(std::int64_t localSeconds, const date::sys_info& info) {
    return ClockText(localSeconds - info.offset.count()) + " UT";
}

// Letters, digits and "/_+-" only, no "..": the id is looked up, never used as a path.
bool LooksLikeZoneId(const std::string& id) {
    if (id.empty() || id.size() > kMaxZoneIdLength || id.find("..") != std::string::npos ||
        id.front() == '/') {
        return false;
    }
    for (const char c : id) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '/' && c != '_' && c != '+' && c != '-') {
            return false;
        }
    }
    return true;
}

// Ids the time-zone database has that name this computer's own clock setting, or none, rather
// than the zone of a place: a birth saved with one would give another chart elsewhere.
bool IsMachineZone(const std::string& id) {
    const std::string name = id.substr(id.rfind('/') + 1);
    return name == "localtime" || name == "posixrules" || name == "Factory";
}

const date::time_zone& LocateZone(const std::string& id) {
    if (IsMachineZone(id)) {
        throw EUnknownZone("The zone '" + id +
                           "' is a setting of this computer, not the zone of a place; give the "
                           "zone of the birth place (such as Europe/Paris) or its offset (+01:00)");
    }
    if (LooksLikeZoneId(id)) {
        try {
            return *date::locate_zone(id);
        } catch (const std::runtime_error&) {
            // Reported below as an unknown zone.
        }
    }
    throw EUnknownZone("Unknown time zone '" + id + "'");
}

[[noreturn]] void ThrowSkipped(const CivilDateTime& local, const std::string& zone,
                               std::int64_t localSeconds, const date::local_info& info) {
    const std::int64_t from = (info.first.end.time_since_epoch() + info.first.offset).count();
    const std::int64_t to = (info.second.begin.time_since_epoch() + info.second.offset).count();
    throw ESkippedLocalTime(
        "The local time " + ClockText(local) + " on " + DateText(local) + " does not exist in " +
        zone + ": the clocks went forward from " + ClockText(from) + " to " + ClockText(to) + " (" +
        info.first.abbrev + " to " + info.second.abbrev + "). Read as " + info.first.abbrev +
        " it is " + UniversalClockText(localSeconds, info.first) + ", read as " +
        info.second.abbrev + " " + UniversalClockText(localSeconds, info.second) + ".");
}

[[noreturn]] void ThrowAmbiguous(const CivilDateTime& local, const std::string& zone,
                                 std::int64_t localSeconds, const date::local_info& info) {
    const std::int64_t from = (info.first.end.time_since_epoch() + info.first.offset).count();
    const std::int64_t to = (info.second.begin.time_since_epoch() + info.second.offset).count();
    throw EAmbiguousLocalTime(
        "The local time " + ClockText(local) + " on " + DateText(local) + " occurs twice in " +
        zone + ": the clocks went back from " + ClockText(from) + " to " + ClockText(to) + " (" +
        info.first.abbrev + " to " + info.second.abbrev + "). The earlier reading (" +
        info.first.abbrev + ") is " + UniversalClockText(localSeconds, info.first) +
        ", the later (" + info.second.abbrev + ") " +
        UniversalClockText(localSeconds, info.second) + "; choose earlier or later.");
}

UniversalTime ZoneUniversalTime(const CivilDateTime& local, const std::string& zone,
                                double longitude, Fold fold) {
    const date::time_zone& timeZone = LocateZone(zone);
    const std::int64_t localSeconds = LocalSeconds(local);
    const date::local_info info =
        timeZone.get_info(date::local_seconds{std::chrono::seconds{localSeconds}});
    date::sys_info chosen = info.first;
    if (info.result == date::local_info::nonexistent) {
        ThrowSkipped(local, zone, localSeconds, info);
    }
    if (info.result == date::local_info::ambiguous) {
        if (fold == Fold::Refuse) {
            ThrowAmbiguous(local, zone, localSeconds, info);
        }
        chosen = fold == Fold::Earlier ? info.first : info.second;
    }
    if (chosen.abbrev == "LMT") {
        CheckCoordinates(0.0, longitude);
        return Universal(localSeconds, MeanTimeOffsetSeconds(longitude), "LMT");
    }
    return Universal(localSeconds, static_cast<double>(chosen.offset.count()), chosen.abbrev);
}

}  // namespace

void CheckCivilDateTime(const CivilDateTime& local) {
    try {
        periods::CheckBirthDate({local.year, local.month, local.day});
    } catch (const periods::EListingOutOfRange& error) {
        throw EInvalidLocalTime(error.what());
    }
    if (local.hour < 0 || local.hour > 23 || local.minute < 0 || local.minute > 59 ||
        local.second < 0 || local.second > 59) {
        throw EInvalidLocalTime("The time of day must lie between 00:00:00 and 23:59:59");
    }
}

UniversalTime ToUniversalTime(const CivilDateTime& local, const std::string& zone, double longitude,
                              Fold fold) {
    CheckCivilDateTime(local);
    if (const std::optional<FixedOffset> fixed = ParseFixedOffset(zone)) {
        return Universal(LocalSeconds(local), fixed->seconds, fixed->text);
    }
    return ZoneUniversalTime(local, zone, longitude, fold);
}

}  // namespace kalvero::chart
