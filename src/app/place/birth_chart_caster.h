#pragma once

#include <memory>

#include "chart/chart.h"
#include "chart/planets.h"

namespace kalvero::app {

// Casts the window's birth charts. The ephemeris is opened on the first chart, never at
// start-up, and kept for the window's life; used on the user-interface thread only.
class BirthChartCaster {
  public:
    BirthChartCaster();
    ~BirthChartCaster();
    BirthChartCaster(const BirthChartCaster&) = delete;
    BirthChartCaster& operator=(const BirthChartCaster&) = delete;

    chart::Chart Cast(const chart::ChartInput& input);
    // The seven planets and the mean nodes at a cast chart's moment.
    chart::ChartBodies PlaceBodies(const chart::Chart& birthChart);
    bool IsEphemerisOpen() const { return ephemeris_ != nullptr; }
    // The ephemeris, opened now if no chart has opened it yet.
    const chart::Ephemeris& Ephemeris();

  private:
    std::unique_ptr<chart::Ephemeris> ephemeris_;
};

}  // namespace kalvero::app
