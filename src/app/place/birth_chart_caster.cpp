/*
 * Casts charts and places their bodies through a single ephemeris accessor, so no call order is
 * needed: whichever call comes first makes the ephemeris, and bodies are placed for the Julian day
 * the chart already carries.
 */
#include "app/place/birth_chart_caster.h"

namespace kalvero::app {

BirthChartCaster::BirthChartCaster() = default;
BirthChartCaster::~BirthChartCaster() = default;

chart::Chart BirthChartCaster::Cast(const chart::ChartInput& input) {
    return chart::CastChart(input, Ephemeris());
}

chart::ChartBodies BirthChartCaster::PlaceBodies(const chart::Chart& birthChart) {
    return chart::PlaceBodies(Ephemeris(), birthChart.time.julianDay, chart::NodeKind::Mean, false);
}

const chart::Ephemeris& BirthChartCaster::Ephemeris() {
    if (!ephemeris_) {
        ephemeris_ = std::make_unique<chart::Ephemeris>();
    }
    return *ephemeris_;
}

}  // namespace kalvero::app
