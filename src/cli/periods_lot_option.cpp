#include "cli/periods_lot_option.h"

#include "chart/chart.h"
#include "chart/civil_time_of_day.h"
#include "chart/planets.h"
#include "chart/zodiac_position.h"
#include "cli/chart_options.h"
#include "periods/chronocrator.h"
#include "rtl/time_text.h"

namespace kalvero::cli {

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
    const std::string lot = options.Value("--lot");
    if (lot != "fortune" && lot != "spirit") {
        throw UsageError("--lot must be fortune or spirit, not '" + lot + "'");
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
    const int spirit = periods::SpiritReleaseSign(rules.spiritShift, birthChart.spiritSign,
                                                  birthChart.fortuneSign);
    const std::string fortune = chart::SignNameOfLongitude(birthChart.lots.fortune);
    const periods::TChronocrator names;
    return LotSigns{
        lot == "fortune" ? fortune : names.ReturnSignText(spirit), fortune,
        chart::ReadChart(birthChart, chart::PlaceBodies(ephemeris, birthChart.time.julianDay,
                                                        chart::NodeKind::Mean, false))};
}

}  // namespace kalvero::cli
