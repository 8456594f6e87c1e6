/*
 * Checks the value of a sign option and returns the sign's long name, so that callers get one
 * spelling whichever form was typed: "le" and "Leo" both give "Leo".
 */
#include "cli/sign_option.h"

#include <optional>

#include "zodiac/sign_index.h"
#include "zodiac/sign_names.h"

namespace kalvero::cli {

namespace {

// "Aries (Ar), Taurus (Ta), ..., Pisces (Pi)".
std::string SignNameList() {
    std::string list;
    for (int sign = 0; sign < zodiac::kSignCount; ++sign) {
        // The first sign gets no separator before it, so the list neither starts nor ends with a
        // comma.
        list += std::string(sign == 0 ? "" : ", ") + std::string(zodiac::LongSignName(sign)) +
                " (" + std::string(zodiac::ShortSignName(sign)) + ")";
    }
    return list;
}

}  // namespace

std::string SignOption(const ParsedOptions& options, const std::string& name) {
    const std::string text = options.Value(name);
    const std::optional<int> sign = zodiac::SignIndexOfName(text);
    if (!sign) {
        throw UsageError(name + " '" + text + "' is not a sign name; give one of " +
                         SignNameList() + ", in any letter case");
    }
    return std::string(zodiac::LongSignName(*sign));
}

}  // namespace kalvero::cli
