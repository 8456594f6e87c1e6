// Local clock time to universal time over Howard Hinnant's tz library: the only file that
// includes its header besides the POSIX rule reader. The zone history is the system's tzdata.
#include "chart/civil_time.h"

#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "calendar/date.h"
#include "chart/chart_errors.h"
#include "chart/local_time_readings.h"
#include "chart/place.h"
#include "chart/posix_zone_rule.h"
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

// The day number (from 1970-01-01) that a count of seconds falls on.
std::int64_t DayOf(std::int64_t seconds) {
    return (seconds >= 0 ? seconds : seconds - (kSecondsPerDay - 1)) / kSecondsPerDay;
}

CivilDateTime CivilFromSeconds(std::int64_t seconds) {
    const std::int64_t days = DayOf(seconds);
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

// The clock of a zone as kept at one birth place: the zone's listed periods, its rule for the
// years after the listing, and local mean time read from the place's own longitude.
class PlaceClock {
  public:
    PlaceClock(const date::time_zone& zone, double longitude)
        : zone_(zone), longitude_(longitude) {}

    ClockPeriod PeriodAt(std::int64_t universalSeconds) const {
        const date::sys_info info =
            zone_.get_info(date::sys_seconds{std::chrono::seconds{universalSeconds}});
        if (info.end < kEndOfListing) {
            return Listed(info);
        }
        return AfterListing(info, universalSeconds);
    }

  private:
    // The last listed period ends only with the calendar; the zone file's own rule takes over
    // from its first change after the last listed one.
    static constexpr date::sys_days kEndOfListing{date::year::max() / date::December / date::last};

    ClockPeriod Listed(const date::sys_info& info) const {
        ClockPeriod period{Seconds(info.begin), Seconds(info.end),
                           static_cast<double>(info.offset.count()), info.abbrev};
        if (info.abbrev == "LMT") {
            CheckCoordinates(0.0, longitude_);
            period.offsetSeconds = PlaceMeanTimeOffset(period.offsetSeconds);
        }
        return period;
    }

    ClockPeriod AfterListing(const date::sys_info& info, std::int64_t universalSeconds) const {
        ClockPeriod last = Listed(info);
        const std::optional<std::string> rule = ZoneFileRule(zone_.name());
        const std::optional<ClockPeriod> ruled =
            rule ? PosixRulePeriod(*rule, universalSeconds) : std::nullopt;
        if (!ruled) {
            return last;
        }
        if (ruled->begin <= last.begin) {
            last.end = ruled->end;
            return last;
        }
        return *ruled;
    }

    // The mean time of the place's longitude (4 minutes of time per degree east), on the side
    // of the date line the zone's own mean time keeps: longitude / 15 h + k x 24 h with the
    // whole k that brings it nearest the zone's mean-time offset, as long as the clock stays
    // within a day of universal time (a place far from the zone keeps its own longitude's).
    // (Meeus, Astronomical Algorithms, 2nd ed., ch. 12: 15 degrees make one hour.)
    double PlaceMeanTimeOffset(double zoneMeanTimeOffset) const {
        const double place = MeanTimeOffsetSeconds(longitude_);
        const double days = std::round((zoneMeanTimeOffset - place) / kSecondsPerDay);
        const double onTheZonesSide = place + days * kSecondsPerDay;
        return std::fabs(onTheZonesSide) < kSecondsPerDay ? onTheZonesSide : place;
    }

    static std::int64_t Seconds(date::sys_seconds moment) {
        return moment.time_since_epoch().count();
    }

    const date::time_zone& zone_;
    double longitude_;
};

// The local clock reading at a period's edge, rounded to the second.
std::int64_t ClockAt(std::int64_t universalSeconds, const ClockPeriod& period) {
    return std::llround(static_cast<long double>(universalSeconds) +
                        static_cast<long double>(period.offsetSeconds));
}

// Two clock readings, "HH:MM" each, with their dates where they fall on different days.
std::pair<std::string, std::string> ReadingTexts(std::int64_t a, std::int64_t b,
                                                 const std::string& suffix) {
    if (DayOf(a) == DayOf(b)) {
        return {ClockText(a) + suffix, ClockText(b) + suffix};
    }
    return {ClockText(a) + suffix + " on " + DateText(CivilFromSeconds(a)),
            ClockText(b) + suffix + " on " + DateText(CivilFromSeconds(b))};
}

// The local time read on either side of a change: the clock readings at the change and the
// universal times of both readings.
struct ChangeTexts {
    std::string from;
    std::string to;
    std::string firstReading;
    std::string secondReading;
};

ChangeTexts DescribeChange(std::int64_t localSeconds, const LocalTimeReadings& readings) {
    const auto [from, to] = ReadingTexts(ClockAt(readings.first.end, readings.first),
                                         ClockAt(readings.second.begin, readings.second), "");
    const auto universal = [localSeconds](const ClockPeriod& period) {
        return std::llround(static_cast<long double>(localSeconds) -
                            static_cast<long double>(period.offsetSeconds));
    };
    const auto [first, second] =
        ReadingTexts(universal(readings.first), universal(readings.second), " UT");
    return {from, to, first, second};
}

[[noreturn]] void ThrowSkipped(const CivilDateTime& local, const std::string& zone,
                               std::int64_t localSeconds, const LocalTimeReadings& readings) {
    const ChangeTexts texts = DescribeChange(localSeconds, readings);
    const std::string& before = readings.first.abbreviation;
    const std::string& after = readings.second.abbreviation;
    throw ESkippedLocalTime("The local time " + ClockText(local) + " on " + DateText(local) +
                            " does not exist in " + zone + ": the clocks went forward from " +
                            texts.from + " to " + texts.to + " (" + before + " to " + after +
                            "). Read as " + before + " it is " + texts.firstReading + ", read as " +
                            after + " " + texts.secondReading + ".");
}

[[noreturn]] void ThrowAmbiguous(const CivilDateTime& local, const std::string& zone,
                                 std::int64_t localSeconds, const LocalTimeReadings& readings) {
    const ChangeTexts texts = DescribeChange(localSeconds, readings);
    const std::string& before = readings.first.abbreviation;
    const std::string& after = readings.second.abbreviation;
    throw EAmbiguousLocalTime(
        "The local time " + ClockText(local) + " on " + DateText(local) + " occurs twice in " +
        zone + ": the clocks went back from " + texts.from + " to " + texts.to + " (" + before +
        " to " + after + "). The earlier reading (" + before + ") is " + texts.firstReading +
        ", the later (" + after + ") " + texts.secondReading + "; choose earlier or later.");
}

UniversalTime ZoneUniversalTime(const CivilDateTime& local, const std::string& zone,
                                double longitude, Fold fold) {
    const PlaceClock clock(LocateZone(zone), longitude);
    const std::int64_t localSeconds = LocalSeconds(local);
    const LocalTimeReadings readings = ReadLocalTime(
        localSeconds, [&clock](std::int64_t universal) { return clock.PeriodAt(universal); });
    if (readings.kind == LocalTimeReadings::Kind::Skipped) {
        ThrowSkipped(local, zone, localSeconds, readings);
    }
    if (readings.kind == LocalTimeReadings::Kind::Doubled && fold == Fold::Refuse) {
        ThrowAmbiguous(local, zone, localSeconds, readings);
    }
    const ClockPeriod& chosen = fold == Fold::Later ? readings.second : readings.first;
    return Universal(localSeconds, chosen.offsetSeconds, chosen.abbreviation);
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
