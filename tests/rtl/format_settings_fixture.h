#pragma once

#include <gtest/gtest.h>

#include "rtl/format_settings.h"
#include "support/shared_settings_guard.h"

namespace kalvero::rtl {

// Every test starts from, and leaves behind, the default process-wide settings.
class FormatSettingsTest : public ::testing::Test {
  private:
    kalvero::testing::SharedSettingsGuard settings_;
};

}  // namespace kalvero::rtl
