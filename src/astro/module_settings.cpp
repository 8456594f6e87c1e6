/*
 * Keeps the date order and the sect switch in a function-local static, so an accessor called while
 * other globals are still being initialised already finds the defaults.
 */
#include "astro/module_settings.h"

namespace kalvero::astro {
namespace {

struct ModuleSettings {
    calendar::DateStyle dateStyle = calendar::DateStyle::American;
    bool hourSect = false;
};

ModuleSettings& settings() {
    static ModuleSettings shared;
    return shared;
}

}  // namespace

calendar::DateStyle GetDateStyle() {
    return settings().dateStyle;
}
void SetDateStyle(calendar::DateStyle style) {
    settings().dateStyle = style;
}
bool GetHourSect() {
    return settings().hourSect;
}
void SetHourSect(bool sect) {
    settings().hourSect = sect;
}

}  // namespace kalvero::astro
