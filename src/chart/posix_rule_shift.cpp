// Reading the parts of a POSIX TZ rule far enough to move its offsets and times of change.
#include "chart/posix_rule_shift.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace kalvero::chart {

namespace {

constexpr int kSecondsPerHour = 3600;
// The time of a change whose rule gives none: 02:00, or 7200 seconds.
constexpr int kDefaultChangeTime = 2 * kSecondsPerHour;

// Reads the text one part after another; a part that is not there leaves `ok` false.
class RuleReader {
  public:
    explicit RuleReader(const std::string& text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    bool Ok() const { return ok_; }
    bool Next(char c) const { return !AtEnd() && text_[at_] == c; }
    // Does not check for the end of the text; callers use it only after Next has matched a
    // character.
    void Skip() { ++at_; }

    // "<-02>" or "EST".
    std::string Name() {
        const std::size_t start = at_;
        if (Next('<')) {
            const std::size_t close = text_.find('>', at_);
            // Without a closing bracket the reader jumps to the end and fails, so later reads find
            // nothing more to consume.
            at_ = close == std::string::npos ? text_.size() : close + 1;
            ok_ = ok_ && close != std::string::npos;
        } else {
            while (!AtEnd() && std::isalpha(static_cast<unsigned char>(text_[at_])) != 0) {
                ++at_;
            }
        }
        // The minimum of three characters counts the angle brackets too: "<-02>" has five.
        ok_ = ok_ && at_ - start >= 3;
        return text_.substr(start, at_ - start);
    }

    // [+-]hh[:mm[:ss]] in seconds.
    int Time() {
        int sign = 1;
        if (Next('+') || Next('-')) {
            // The sign must be read before the position advances. It applies to the whole time, so
            // "-1:30" is -5400 seconds, not -1800.
            sign = Next('-') ? -1 : 1;
            ++at_;
        }
        int seconds = Number() * kSecondsPerHour;
        if (Next(':')) {
            ++at_;
            seconds += Number() * 60;
            if (Next(':')) {
                ++at_;
                seconds += Number();
            }
        }
        return sign * seconds;
    }

    // "M3.5.0", "J60", "59": everything up to the time or the next rule.
    std::string Date() {
        const std::size_t start = at_;
        while (!AtEnd() && !Next('/') && !Next(',')) {
            ++at_;
        }
        ok_ = ok_ && at_ > start;
        return text_.substr(start, at_ - start);
    }

  private:
    // Reads at most three digits, which covers hours up to 167 and keeps the value far from
    // overflow. Further digits stay unread, and no digit at all marks the text as bad.
    int Number() {
        int value = 0;
        int digits = 0;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(text_[at_])) != 0 &&
               digits < 3) {
            value = value * 10 + (text_[at_] - '0');
            ++at_;
            ++digits;
        }
        ok_ = ok_ && digits > 0;
        return value;
    }

    // Held by reference, so the rule text must outlive the reader.
    const std::string& text_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

std::string TimeText(int seconds) {
    const int magnitude = std::abs(seconds);
    char buffer[32];
    // The sign is written separately because the hour alone can lose it: -1800 seconds has hour 0
    // and must read "-0:30:00".
    std::snprintf(buffer, sizeof buffer, "%s%d:%02d:%02d", seconds < 0 ? "-" : "",
                  magnitude / kSecondsPerHour, magnitude / 60 % 60, magnitude % 60);
    return buffer;
}

struct ChangeRule {
    std::string date;
    int time = kDefaultChangeTime;
};

ChangeRule ReadChange(RuleReader& reader) {
    ChangeRule change{reader.Date()};
    if (reader.Next('/')) {
        reader.Skip();
        change.time = reader.Time();
    }
    return change;
}

}  // namespace

// Parses the whole rule first and rewrites it only if a time of change is negative. Failures
// collect in the reader's flag, so it is checked at each exit that returns a rule.
std::optional<ShiftedRule> WithoutNegativeChangeTimes(const std::string& rule) {
    RuleReader reader(rule);
    const std::string standardName = reader.Name();
    const int standardOffset = reader.Time();  // hours west of Greenwich, as POSIX counts
    if (reader.AtEnd() || !reader.Ok()) {
        return reader.Ok() ? std::optional<ShiftedRule>(ShiftedRule{rule, 0}) : std::nullopt;
    }
    const std::string summerName = reader.Name();
    // Offsets count westwards, so the default summer clock, one hour ahead, has an offset one hour
    // smaller: "EST5EDT" gives 5 and 4.
    const int summerOffset =
        reader.AtEnd() || reader.Next(',') ? standardOffset - kSecondsPerHour : reader.Time();
    if (reader.AtEnd() || !reader.Next(',')) {
        return reader.Ok() && reader.AtEnd() ? std::optional<ShiftedRule>(ShiftedRule{rule, 0})
                                             : std::nullopt;
    }
    reader.Skip();
    const ChangeRule start = ReadChange(reader);
    if (!reader.Next(',')) {
        return std::nullopt;
    }
    reader.Skip();
    const ChangeRule end = ReadChange(reader);
    if (!reader.Ok() || !reader.AtEnd()) {
        return std::nullopt;
    }
    const int earliest = start.time < end.time ? start.time : end.time;
    if (earliest >= 0) {
        return ShiftedRule{rule, 0};
    }
    // Rounds up to whole hours: an earliest time of -5400 gives (5400 + 3599) / 3600 = 2 hours, or
    // 7200 seconds. Rounding down would leave the time at -1800.
    const int shift = (-earliest + kSecondsPerHour - 1) / kSecondsPerHour * kSecondsPerHour;
    // A change falls at its local time plus the westward offset, so lowering the offset and
    // raising the time by the same shift leaves the moment alone. With offset 7200, time -3600 and
    // shift 3600, the sum is 3600 before and after. The caller must take the shift off the
    // resulting clock offset again.
    return ShiftedRule{standardName + TimeText(standardOffset - shift) + summerName +
                           TimeText(summerOffset - shift) + "," + start.date + "/" +
                           TimeText(start.time + shift) + "," + end.date + "/" +
                           TimeText(end.time + shift),
                       shift};
}

}  // namespace kalvero::chart
