#pragma once

#include <cstdint>

#include "periods/chronocrator.h"

namespace kalvero::periods {

// The signs of one sequence of periods: from the first sign one forward per period, and after
// the twelfth period on to the sign opposite the first (the loosing of the bond, through the
// engine's LooseBond). The m-th period (from 1) has number first + m - 1 up to m = 12 and
// first + m + 5 after. A sequence that does not loose its bond goes on forward: first + m - 1.
class SignSequence {
  public:
    SignSequence(TChronocrator& engine, std::int32_t first, bool loosesBond = true)
        : engine_(engine), current_(first), loosesBond_(loosesBond) {}

    std::int32_t Current() const { return current_; }
    void Step();

  private:
    static constexpr int kPeriodsBeforeLoosing = 12;

    TChronocrator& engine_;
    std::int32_t current_;
    bool loosesBond_;
    int periodsEnded_ = 0;
};

}  // namespace kalvero::periods
