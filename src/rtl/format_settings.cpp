/*
 * Holds the one settings object, created on first use; a reset assigns the defaults in place, so
 * references to it stay valid.
 */
#include "rtl/format_settings.h"

namespace kalvero::rtl {

FormatSettings& formatSettings() {
    static FormatSettings settings;
    return settings;
}

void resetFormatSettings() {
    formatSettings() = FormatSettings{};
}

}  // namespace kalvero::rtl
