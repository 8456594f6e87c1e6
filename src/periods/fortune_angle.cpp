/*
 * Turns a period's sign into its place counted from Fortune's sign and grades that place as a
 * peak. The 1 to 12 result of AngleFromFortune is what PeakOfAngle takes; its overload with a rule
 * starts from the fixed grading and adjusts or replaces it. PeakName and RowIsBold then turn a
 * grade into a word and a choice of bold. Nothing is stored between calls.
 */
#include "periods/fortune_angle.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "zodiac/sign_index.h"

namespace kalvero::periods {

int AngleFromFortune(std::int32_t sign, int fortuneSign) {
    if (fortuneSign < 0 || fortuneSign >= zodiac::kSignCount) {
        throw std::invalid_argument("Fortune's sign must be a sign index 0 to 11, not " +
                                    std::to_string(fortuneSign));
    }
    if (sign < 0) {
        throw std::invalid_argument("a negative sign number " + std::to_string(sign));
    }
    // Adding kSignCount keeps the difference from going below zero before the second remainder:
    // sign 14 reduces to 2, and from Fortune's sign 10 that is 2 - 10 + 12 = 4, the 5th place.
    return (sign % zodiac::kSignCount - fortuneSign + zodiac::kSignCount) % zodiac::kSignCount + 1;
}

Peak PeakOfAngle(int angle) {
    switch (angle) {
        case 10:
            return Peak::Major;
        case 1:
        case 7:
            return Peak::Moderate;
        case 4:
            return Peak::Minor;
        default:
            break;
    }
    if (angle < 1 || angle > zodiac::kSignCount) {
        throw std::invalid_argument("an angle is 1 to 12, not " + std::to_string(angle));
    }
    return Peak::None;
}

Peak PeakOfAngle(int angle, PeakGradeRule grades) {
    // This call comes first for every rule because it throws for an angle outside 1 to 12, which
    // keeps the kByPlace index below within 0 to 2.
    const Peak standard = PeakOfAngle(angle);
    switch (grades) {
        case PeakGradeRule::FirstAndTenthMajor:
            return angle == 1 ? Peak::Major : standard;
        case PeakGradeRule::TenthOnly:
            return standard == Peak::Major ? Peak::Major : Peak::None;
        case PeakGradeRule::Angularity: {
            constexpr std::array<Peak, 3> kByPlace = {Peak::Major, Peak::Moderate, Peak::Minor};
            return kByPlace[static_cast<std::size_t>((angle - 1) % 3)];
        }
        case PeakGradeRule::TenthMajor:
            break;
    }
    return standard;
}

std::string_view PeakName(Peak peak) {
    switch (peak) {
        case Peak::Major:
            return "major";
        case Peak::Moderate:
            return "moderate";
        case Peak::Minor:
            return "minor";
        case Peak::None:
            break;
    }
    return "";
}

bool RowIsBold(Peak peak, bool inForce) {
    return inForce || peak == Peak::Major;
}

}  // namespace kalvero::periods
