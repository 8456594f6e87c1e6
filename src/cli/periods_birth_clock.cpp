/*
 * Works out the clock offset of a birth from its zone, local date and time, for the reports to
 * show.
 */
#include "cli/periods_birth_clock.h"

#include <cmath>

#include "chart/birth_clock.h"
#include "chart/civil_time_of_day.h"
#include "rtl/time_text.h"

namespace kalvero::cli {

void SetBirthClock(reports::ReportBirth& birth, const periods::BirthDate& date,
                   const std::string& timeText, chart::Fold fold) {
    // Cleared first, so that a birth without a zone keeps no earlier offset.
    birth.utcOffsetSeconds.reset();
    if (birth.zone.empty()) {
        return;
    }
    const chart::CivilDateTime local =
        chart::CivilDateTimeAt(date.year, date.month, date.day, rtl::StrToTime(timeText));
    // Not-a-number stands for a longitude that is not known.
    birth.utcOffsetSeconds =
        chart::BirthClockOffset(local, birth.zone, birth.longitude.value_or(std::nan("")), fold);
}

}  // namespace kalvero::cli
