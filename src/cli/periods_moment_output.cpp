#include "cli/periods_moment_output.h"

#include "cli/options.h"
#include "periods/active_periods.h"
#include "periods/moment_text.h"
#include "periods/row_format.h"
#include "rtl/json_text.h"

namespace kalvero::cli {

namespace {

double ReadMoment(const std::string& text) {
    try {
        return periods::MomentJulianDay(periods::ParseMomentText(text));
    } catch (const periods::EMomentText& error) {
        throw UsageError(std::string("--at ") + error.what());
    }
}

std::string Json(const periods::ActivePeriods& active, double moment, bool longSignNames) {
    const periods::TChronocrator engine;
    std::string json =
        "{\n  \"at\": " + rtl::JsonString(periods::MomentText(moment)) + ",\n  \"active\": [";
    for (std::size_t i = 0; i < active.levels.size(); ++i) {
        const periods::ActivePeriod& period = active.levels[i];
        json += (i == 0 ? "\n" : ",\n");
        json += "    {\"level\": " + std::to_string(static_cast<int>(period.level)) +
                ", \"sign\": " +
                rtl::JsonString(periods::FormatSignNames(engine, period.sign, longSignNames)) +
                ", \"begins\": " + rtl::JsonString(periods::MomentText(period.begins)) +
                ", \"ends\": " + rtl::JsonString(periods::MomentText(period.ends)) + "}";
    }
    return json +
           "\n  ],\n  \"next_change\": " + rtl::JsonString(periods::MomentText(active.nextChange)) +
           "\n}\n";
}

std::string Text(const periods::ActivePeriods& active, bool longSignNames) {
    const periods::TChronocrator engine;
    std::string text;
    for (const periods::ActivePeriod& period : active.levels) {
        text += "Level " + std::to_string(static_cast<int>(period.level)) + ": " +
                periods::FormatSignNames(engine, period.sign, longSignNames) + ", " +
                periods::MomentText(period.begins) + " to " + periods::MomentText(period.ends) +
                "\n";
    }
    return text;
}

}  // namespace

std::string ActivePeriodsOutput(const periods::ListingFrame& frame, const std::string& momentText,
                                bool longSignNames, bool json) {
    const double moment = ReadMoment(momentText);
    const periods::ActivePeriods active = periods::FindActivePeriods(frame, moment);
    return json ? Json(active, moment, longSignNames) : Text(active, longSignNames);
}

}  // namespace kalvero::cli
