#pragma once

#include <cstdint>

namespace kalvero::astro {

// Process-wide settings shared by every component instance.
// The component date order: 0 month/day/year, 1 day/month/year, 2 year/month/day; any other
// value reads and writes dates like 0. A host keeps it in step with its own date style.
std::uint8_t GetDateStyle();
void SetDateStyle(std::uint8_t style);

// The planetary-hour sect switch; false unless a host changes it.
bool GetHourSect();
void SetHourSect(bool sect);

}  // namespace kalvero::astro
