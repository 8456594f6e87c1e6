#include "app/listing/listing_marks.h"

#include "periods/fortune_angle.h"
#include "periods/loosing_marks.h"

namespace kalvero::app {

namespace {

PeakMark ToPeakMark(periods::Peak peak) {
    switch (peak) {
        case periods::Peak::Major:
            return PeakMark::Major;
        case periods::Peak::Moderate:
            return PeakMark::Moderate;
        case periods::Peak::Minor:
            return PeakMark::Minor;
        case periods::Peak::None:
            break;
    }
    return PeakMark::None;
}

std::vector<PeriodMarks> PeakAndLoosingMarks(const std::vector<periods::PeriodRow>& rows,
                                             const periods::GeneralList& list, int fortuneSign) {
    const std::vector<bool> loosing = periods::LoosingMarks(rows);
    const int countingSign = PeakCountingSignOf(list, fortuneSign);
    std::vector<PeriodMarks> marks(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        marks[k].peak = PeakOfSign(rows[k].sign, countingSign, list.frame.rules.peakGrades);
        marks[k].loosing = loosing[k];
    }
    return marks;
}

void MarkActive(std::vector<PeriodMarks>& marks, std::size_t index) {
    if (index < marks.size()) {
        marks[index].active = true;
    }
}

}  // namespace

periods::Peak CorePeak(PeakMark mark) {
    switch (mark) {
        case PeakMark::Major:
            return periods::Peak::Major;
        case PeakMark::Moderate:
            return periods::Peak::Moderate;
        case PeakMark::Minor:
            return periods::Peak::Minor;
        case PeakMark::None:
            break;
    }
    return periods::Peak::None;
}

bool IsBold(const PeriodMarks& marks) {
    return periods::RowIsBold(CorePeak(marks.peak), marks.active);
}

PeakMark PeakOfSign(std::int32_t sign, int countingSign, periods::PeakGradeRule grades) {
    return ToPeakMark(periods::PeakOfAngle(periods::AngleFromFortune(sign, countingSign), grades));
}

int PeakCountingSignOf(const periods::GeneralList& list, int fortuneSign) {
    return periods::PeakCountingSign(list.frame.rules.peaksFrom, fortuneSign,
                                     list.frame.startSign % 12);
}

std::vector<PeriodMarks> GeneralListMarks(const periods::GeneralList& list, int fortuneSign,
                                          const std::optional<periods::ActivePeriods>& active) {
    std::vector<PeriodMarks> marks = PeakAndLoosingMarks(list.periods, list, fortuneSign);
    if (active) {
        MarkActive(marks, active->levels[0].rowIndex);
        MarkActive(marks, active->levels[1].rowIndex);
    }
    return marks;
}

std::vector<PeriodMarks> Level34ListMarks(const periods::GeneralList& list, std::size_t openedIndex,
                                          const periods::Level34List& level34, int fortuneSign,
                                          const std::optional<periods::ActivePeriods>& active) {
    std::vector<PeriodMarks> marks = PeakAndLoosingMarks(level34.periods, list, fortuneSign);
    const std::vector<bool> beyond =
        periods::BeginsAfterSubPeriod(level34.periods, periods::SubPeriodEnd(list, openedIndex));
    for (std::size_t k = 0; k < marks.size(); ++k) {
        marks[k].beyondSubPeriod = beyond[k];
    }
    if (active && active->levels[1].rowIndex == openedIndex) {
        MarkActive(marks, active->levels[2].rowIndex);
        MarkActive(marks, active->levels[3].rowIndex);
    }
    return marks;
}

}  // namespace kalvero::app
