#include "astro/module_settings.h"

namespace kalvero::astro {
namespace {

struct ModuleSettings {
    std::uint8_t dateStyle = 0;
    bool hourSect = false;
};

ModuleSettings& settings() {
    static ModuleSettings shared;
    return shared;
}

}  // namespace

std::uint8_t GetDateStyle() {
    return settings().dateStyle;
}
void SetDateStyle(std::uint8_t style) {
    settings().dateStyle = style;
}
bool GetHourSect() {
    return settings().hourSect;
}
void SetHourSect(bool sect) {
    settings().hourSect = sect;
}

}  // namespace kalvero::astro
