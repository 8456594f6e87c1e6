#include "cli/periods_lot_option.h"

#include "chart/chart.h"
#include "chart/civil_time_of_day.h"
#include "chart/planets.h"
#include "chart/starting_sign.h"
#include "cli/chart_options.h"
#include "rtl/time_text.h"
#include "zodiac/sign_names.h"

namespace kalvero::cli {

namespace {

std::string SignOfLot(chart::StartFrom lot, const chart::Chart& birthChart,
                      chart::SharedSignSpirit sharedSign) {
    return std::string(zodiac::LongSignName(chart::StartingSign(lot, 0, &birthChart, sharedSign)));
}

}  // namespace

chart::SharedSignSpirit SharedSignSpiritOf(const periods::PeriodRules& rules) {
    return rules.spiritShift == periods::SpiritShiftRule::On ? chart::SharedSignSpirit::NextSign
                                                             : chart::SharedSignSpirit::OwnSign;
}

std::optional<LotSigns> ChartLotSigns(const ParsedOptions& options, const periods::BirthDate& birth,
                                      const std::string& timeText,
                                      const periods::PeriodRules& rules, std::ostream& notes) {
    if (!options.Has("--lot")) {
        const bool readsZone = rules.reckoning == periods::ReckoningRule::UniversalTime;
        if ((HasChartPlace(options) || options.Has("--fold") ||
             options.Has("--no-reverse-at-night")) &&
            !readsZone) {
            throw UsageError("the place options choose the starting sign with --lot");
        }
        return std::nullopt;
    }
    const std::string lotText = options.Value("--lot");
    const std::optional<chart::StartFrom> lot = chart::ParseStartFrom(lotText);
    if (!lot || !chart::NeedsChart(*lot)) {
        throw UsageError("--lot must be fortune or spirit, not '" + lotText + "'");
    }
    if (options.Has("--sign")) {
        throw UsageError("give either --sign or --lot, not both");
    }
    if (!HasChartPlace(options)) {
        throw UsageError(
            "--lot needs the birth place: --place, or --latitude, --longitude "
            "and --zone");
    }
    const chart::CivilDateTime local =
        chart::CivilDateTimeAt(birth.year, birth.month, birth.day, rtl::StrToTime(timeText));
    chart::ChartInput input = ReadChartInput(options, local, notes);
    input.reverseAtNight =
        input.reverseAtNight && rules.nightLots == periods::NightLotsRule::Reversed;
    const chart::Ephemeris ephemeris;
    const chart::Chart birthChart = chart::CastChart(input, ephemeris);
    return LotSigns{
        SignOfLot(*lot, birthChart, SharedSignSpiritOf(rules)),
        SignOfLot(chart::StartFrom::Fortune, birthChart, SharedSignSpiritOf(rules)),
        chart::ReadChart(birthChart, chart::PlaceBodies(ephemeris, birthChart.time.julianDay,
                                                        chart::NodeKind::Mean, false))};
}

}  // namespace kalvero::cli
