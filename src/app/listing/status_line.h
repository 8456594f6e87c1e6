#pragma once

#include <QString>

#include "calendar/date_style.h"
#include "periods/active_periods.h"

namespace kalvero::app {

// The line that names the periods in force at a moment, e.g.
// "Now: Gemini (L1, 2010-07-08 to 2030-03-25) · Libra (L2, 2016-01-11 to 2016-09-07) ·
//  Sc (L3) · Ta (L4) · next change in 41 days".
// `heading` is "Now" or "At 1/1/2030 12:00"; sign names long or short as the lists show them,
// dates in the date style.
QString PeriodsInForceText(const QString& heading, const periods::ActivePeriods& active,
                           double moment, double listingEnd, bool longSignNames,
                           calendar::DateStyle style);

// "in 41 days", "in 1 day", "in 5 hours", "in 12 minutes", "in less than a minute".
QString TimeUntil(double days);

}  // namespace kalvero::app
