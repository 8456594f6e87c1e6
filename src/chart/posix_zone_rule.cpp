// POSIX TZ rules over Howard Hinnant's date library (date/ptz.h): the only file that includes
// that header. Reference: POSIX.1-2017, Base Definitions, 8.3 (TZ); RFC 8536, 3.3 (the TZif
// footer).
#include "chart/posix_zone_rule.h"

#include <date/tz.h>

// The POSIX header names hh_mm_ss unqualified under using-directives for both date and
// std::chrono, which C++20 makes ambiguous; a declaration in its own namespace is found first.
namespace Posix {
using date::hh_mm_ss;
}

#include <date/ptz.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "chart/posix_rule_shift.h"

namespace kalvero::chart {

namespace {

constexpr const char* kZoneDirectory = "/usr/share/zoneinfo/";
constexpr std::size_t kMaxZoneFileSize = 1 << 20;
constexpr std::size_t kMaxRuleLength = 128;

bool PrintableText(const std::string& text) {
    for (const char c : text) {
        if (c < ' ' || c > '~') {
            return false;
        }
    }
    return true;
}

std::int64_t Seconds(date::sys_seconds moment) {
    return moment.time_since_epoch().count();
}

}  // namespace

std::optional<std::string> ZoneFileRule(const std::string& zoneId) {
    std::ifstream file(kZoneDirectory + zoneId, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // Version 2 and later files end with "\n" TZ-text "\n".
    if (bytes.size() > kMaxZoneFileSize || bytes.size() < 6 || bytes.compare(0, 4, "TZif") != 0 ||
        bytes[4] < '2' || bytes.back() != '\n') {
        return std::nullopt;
    }
    const std::size_t start = bytes.rfind('\n', bytes.size() - 2);
    if (start == std::string::npos) {
        return std::nullopt;
    }
    std::string rule = bytes.substr(start + 1, bytes.size() - start - 2);
    if (rule.empty() || rule.size() > kMaxRuleLength || !PrintableText(rule)) {
        return std::nullopt;
    }
    return rule;
}

std::optional<ClockPeriod> PosixRulePeriod(const std::string& rule, std::int64_t universalSeconds) {
    // The header reads times of change from 0 to 99 hours only.
    const std::optional<ShiftedRule> readable = WithoutNegativeChangeTimes(rule);
    if (!readable) {
        return std::nullopt;
    }
    try {
        const Posix::time_zone zone(readable->text);
        const date::sys_info info =
            zone.get_info(date::sys_seconds{std::chrono::seconds{universalSeconds}});
        return ClockPeriod{Seconds(info.begin), Seconds(info.end),
                           static_cast<double>(info.offset.count() - readable->shiftSeconds),
                           info.abbrev};
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace kalvero::chart
