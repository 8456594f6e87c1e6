#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "timelords/timelord_stack.h"

namespace kalvero::timelords {

// The words of a change, shared by the command line's text and JSON and the calendar file.

// "Fortune L2", "Profection year", "Profection month", "Firdaria period",
// "Firdaria sub-period".
std::string ChangeSubject(const TimeLordChange& change);

// The ruler before (`before` true) or after the change: "Leo", "Leo (Sun)" for a profected
// sign with its lord, "Venus" for a firdaria lord, "none" for a node's period's missing
// sub-period.
std::string ChangeRuler(const TimeLordChange& change, bool before);

// "Fortune L2: Cancer to Capricorn (moderate peak; loosing of the bond)".
std::string ChangeText(const TimeLordChange& change);

// " (moderate peak; loosing of the bond)", " (major peak)", or empty for neither.
std::string MarksText(periods::Peak peak, bool loosing);
// The same words without the brackets: "moderate peak; loosing of the bond".
std::string MarksWords(periods::Peak peak, bool loosing);

// The long name of a sign index or number ("Capricorn"). Throws std::invalid_argument for a
// number that names no sign.
std::string SignName(std::int32_t sign);

}  // namespace kalvero::timelords
