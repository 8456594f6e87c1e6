#pragma once

#include <string>

#include "chart/civil_time.h"
#include "periods/birth_moment.h"
#include "reports/period_report.h"

namespace kalvero::cli {

// The clock offset of a birth whose zone is known (a saved birth listed by hand): the offset of
// its zone at its date and time, the doubled hour read by `fold`. Leaves the offset unknown
// when there is no zone, or when the zone cannot read that local time (skipped, doubled with no
// side chosen, local mean time without a longitude, a date outside the calendar, a zone the
// zone database no longer knows): the listing itself needs no clock.
void SetBirthClock(reports::ReportBirth& birth, const periods::BirthDate& date,
                   const std::string& timeText, chart::Fold fold);

}  // namespace kalvero::cli
