#include "cli/periods_birth_clock.h"

#include <cmath>

#include "chart/chart_errors.h"
#include "chart/civil_time_of_day.h"
#include "rtl/time_text.h"

namespace kalvero::cli {

void SetBirthClock(reports::ReportBirth& birth, const periods::BirthDate& date,
                   const std::string& timeText, chart::Fold fold) {
    birth.utcOffsetSeconds.reset();
    if (birth.zone.empty()) {
        return;
    }
    const chart::CivilDateTime local =
        chart::CivilDateTimeAt(date.year, date.month, date.day, rtl::StrToTime(timeText));
    try {
        birth.utcOffsetSeconds =
            chart::ToUniversalTime(local, birth.zone, birth.longitude.value_or(std::nan("")), fold)
                .zoneOffsetSeconds;
    } catch (const chart::ESkippedLocalTime&) {
    } catch (const chart::EAmbiguousLocalTime&) {
    } catch (const chart::ECoordinateOutOfRange&) {
    } catch (const chart::EInvalidLocalTime&) {  // the listing reports the date itself
    } catch (const chart::EUnknownZone&) {
    }
}

}  // namespace kalvero::cli
