#pragma once

#include <QString>

#include "app/timeline/timeline_model.h"

namespace kalvero::app::testing {

// A timeline of `generals` general periods of 3600 days from day 0, each with twelve
// sub-periods of 300 days, signs running from Aries. General period g stands at list position
// 3 + 12 g, its sub-period s at 3 + 12 g + s. Every fourth general period is a major peak,
// the 13th a loosing; the years are every 365.25 days from year 2000.
inline TimelineModel MakeEvenTimeline(int generals) {
    TimelineModel model;
    constexpr double kGeneralDays = 3600.0;
    constexpr double kSubDays = 300.0;
    for (int g = 0; g < generals; ++g) {
        TimelineGeneral general;
        general.period.begins = g * kGeneralDays;
        general.period.ends = (g + 1) * kGeneralDays;
        general.period.signIndex = g % 12;
        general.period.signName = QStringLiteral("G%1").arg(g);
        general.period.beginsText = QStringLiteral("day %1").arg(g * kGeneralDays);
        general.period.endsText = QStringLiteral("day %1").arg((g + 1) * kGeneralDays);
        general.period.listPosition = 3 + 12 * g;
        general.period.marks.peak = g % 4 == 3 ? PeakMark::Major : PeakMark::None;
        general.period.marks.loosing = g == 12;
        for (int s = 0; s < 12; ++s) {
            TimelinePeriod sub;
            sub.begins = general.period.begins + s * kSubDays;
            sub.ends = sub.begins + kSubDays;
            sub.signIndex = (g + s) % 12;
            sub.signName = QStringLiteral("S%1.%2").arg(g).arg(s);
            sub.beginsText = QStringLiteral("day %1").arg(sub.begins);
            sub.endsText = QStringLiteral("day %1").arg(sub.ends);
            sub.listPosition = 3 + 12 * g + s;
            sub.marks.peak = s == 9 ? PeakMark::Moderate : PeakMark::None;
            general.subs.push_back(sub);
        }
        model.generals.push_back(general);
    }
    for (int year = 0; year * 365.25 <= generals * kGeneralDays; ++year) {
        model.years.push_back({year * 365.25, 2000 + year});
    }
    model.birthText = QStringLiteral("day 0");
    return model;
}

}  // namespace kalvero::app::testing
