#pragma once

#include <optional>
#include <string>

#include "periods/period_listing.h"

namespace kalvero::periods {

// Whether the fields as they stand now would give another listing than the one shown, made from
// `listed`. They differ when a value the listing reads differs: the name, the starting sign, the
// birth date, the time of day (to the second, in any form it is read in: "10:54 am" is
// "10:54:00 AM"), the number of general periods (as a whole number: " 12" is 12), the loosing
// of the bond, the length of the sign names or the date style. Fields that cannot be read now
// (nothing) always differ. The rules are not compared: a listing keeps the rules it was made
// with, and the rules line names them.
bool ListingFieldsDiffer(const GeneralListingInput& listed,
                         const std::optional<GeneralListingInput>& now);

// The line that says the fields no longer show what was listed: "Listed for 6/14/1946 10:54
// from Aquarius; the fields have changed — Clear Lists to list again", with the listing's birth
// date in its own date style, its time of day on the 24-hour clock (the text as typed when it
// cannot be read) and its starting sign's long name.
std::string ListedForText(const GeneralListingInput& listed);

}  // namespace kalvero::periods
