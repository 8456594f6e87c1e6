#pragma once

#include <string>
#include <vector>

#include "store/birth_record.h"

namespace kalvero::store {

// Everything wrong with a record before it is saved, one reason each, e.g. "the name is empty",
// "latitude 95 is outside -90 to 90", "'Leon' is not a sign name"; empty when it may be saved.
std::vector<std::string> BirthProblems(const BirthRecord& birth);

// Throws EStoreError (InvalidBirth) with the reasons joined by "; ".
void CheckBirth(const BirthRecord& birth);

// True when the text is a long sign name ("Aries" ... "Pisces"), exactly as the period engine
// names the signs.
bool IsSignName(const std::string& text);

}  // namespace kalvero::store
