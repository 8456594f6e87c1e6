#include "cli/sign_option.h"

#include <cstdint>
#include <optional>

#include "periods/chronocrator.h"
#include "periods/fortune_angle.h"

namespace kalvero::cli {

namespace {

// "Aries (Ar), Taurus (Ta), ..., Pisces (Pi)".
std::string SignNameList(const periods::TChronocrator& engine) {
    std::string list;
    for (std::int32_t sign = 0; sign < 12; ++sign) {
        list += (sign == 0 ? "" : ", ") + engine.ReturnSignText(sign) + " (" +
                engine.ReturnShortSignText(sign) + ")";
    }
    return list;
}

}  // namespace

std::string SignOption(const ParsedOptions& options, const std::string& name) {
    const std::string text = options.Value(name);
    const periods::TChronocrator engine;
    const std::optional<int> sign = periods::SignIndexOfName(text);
    if (!sign) {
        throw UsageError(name + " '" + text + "' is not a sign name; give one of " +
                         SignNameList(engine) + ", in any letter case");
    }
    return engine.ReturnSignText(*sign);
}

}  // namespace kalvero::cli
