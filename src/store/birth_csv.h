#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/birth_record.h"

namespace kalvero::store {

class BirthStore;

// The columns every births CSV file begins with, in this order.
inline constexpr std::string_view kBirthsCsvHeader =
    "name,date,time,place,latitude,longitude,zone,lot,sign,notes";

// Columns an export adds after them; an import accepts them too (in any order) and ignores
// id, created and changed.
inline constexpr std::string_view kBirthsCsvExtraColumns =
    "fold,general_periods,long_sign_names,loose_bond_major,date_order,id,created,changed";

// The births of a CSV file. date is Y-M-D (astronomical year), time HH:MM[:SS], latitude and
// longitude decimal degrees (north and east positive) or both empty, lot fortune, spirit or
// empty, sign a long sign name or empty (Aries). Throws EImportRejected listing every bad row
// ("line N: reason") when any row is bad.
std::vector<BirthRecord> ParseBirthsCsv(std::string_view text);

// Reads the file's text and adds every birth in one transaction: all or none. Returns how many.
std::size_t ImportBirthsCsv(BirthStore& store, std::string_view text);

// The births as CSV: the header, the extra columns, one line per birth.
std::string BirthsToCsv(const std::vector<BirthRecord>& births);

}  // namespace kalvero::store
