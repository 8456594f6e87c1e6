#pragma once

#include <gtest/gtest.h>

#include "astro/kest_date_time.h"
#include "astro/module_settings.h"
#include "rtl/clock.h"
#include "rtl/date_time_format.h"
#include "rtl/format_settings.h"
#include "support/shared_settings_guard.h"

namespace kalvero::astro::testing {

// 2016-02-24 07:33:46 local time as a date-time serial.
inline double February24Serial() {
    return rtl::EncodeDate(2016, 2, 24) + rtl::EncodeTime(7, 33, 46, 0);
}

// A component built on a fixed clock with the shared settings at their defaults.
class ComponentTest : public ::testing::Test {
  protected:
    kalvero::testing::SharedSettingsGuard settings_;
    rtl::FixedClock clock_{February24Serial()};
    TKestDateTime component_{clock_};
};

}  // namespace kalvero::astro::testing
