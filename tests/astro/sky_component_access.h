#pragma once

#include <gtest/gtest.h>

#include <string>

#include "astro/kest_date_time.h"
#include "astro/module_settings.h"
#include "component_fixture.h"
#include "rtl/clock.h"
#include "rtl/format_settings.h"
#include "sky_test_support.h"
#include "support/shared_settings_guard.h"

namespace kalvero::astro {

// Reads and prepares fields that have no property, for the sky computation tests.
class TKestDateTimeTestAccess {
  public:
    static double Gmt(const TKestDateTime& c) { return c.fGMT; }
    static double Lmt(const TKestDateTime& c) { return c.fLMT; }
    static void SetGmt(TKestDateTime& c, double value) { c.fGMT = value; }
    static void SetLmt(TKestDateTime& c, double value) { c.fLMT = value; }
    static void SetLongDirText(TKestDateTime& c, const std::string& value) { c.fLongDir = value; }
    static void SetDayOfWeekText(TKestDateTime& c, const std::string& value) {
        c.fDayOfWeek = value;
    }
    static double DecLat(const TKestDateTime& c) { return c.fDecLat; }
    static double RisingLst(const TKestDateTime& c) { return c.fLSTr; }
    static double SettingLst(const TKestDateTime& c) { return c.fLSTs; }
    static double StarRise(const TKestDateTime& c) { return c.fStarRise; }
    static double StarSet(const TKestDateTime& c) { return c.fStarSet; }
    static std::int32_t RawElapsed(const TKestDateTime& c) { return c.fElapsed; }
    static std::int32_t RawRemain(const TKestDateTime& c) { return c.fRemain; }
    static double HourEnd(const TKestDateTime& c, int index) { return c.PlHr[index]; }
};

namespace testing {

// A component made as the window makes it, with the clock at 2016-02-24 7:33:46 and the
// process-wide settings at their starting values.
class SkyComponentTest : public ::testing::Test {
  protected:
    SkyComponentTest() : clock_(February24Serial()), component_(clock_) {}

    // The local date and time, entered as the window enters them.
    void Enter(const std::string& date, const std::string& time) {
        component_.SetLocalDate(date);
        component_.SetTimeLMT(time);
        ASSERT_FALSE(component_.GetDateException()) << date;
        ASSERT_FALSE(component_.GetTimeException()) << time;
    }

    kalvero::testing::SharedSettingsGuard settings_;
    rtl::FixedClock clock_;
    TKestDateTime component_;
};

}  // namespace testing
}  // namespace kalvero::astro
