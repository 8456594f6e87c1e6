#pragma once

#include <cstdint>
#include <string_view>

#include "periods/period_rules.h"

namespace kalvero::periods {

// A period's sign counted from the sign of the Lot of Fortune, Fortune's own sign being the
// 1st, and the peaks that the angular places mark.
// (C. Brennan, Hellenistic Astrology, Amor Fati 2017, the chapter on zodiacal releasing.)

// 1 to 12. fortuneSign is a sign index (0 Aries ... 11 Pisces); sign a sign number as listed.
// Throws std::invalid_argument for a Fortune sign outside 0 to 11 or a negative sign number.
int AngleFromFortune(std::int32_t sign, int fortuneSign);

// The 10th place is a major peak, the 1st and 7th moderate ones, the 4th a minor one.
enum class Peak { None, Minor, Moderate, Major };

// Throws std::invalid_argument for an angle outside 1 to 12.
Peak PeakOfAngle(int angle);

// The peak under a grading rule: PeakGradeRule::TenthMajor as above; FirstAndTenthMajor makes
// the 1st a major peak too; TenthOnly marks the 10th alone; Angularity makes the angular places
// (1, 4, 7, 10) major, the succedent (2, 5, 8, 11) moderate and the cadent (3, 6, 9, 12) minor.
Peak PeakOfAngle(int angle, PeakGradeRule grades);

// The one rule for the rows set in bold, in the window's lists and in every report: the rows of
// major peaks and of the periods in force. Moderate and minor peaks are marked, not bold.
bool RowIsBold(Peak peak, bool inForce);

// "major", "moderate", "minor", or empty for none.
std::string_view PeakName(Peak peak);

}  // namespace kalvero::periods
