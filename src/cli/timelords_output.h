#pragma once

#include <optional>
#include <string>

#include "chart/lot_names.h"
#include "timelords/timelord_stack.h"

namespace kalvero::cli {

// The time lords at a moment as text, one block per kind:
//   Time lords at 2026-01-01 00:00 (age 9)
//   Releasing from Fortune (Gemini)
//     Level 1: Gemini, 2016-02-24 07:33 to 2036-01-31 07:33 (moderate peak)
//     ...
//   Profection from the Ascendant (Pisces)
//     Year: Virgo, lord Mercury, 2025-02-24 07:33 to 2026-02-24 07:33
//     Month: ...
//   Firdaria
//     Period: Sun, 2016-02-24 07:33 to 2026-02-24 07:33
//     Sub-period: Mercury, ...
//   Next changes
//     2026-01-03 10:33  Fortune L4: Leo to Virgo
// or as one JSON object (see docs/cli-timelords.md). profectFrom names the profection's start:
// a lot, or the Ascendant when empty; its sign is the profection's first sign.
std::string StackText(const timelords::TimeLordStack& stack, std::optional<chart::Lot> profectFrom,
                      std::int32_t profectionSign);
std::string StackJson(const timelords::TimeLordStack& stack, std::optional<chart::Lot> profectFrom,
                      std::int32_t profectionSign);

}  // namespace kalvero::cli
