#pragma once

#include <optional>
#include <string>

namespace kalvero::chart {

// A POSIX TZ rule rewritten with every offset and time of change moved by the same whole hours,
// so that no time of change is negative ("<-02>2<-01>,M3.5.0/-1,M10.5.0/0" becomes
// "<-02>1<-01>0,M3.5.0/0,M10.5.0/1"): its moments of change stay the same, and its clock
// offsets come out `shiftSeconds` ahead of the rule's own.
struct ShiftedRule {
    std::string text;
    int shiftSeconds = 0;
};

// The rule as it is (shift 0) where no time of change is negative, else shifted; nothing for a
// text that does not read as a rule. (POSIX.1-2017, Base Definitions, 8.3: TZ; RFC 8536, 3.3.1:
// times of change from -167 to 167 hours.)
std::optional<ShiftedRule> WithoutNegativeChangeTimes(const std::string& rule);

}  // namespace kalvero::chart
