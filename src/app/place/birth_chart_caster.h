#pragma once

#include <memory>

#include "chart/chart.h"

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
    bool IsEphemerisOpen() const { return ephemeris_ != nullptr; }

  private:
    std::unique_ptr<chart::Ephemeris> ephemeris_;
};

}  // namespace kalvero::app
