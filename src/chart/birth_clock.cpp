/*
 * Finds a birth's clock offset through ToUniversalTime, shifts a date serial onto such a clock as
 * a Julian day, and writes an offset as a label.
 */
#include "chart/birth_clock.h"

#include "calendar/julian_day.h"
#include "chart/chart_errors.h"
#include "chart/zone_offset_text.h"

namespace kalvero::chart {

namespace {

constexpr double kSecondsPerDay = 86400.0;

}  // namespace

std::optional<double> BirthClockOffset(const CivilDateTime& local, const std::string& zone,
                                       double longitude, Fold fold) {
    if (zone.empty()) {
        return std::nullopt;
    }
    try {
        // Each error listed below means that no offset can be given and falls through to the empty
        // result.
        return ToUniversalTime(local, zone, longitude, fold).zoneOffsetSeconds;
    } catch (const ESkippedLocalTime&) {
    } catch (const EAmbiguousLocalTime&) {
    } catch (const ECoordinateOutOfRange&) {
    } catch (const EInvalidLocalTime&) {
    } catch (const EUnknownZone&) {
    }
    return std::nullopt;
}

double JulianDayOnClock(double universalSerial, double offsetSeconds) {
    // Seconds become days before they are added, so an offset of 21600 moves the result on by
    // 0.25.
    const long double days = static_cast<long double>(universalSerial) +
                             static_cast<long double>(offsetSeconds) / kSecondsPerDay;
    return static_cast<double>(days + calendar::kSerialDayZero);
}

std::string ClockOffsetLabel(double offsetSeconds) {
    std::string text = OffsetText(offsetSeconds);  // "+HH:MM:SS"
    // "+05:30:00" loses its zero seconds and "-04:56:02" keeps its own; the length test spares a
    // text like "+05:00", whose minutes would otherwise go.
    if (text.size() > 6 && text.compare(text.size() - 3, 3, ":00") == 0) {
        text.resize(text.size() - 3);
    }
    const std::string sign = text.front() == '-' ? "\u2212" : "+";
    return "UTC" + sign + text.substr(1);
}

}  // namespace kalvero::chart
