/*
 * Turns the text of a clock time into a fraction of a day and back. TryStrToTime lets ScanTime
 * walk the text once from left to right through a TimeScanner, which holds the text and the
 * position reached, and then passes the parts to EncodeTime. A scanner step moves the position
 * past what it matched, so the calls must follow the order of the written parts: hour, minute,
 * second, milliseconds, marker. A number that cannot be read ends the whole scan with nullopt,
 * which StrToTime turns into an exception.
 */
#include "rtl/time_text.h"

#include <cctype>

#include "rtl/convert_error.h"
#include "rtl/date_time_format.h"
#include "rtl/format_settings.h"
#include "rtl/text_conversion.h"

namespace kalvero::rtl {
namespace {

constexpr int kMaxNumberDigits = 4;
constexpr int kMillisecondDigits = 3;

// Keeps a view, not a copy, so the text must outlive the scanner. A failed Char or Word leaves the
// position alone, so another alternative can be tried; a failed Digits may have moved it, and
// ScanTime then gives up.
class TimeScanner {
  public:
    explicit TimeScanner(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
    }
    bool AtEnd() const { return pos_ == text_.size(); }

    bool Char(char wanted) {
        if (pos_ < text_.size() && text_[pos_] == wanted) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Up to four digits as a number.
    std::optional<int> Number() {
        const auto digits = Digits(kMaxNumberDigits);
        return digits ? std::optional<int>(digits->value) : std::nullopt;
    }

    // Digits after the decimal separator as milliseconds (".5" is 500, ".250" is 250).
    std::optional<int> Milliseconds() {
        auto digits = Digits(kMillisecondDigits);
        if (!digits) {
            return std::nullopt;
        }
        // The count of digits, not the value, sets the scale: ".05" gives value 5 and count 2, is
        // multiplied once and becomes 50.
        for (; digits->count < kMillisecondDigits; ++digits->count) {
            digits->value *= 10;
        }
        return digits->value;
    }

    // Matches a marker, ignoring case.
    bool Word(std::string_view word) {
        // An empty marker would match anywhere: with an empty AM string, "19:33" would read as AM
        // and then fail for an hour above 12.
        if (word.empty() || !StartsWithIgnoringCase(text_.substr(pos_), word)) {
            return false;
        }
        pos_ += word.size();
        return true;
    }

  private:
    struct DigitRun {
        int value;
        int count;
    };

    // One to `most` digits; none, or more than `most`, is no number.
    std::optional<DigitRun> Digits(int most) {
        DigitRun run{0, 0};
        // isdigit is undefined for negative values other than EOF, so the cast is needed where
        // char is signed.
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            if (++run.count > most) {
                return std::nullopt;
            }
            run.value = run.value * 10 + (text_[pos_++] - '0');
        }
        return run.count == 0 ? std::nullopt : std::optional<DigitRun>(run);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

enum class Meridiem { None, AM, PM };

Meridiem ScanMeridiem(TimeScanner& scan) {
    const FormatSettings& settings = formatSettings();
    if (scan.Word(settings.timeAMString) || scan.Word("AM")) {
        return Meridiem::AM;
    }
    if (scan.Word(settings.timePMString) || scan.Word("PM")) {
        return Meridiem::PM;
    }
    return Meridiem::None;
}

std::optional<ClockTime> ScanTime(std::string_view text) {
    const char separator = formatSettings().timeSeparator;
    TimeScanner scan(text);
    scan.SkipBlanks();
    ClockTime time;
    const auto hour = scan.Number();
    if (!hour) {
        return std::nullopt;
    }
    time.hour = *hour;
    if (scan.Char(separator)) {
        const auto minute = scan.Number();
        if (!minute) {
            return std::nullopt;
        }
        time.minute = *minute;
        if (scan.Char(separator)) {
            const auto second = scan.Number();
            if (!second) {
                return std::nullopt;
            }
            time.second = *second;
            if (scan.Char(formatSettings().decimalSeparator)) {
                const auto millisecond = scan.Milliseconds();
                if (!millisecond) {
                    return std::nullopt;
                }
                time.millisecond = *millisecond;
            }
        }
    }
    scan.SkipBlanks();
    const Meridiem meridiem = ScanMeridiem(scan);
    scan.SkipBlanks();
    if (!scan.AtEnd()) {
        return std::nullopt;
    }
    if (meridiem != Meridiem::None) {
        if (time.hour > 12) {
            return std::nullopt;
        }
        // The remainder turns 12 into 0 before the half day is added, so 12 AM gives 0, 12 PM
        // gives 12 and 7 PM gives 19.
        time.hour = (time.hour % 12) + (meridiem == Meridiem::PM ? 12 : 0);
    }
    // Number lets values up to 9999 through, so the ranges are checked here; three digits already
    // keep the milliseconds below 1000.
    if (time.hour >= 24 || time.minute >= 60 || time.second >= 60) {
        return std::nullopt;
    }
    return time;
}

}  // namespace

std::optional<double> TryStrToTime(std::string_view text) {
    const auto time = ScanTime(text);
    if (!time) {
        return std::nullopt;
    }
    return EncodeTime(time->hour, time->minute, time->second, time->millisecond);
}

double StrToTime(std::string_view text) {
    if (const auto time = TryStrToTime(text)) {
        return *time;
    }
    throw EConvertError("'" + std::string(text) + "' is not a valid time");
}

std::string TimeToStr(double time) {
    return FormatDateTime(formatSettings().longTimeFormat, time);
}

}  // namespace kalvero::rtl
