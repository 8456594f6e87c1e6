#pragma once

#include "calendar/date_style.h"

namespace kalvero::astro {

// Process-wide settings shared by every component instance.
// The component date order, a byte (the style's number): American month/day/year (0),
// European day/month/year (1), Scientific year/month/day (2); any other value reads and writes
// dates like American. A host keeps it in step with its own date style.
calendar::DateStyle GetDateStyle();
void SetDateStyle(calendar::DateStyle style);

// The planetary-hour sect switch; false unless a host changes it.
bool GetHourSect();
void SetHourSect(bool sect);

}  // namespace kalvero::astro
