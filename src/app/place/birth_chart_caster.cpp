#include "app/place/birth_chart_caster.h"

namespace kalvero::app {

BirthChartCaster::BirthChartCaster() = default;
BirthChartCaster::~BirthChartCaster() = default;

chart::Chart BirthChartCaster::Cast(const chart::ChartInput& input) {
    if (!ephemeris_) {
        ephemeris_ = std::make_unique<chart::Ephemeris>();
    }
    return chart::CastChart(input, *ephemeris_);
}

}  // namespace kalvero::app
