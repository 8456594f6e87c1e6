#pragma once

#include <gtest/gtest.h>

#include "rtl/format_settings.h"

namespace kalvero::rtl {

// Every test starts from, and leaves behind, the default process-wide settings.
class FormatSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { resetFormatSettings(); }
    void TearDown() override { resetFormatSettings(); }
};

}  // namespace kalvero::rtl
