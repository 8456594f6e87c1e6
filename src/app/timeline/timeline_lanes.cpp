/*
 * Releases each lot by copying the listing's frame, changing only the start sign, and putting it
 * through the listing, marking and timeline steps. Only the general periods of the result are kept
 * as the lane.
 */
#include "app/timeline/timeline_lanes.h"

#include "app/listing/listing_marks.h"
#include "app/timeline/timeline_from_listing.h"
#include "periods/active_periods.h"

namespace kalvero::app {

namespace {

std::optional<periods::ActivePeriods> ActiveAt(const periods::ListingFrame& frame,
                                               std::optional<double> moment) {
    if (!moment) {
        return std::nullopt;
    }
    // Catching here leaves one lane without active marks instead of losing all the lanes.
    try {
        return periods::FindActivePeriods(frame, *moment);
    } catch (const periods::EMomentOutOfRange&) {
        return std::nullopt;  // the lane holds no period at that moment
    }
}

}  // namespace

std::vector<TimelineLane> TimelineLanes(const periods::ListingFrame& listing,
                                        const std::vector<LaneLot>& lots, int fortuneSign,
                                        std::optional<double> moment,
                                        const periods::RowStyle& style) {
    std::vector<TimelineLane> lanes;
    for (const LaneLot& lot : lots) {
        periods::ListingFrame frame = listing;
        frame.startSign = lot.startSign;
        const periods::GeneralList list = periods::ListFrame(frame, style);
        // The active periods are looked up in this lot's own frame. The full model is built
        // because it stretches each general period's end over its sub-periods; today is left out,
        // as a lane has no place for it.
        const TimelineModel released =
            TimelineFromListing(list, GeneralListMarks(list, fortuneSign, ActiveAt(frame, moment)),
                                std::nullopt, style.dateStyle);
        TimelineLane lane{lot.title, {}};
        for (const TimelineGeneral& general : released.generals) {
            lane.periods.push_back(general.period);
        }
        lanes.push_back(std::move(lane));
    }
    return lanes;
}

}  // namespace kalvero::app
