#include "support/shared_settings_guard.h"

#include "astro/module_settings.h"
#include "rtl/format_settings.h"

namespace kalvero::testing {
namespace {

// The one place that holds the starting values, so the reset before a test and the one after it
// cannot come to differ.
void ResetSharedSettings() {
    rtl::resetFormatSettings();
    astro::SetDateStyle(calendar::DateStyle::American);
    astro::SetHourSect(false);
}

}  // namespace

SharedSettingsGuard::SharedSettingsGuard() {
    ResetSharedSettings();
}

SharedSettingsGuard::~SharedSettingsGuard() {
    ResetSharedSettings();
}

}  // namespace kalvero::testing
