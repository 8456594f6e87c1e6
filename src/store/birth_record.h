#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_style.h"
#include "chart/starting_sign.h"

namespace kalvero::store {

// How the starting sign of a saved birth is chosen: from a lot of the birth chart, or by hand
// (then `sign` names it).
using StartFrom = chart::StartFrom;

// Which reading of a doubled local hour (a clock change back) the birth time means; Unset when
// none was chosen.
enum class Fold { Unset, Earlier, Later };

// The date order the birth is shown in.
using DateOrder = calendar::DateStyle;

// One birth, the value the window, the command line and the births file share (see
// birth_inputs.h for its listing and chart). Texts are UTF-8 and kept exactly as given.
struct BirthRecord {
    std::int64_t id = 0;  // given by the store on saving, never reused; 0 for a new record
    std::string name;
    std::int32_t year = 2000;  // astronomical year: 0 is 1 BC
    std::int32_t month = 1;
    std::int32_t day = 1;
    std::string time = "12:00:00";  // local time of day, "HH:MM:SS"
    std::string place;
    std::optional<double> latitude;   // degrees, north positive
    std::optional<double> longitude;  // degrees, east positive
    std::string zone;                 // a zone id or an offset as entered; empty when unknown
    Fold fold = Fold::Unset;
    StartFrom startFrom = StartFrom::Hand;
    std::string sign = "Aries";  // long sign name, the starting sign when chosen by hand
    std::int32_t generalPeriods = 12;
    bool longSignNames = false;
    bool looseBondMajor = false;
    DateOrder dateOrder = DateOrder::American;
    std::string notes;
    std::string created;  // set by the store: UTC, "YYYY-MM-DDTHH:MM:SS.mmmZ"
    std::string changed;  // likewise, at every update

    bool operator==(const BirthRecord&) const = default;
};

// Text forms used in the file, the command line and the exports.
std::string_view FoldText(Fold fold);             // "", "earlier", "later"
using chart::StartFromText;                       // "hand", "fortune", "spirit"
std::string_view DateOrderText(DateOrder order);  // "american", "european", "scientific"
std::optional<Fold> ParseFold(std::string_view text);
using chart::ParseStartFrom;
using chart::StartFromTexts;  // every text StartFromText gives, "hand" first
using chart::StartLotList;    // "fortune, spirit, eros, ...", as a message lists the lots
std::optional<DateOrder> ParseDateOrder(std::string_view text);

// "2016-2-24", "-99-2-24" (astronomical year); the date as "Y-M-D" again.
struct DateParts {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
};
std::optional<DateParts> ParseDateText(std::string_view text);
std::string DateText(const BirthRecord& birth);

// "7:05", "07:05:09" (24-hour clock) as "07:05:00", "07:05:09"; nothing for anything else.
std::optional<std::string> NormalizeTimeOfDay(std::string_view text);

}  // namespace kalvero::store
