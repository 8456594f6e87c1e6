#pragma once

namespace kalvero::astro {
class TKestDateTime;
}

namespace kalvero::app {

// Writes the property values stored with the window into a freshly built component, through
// its setters and in their stored order. The date and time among them are replaced by the
// window's creation step; the place, the epoch and the flags stay.
void ApplyStoredComponentValues(astro::TKestDateTime& component);

}  // namespace kalvero::app
