/*
 * Builds the marks for the periods of a general list or of a level 3-4 list. Both builders take
 * angle, peak and loosing from one helper and then add the periods in force; the level 3-4 one
 * also marks the rows beyond the sub-period's end. The marks run parallel to the periods, so one
 * index serves both.
 */
#include "periods/listing_marks.h"

#include "periods/loosing_marks.h"
#include "zodiac/sign_index.h"

namespace kalvero::periods {

namespace {

std::vector<PeriodMarks> PeakAndLoosingMarks(const std::vector<PeriodRow>& rows,
                                             const PeriodRules& rules, int countingSign) {
    const std::vector<bool> loosing = LoosingMarks(rows);
    std::vector<PeriodMarks> marks(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        marks[k].angle = AngleFromFortune(rows[k].sign, countingSign);
        marks[k].peak = PeakOfAngle(marks[k].angle, rules.peakGrades);
        marks[k].loosing = loosing[k];
    }
    return marks;
}

// An index past the end is ignored, so a period in force without an entry here changes nothing.
void MarkActive(std::vector<PeriodMarks>& marks, std::size_t index) {
    if (index < marks.size()) {
        marks[index].active = true;
    }
}

}  // namespace

int PeakCountingSign(const ListingFrame& frame, int fortuneSign) {
    // Calls the overload that takes the peaksFrom rule, not itself. The remainder reduces a start
    // sign of 12 or more to a sign index.
    return PeakCountingSign(frame.rules.peaksFrom, fortuneSign,
                            frame.startSign % zodiac::kSignCount);
}

std::vector<PeriodMarks> MarksOfGeneralList(const GeneralList& list, int countingSign,
                                            const std::optional<ActivePeriods>& active) {
    std::vector<PeriodMarks> marks =
        PeakAndLoosingMarks(list.periods, list.frame.rules, countingSign);
    if (active) {
        // The array counts from 0, so levels[0] is level 1 and levels[1] is level 2.
        MarkActive(marks, active->levels[0].rowIndex);
        MarkActive(marks, active->levels[1].rowIndex);
    }
    return marks;
}

std::vector<PeriodMarks> MarksOfLevel34List(const GeneralList& list, std::size_t openedIndex,
                                            const Level34List& opened, int countingSign,
                                            const std::optional<ActivePeriods>& active) {
    std::vector<PeriodMarks> marks =
        PeakAndLoosingMarks(opened.periods, list.frame.rules, countingSign);
    const std::vector<bool> beyond =
        BeginsAfterSubPeriod(opened.periods, SubPeriodEnd(list, openedIndex));
    for (std::size_t k = 0; k < marks.size(); ++k) {
        marks[k].beyondSubPeriod = beyond[k];
    }
    // The level 3 and 4 indexes count within the sub-period in force. With another sub-period
    // opened they would mark unrelated rows, hence the test on the opened index.
    if (active && active->levels[1].rowIndex == openedIndex) {
        MarkActive(marks, active->levels[2].rowIndex);
        MarkActive(marks, active->levels[3].rowIndex);
    }
    return marks;
}

// Only angle and peak are copied; the general row's own loosing and active marks must not carry
// over.
PeriodMarks FirstSubPeriodMarks(const PeriodMarks& generalRow) {
    PeriodMarks first;
    first.angle = generalRow.angle;
    first.peak = generalRow.peak;
    return first;
}

}  // namespace kalvero::periods
