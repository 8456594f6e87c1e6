#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "chart/chart.h"
#include "cli/options.h"
#include "periods/period_listing.h"
#include "reports/period_report.h"
#include "store/birth_record.h"

namespace kalvero::store {
class BirthStore;
class UtcClock;
}  // namespace kalvero::store

namespace kalvero::cli {

// The births file of --db PATH, else of the KALVERO_DB environment variable (`environmentDb`,
// when set), else the usual one, with the clock of its change times (which must outlive it). A
// notice (a file opened read-only) goes to `notes`.
std::unique_ptr<store::BirthStore> OpenBirthsFile(const ParsedOptions& options,
                                                  const std::optional<std::string>& environmentDb,
                                                  const store::UtcClock& clock,
                                                  std::ostream& notes);

// The id of `--birth ID`. Throws UsageError for an id of the wrong form.
std::int64_t SavedBirthId(const ParsedOptions& options);

// The chart input of a saved birth whose chart needs its place. Throws std::runtime_error with
// `missing` as its message when the birth lacks its place or zone.
chart::ChartInput PlacedBirthChartInput(const store::BirthRecord& birth,
                                        const std::string& missing);

// `periods --birth ID`: the listing input of a saved birth (name, date, time, starting sign,
// number of periods, switches, date style), which the other options of `periods` then
// override. A starting sign taken from a lot is found in the birth's chart under the rules
// (the lots by night, Spirit in Fortune's sign); a lot's chart needs the birth's place.
periods::GeneralListingInput SavedBirthListing(const store::BirthRecord& birth,
                                               const ParsedOptions& options,
                                               const periods::PeriodRules& rules);

// The saved birth's place, zone and where its listing starts from ("sign" when it was saved
// with its sign or the options replace its lot), for the data exports; its clock offset is left
// to be found for the date and time finally listed.
reports::ReportBirth SavedBirthReport(const store::BirthRecord& birth,
                                      const ParsedOptions& options);

}  // namespace kalvero::cli
