#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "app/timeline/timeline_model.h"
#include "periods/period_listing.h"

namespace kalvero::app {

// A lot released beside the listing: its title and the sign index its periods start from.
struct LaneLot {
    QString title;
    int startSign = 0;
};

// One lane per lot: the general periods the listing's frame gives from the lot's sign (as many
// as the listing has), marked as the general list marks its own: peaks counted from Fortune's
// sign (a sign index), loosings, and the periods in force at the moment when one is given.
std::vector<TimelineLane> TimelineLanes(const periods::ListingFrame& listing,
                                        const std::vector<LaneLot>& lots, int fortuneSign,
                                        std::optional<double> moment,
                                        const periods::RowStyle& style);

}  // namespace kalvero::app
