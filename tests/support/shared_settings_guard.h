#pragma once

namespace kalvero::testing {

// Puts the process-wide settings back to their starting values when it is made and again when it
// ends: the format settings, the component date order and the planetary-hour sect switch. A
// fixture that touches any of them holds one, declared before anything that reads them.
class SharedSettingsGuard {
  public:
    SharedSettingsGuard();
    ~SharedSettingsGuard();
    SharedSettingsGuard(const SharedSettingsGuard&) = delete;
    SharedSettingsGuard& operator=(const SharedSettingsGuard&) = delete;
};

}  // namespace kalvero::testing
