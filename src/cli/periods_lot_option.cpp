/*
 * Turns the lot options into signs by casting the birth's chart. The options are checked first, so
 * a wrong combination is refused before a chart is cast. The chart then gives the bodies, these
 * give the lots' longitudes, and the longitudes give a sign for every lot, from which the starting
 * sign is picked. The rules take part at two points: the reversal by night and the choice among
 * lots that share a sign.
 */
#include "cli/periods_lot_option.h"

#include "chart/chart.h"
#include "chart/chart_lots.h"
#include "chart/civil_time_of_day.h"
#include "chart/planets.h"
#include "chart/starting_sign.h"
#include "chart/zodiac_position.h"
#include "cli/chart_options.h"
#include "rtl/time_text.h"
#include "timelords/stack_birth.h"
#include "zodiac/sign_names.h"

namespace kalvero::cli {

std::optional<LotSigns> ChartLotSigns(const ParsedOptions& options, const periods::BirthDate& birth,
                                      const std::string& timeText,
                                      const periods::PeriodRules& rules, std::ostream& notes) {
    const bool lotsGiven = options.Has("--lots");
    if (!options.Has("--lot") && !lotsGiven) {
        // Without a lot, the place options have a use only if the rules need the zone. Otherwise
        // they are refused rather than silently ignored.
        const bool readsZone = rules.reckoning == periods::ReckoningRule::UniversalTime;
        if ((HasChartPlace(options) || options.Has("--fold") ||
             options.Has("--no-reverse-at-night")) &&
            !readsZone) {
            throw UsageError("the place options choose the starting sign with --lot or --lots");
        }
        return std::nullopt;
    }
    std::optional<chart::Lot> lot;
    if (options.Has("--lot")) {
        const std::string key = options.Value("--lot");
        lot = chart::LotOfKey(key);
        if (!lot) {
            throw UsageError("--lot must be one of " + chart::LotKeyList() + ", not '" + key + "'");
        }
    }
    // At least one of --lot and --lots is present by now, so --sign is a conflict with either. An
    // unknown lot name has already been reported above.
    if (options.Has("--sign") || (lot && lotsGiven)) {
        throw UsageError("give one of --sign, --lot and --lots");
    }
    if (!HasChartPlace(options)) {
        throw UsageError(
            "--lot and --lots need the birth place: --place, or --latitude, --longitude "
            "and --zone");
    }
    const chart::CivilDateTime local =
        chart::CivilDateTimeAt(birth.year, birth.month, birth.day, rtl::StrToTime(timeText));
    chart::ChartInput input = ReadChartInput(options, local, notes);
    // Reversal needs both the chart option and the rules to allow it; the rules can switch it off
    // but not on. The combined flag goes into the chart and, below, into the lot formulas, so the
    // two agree on it.
    input.reverseAtNight =
        input.reverseAtNight && rules.nightLots == periods::NightLotsRule::Reversed;
    const chart::Ephemeris ephemeris;
    const chart::Chart birthChart = chart::CastChart(input, ephemeris);
    const chart::ChartBodies bodies =
        chart::PlaceBodies(ephemeris, birthChart.time.julianDay, chart::NodeKind::Mean, false);
    const chart::LotLongitudes longitudes =
        chart::ChartLots(birthChart, bodies, timelords::LotRulesUnder(rules, input.reverseAtNight));
    LotSigns signs;
    // All lots are filled in even when --lot names just one, and the array is indexed by the
    // enumerator's value. The starting sign below is read back from this array, so it follows the
    // same shared-sign rule as the other entries.
    for (const chart::Lot each : chart::kAllLots) {
        signs.lots[static_cast<std::size_t>(each)] = chart::StartingSignAmongLots(
            chart::StartFromLot(each), 0, longitudes, timelords::SharedSignSpiritOf(rules));
    }
    signs.fortune = chart::SignNameOfLongitude(birthChart.lots.fortune);
    signs.start =
        lot ? std::string(zodiac::LongSignName(signs.lots[static_cast<std::size_t>(*lot)]))
            : std::string();
    signs.reading = chart::ReadChart(birthChart, bodies);
    signs.birth.place = birthChart.place;
    signs.birth.latitude = birthChart.latitude;
    signs.birth.longitude = birthChart.longitude;
    signs.birth.zone = birthChart.zone;
    signs.birth.utcOffsetSeconds = birthChart.time.zoneOffsetSeconds;
    // With --lots no single lot chose the start, so the exports get "sign" here, matching the
    // empty `start`.
    signs.birth.startFrom = lot ? std::string(chart::LotKey(*lot)) : "sign";
    return signs;
}

}  // namespace kalvero::cli
