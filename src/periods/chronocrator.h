#pragma once

#include <cstdint>
#include <string>

namespace kalvero::periods {

// The period engine: how long a period of a sign lasts at each of the four levels, which sign
// follows when a sequence looses its bond, and how a sign is named.
//
// Signs are passed as sign numbers: the number n names the sign index n % 12 (remainder of
// truncating division, 0 Aries ... 11 Pisces). Numbers are never reduced when stored or
// returned, so a listing may feed 17 or 35 straight back in. A negative number that is not a
// multiple of 12 names no sign: lengths are then left alone or zero, names are empty.
//
// Period variant `TavT`: 0 means a 365.25-day year, Capricorn 30 years and a factor of
// 1.0145833 on levels 3 and 4; 1 a 360-day year with Capricorn 30 years; any other value
// (the listing always passes 2) a 360-day year with Capricorn 27 years.
//
// The engine keeps the result of its last call in three fields, so each pair of calls
// (GetPlanetPeriod then ReturnDaysInPeriod, LooseBond then ReturnCurrentSign) must run without
// another caller in between. No operation raises an error.
class TChronocrator {
  public:
    // CurrentSign := LoosefromSign + 6, not reduced. Where that sum would not fit a 32-bit
    // integer the number 12 lower is stored instead (LoosefromSign - 6), which names the same
    // sign.
    void LooseBond(std::int32_t LoosefromSign);
    std::int32_t ReturnCurrentSign() const { return CurrentSign; }

    // Length in days of a general period (PLevel 1) or a sub-period (PLevel 2, a twelfth of the
    // general period). Sets DaysInYear always; sets DaysInPeriod only when Sign names a sign and
    // PLevel is 1 or more. PLevel values other than 2 divide by themselves.
    void GetPlanetPeriod(std::int32_t PLevel, std::int32_t TavT, std::int32_t Sign);
    double ReturnDaysInPeriod() const { return DaysInPeriod; }
    double ReturnDaysInYear() const { return DaysInYear; }

    // Length in days of a level-3 period (2.5 days per year of the sign) and of a level-4
    // period (5 hours per year of the sign); 0.0 for a number that names no sign.
    double GetLevel3Period(std::int32_t TavT, std::int32_t Sign) const;
    double GetLevel4Period(std::int32_t TavT, std::int32_t Sign) const;

    // Long ("Aries") and short ("Ar") names; empty for a number that names no sign.
    std::string ReturnSignText(std::int32_t Sign) const;
    std::string ReturnShortSignText(std::int32_t Sign) const;

    // Sign index of a long name, compared exactly and case-sensitively with "Aries" to
    // "Aquarius"; every other text gives 11 (Pisces).
    std::int32_t GetStartSign(const std::string& Sign) const;

  private:
    std::int32_t CurrentSign = 0;
    double DaysInYear = 0.0;
    double DaysInPeriod = 0.0;
};

}  // namespace kalvero::periods
