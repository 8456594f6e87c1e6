// Zone texts and local clock times: any zone, date, time, longitude and choice of reading gives
// a finite universal time within a day of the local time, or one of the documented errors (a
// longitude off the globe only where local mean time needs it). A fixed offset that is read
// lies within 15 hours and its text form reads as the same offset.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "chart/chart_errors.h"
#include "chart/civil_time.h"
#include "chart/zone_offset_text.h"
#include "fuzz_check.h"

using namespace kalvero;

namespace {

void CheckFixedOffset(const std::string& zone) {
    std::optional<chart::FixedOffset> offset;
    try {
        offset = chart::ParseFixedOffset(zone);
    } catch (const chart::EUnknownZone& error) {
        FUZZ_CHECK(!std::string(error.what()).empty());
        return;
    }
    if (!offset) {
        return;
    }
    FUZZ_CHECK(std::abs(offset->seconds) <= chart::kMaxFixedOffsetSeconds);
    FUZZ_CHECK(!offset->text.empty());
    const std::optional<chart::FixedOffset> again = chart::ParseFixedOffset(offset->text);
    FUZZ_CHECK(again && again->seconds == offset->seconds && again->text == offset->text);
    const std::optional<chart::FixedOffset> written =
        chart::ParseFixedOffset(chart::OffsetText(offset->seconds));
    FUZZ_CHECK(written && written->seconds == offset->seconds);
}

chart::CivilDateTime LocalTime(FuzzedDataProvider& provider) {
    chart::CivilDateTime local;
    // Mostly dates the calendar has, sometimes any numbers at all.
    if (provider.ConsumeBool()) {
        local.year = provider.ConsumeIntegralInRange<std::int32_t>(-4712, 9999);
        local.month = provider.ConsumeIntegralInRange<std::int32_t>(1, 12);
        local.day = provider.ConsumeIntegralInRange<std::int32_t>(1, 31);
        local.hour = provider.ConsumeIntegralInRange<int>(0, 23);
        local.minute = provider.ConsumeIntegralInRange<int>(0, 59);
        local.second = provider.ConsumeIntegralInRange<int>(0, 59);
    } else {
        local.year = provider.ConsumeIntegral<std::int32_t>();
        local.month = provider.ConsumeIntegral<std::int32_t>();
        local.day = provider.ConsumeIntegral<std::int32_t>();
        local.hour = provider.ConsumeIntegral<int>();
        local.minute = provider.ConsumeIntegral<int>();
        local.second = provider.ConsumeIntegral<int>();
    }
    return local;
}

void CheckUniversalTime(const chart::CivilDateTime& local, const std::string& zone,
                        double longitude, chart::Fold fold) {
    chart::UniversalTime universal;
    try {
        universal = chart::ToUniversalTime(local, zone, longitude, fold);
    } catch (const chart::EInvalidLocalTime&) {
        return;
    } catch (const chart::EUnknownZone&) {
        return;
    } catch (const chart::ESkippedLocalTime&) {
        return;
    } catch (const chart::EAmbiguousLocalTime&) {
        FUZZ_CHECK(fold == chart::Fold::Refuse);
        return;
    } catch (const chart::ECoordinateOutOfRange&) {
        FUZZ_CHECK(!(std::fabs(longitude) <= 180.0));
        return;
    }
    FUZZ_CHECK(std::isfinite(universal.julianDay));
    FUZZ_CHECK(std::isfinite(universal.zoneOffsetSeconds));
    FUZZ_CHECK(std::fabs(universal.zoneOffsetSeconds) <= 86400.0);
    FUZZ_CHECK(!universal.zoneAbbreviation.empty());
    FUZZ_CHECK(universal.universal.hour >= 0 && universal.universal.hour <= 23);
    FUZZ_CHECK(universal.universal.minute >= 0 && universal.universal.minute <= 59);
    FUZZ_CHECK(universal.universal.second >= 0 && universal.universal.second <= 59);
    FUZZ_CHECK(universal.universal.month >= 1 && universal.universal.month <= 12);
    FUZZ_CHECK(universal.universal.day >= 1 && universal.universal.day <= 31);
    // Read on the universal clock, the universal time is its own Julian day (to the second it
    // is rounded to), unless it lies beyond the calendar's years.
    try {
        const chart::UniversalTime again =
            chart::ToUniversalTime(universal.universal, "UT", 0.0, chart::Fold::Refuse);
        FUZZ_CHECK(std::fabs(again.julianDay - universal.julianDay) <= 0.6 / 86400.0);
    } catch (const chart::EInvalidLocalTime&) {
        FUZZ_CHECK(universal.universal.year < -4712 || universal.universal.year > 9999);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const chart::Fold fold =
        provider.PickValueInArray({chart::Fold::Refuse, chart::Fold::Earlier, chart::Fold::Later});
    // Mostly a longitude on the globe, sometimes any double at all.
    const double longitude = provider.ConsumeBool()
                                 ? provider.ConsumeFloatingPointInRange<double>(-180.0, 180.0)
                                 : provider.ConsumeFloatingPoint<double>();
    const chart::CivilDateTime local = LocalTime(provider);
    const std::string zone = provider.ConsumeRemainingBytesAsString();
    CheckFixedOffset(zone);
    CheckUniversalTime(local, zone, longitude, fold);
    return 0;
}
