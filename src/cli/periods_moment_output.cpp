/*
 * Finds the periods in force at a moment and writes them as text or JSON, for one listing or for
 * several lots side by side. The moment text becomes a Julian day once, each frame is searched
 * with that number, and small helpers format the result. The JSON is put together by hand, so the
 * helpers and their callers share the work of commas, line breaks and indents: a change in one has
 * to be matched in the other.
 */
#include "cli/periods_moment_output.h"

#include "cli/options.h"
#include "periods/active_periods.h"
#include "periods/moment_text.h"
#include "periods/row_format.h"
#include "rtl/json_text.h"

namespace kalvero::cli {

namespace {

// The "active" array's entries, each on its own line after `indent`.
std::string JsonEntries(const periods::ActivePeriods& active, bool longSignNames,
                        const std::string& indent) {
    const periods::TChronocrator engine;
    std::string json;
    for (std::size_t i = 0; i < active.levels.size(); ++i) {
        const periods::ActivePeriod& period = active.levels[i];
        // The separator goes before an entry, so the last one has no trailing comma. The entries
        // end without a line break, which the callers add before the closing bracket.
        json += (i == 0 ? "\n" : ",\n");
        // The level number is the enumerator's own value, here and in the text lines, so
        // renumbering the enumerators would change the output.
        json += indent + "{\"level\": " + std::to_string(static_cast<int>(period.level)) +
                ", \"sign\": " +
                rtl::JsonString(periods::FormatSignNames(engine, period.sign, longSignNames)) +
                ", \"begins\": " + rtl::JsonString(periods::MomentText(period.begins)) +
                ", \"ends\": " + rtl::JsonString(periods::MomentText(period.ends)) + "}";
    }
    return json;
}

std::string Json(const periods::ActivePeriods& active, double moment, bool longSignNames) {
    // "at" is written back from the parsed number, not copied from the option, so it has the same
    // form as the other moments.
    return "{\n  \"at\": " + rtl::JsonString(periods::MomentText(moment)) + ",\n  \"active\": [" +
           JsonEntries(active, longSignNames, "    ") +
           "\n  ],\n  \"next_change\": " + rtl::JsonString(periods::MomentText(active.nextChange)) +
           "\n}\n";
}

// Four spaces for the object and six for its entries set it one step deeper than the single
// listing's JSON. No comma or line break follows the closing brace, as the caller's loop places
// them.
std::string LotJson(const LotFrame& lot, const periods::ActivePeriods& active, bool longSignNames) {
    const periods::TChronocrator engine;
    return "    {\"lot\": " + rtl::JsonString(chart::LotKey(lot.lot)) + ", \"sign\": " +
           rtl::JsonString(periods::FormatSignNames(engine, lot.frame.startSign, longSignNames)) +
           ", \"active\": [" + JsonEntries(active, longSignNames, "      ") +
           "\n    ], \"next_change\": " + rtl::JsonString(periods::MomentText(active.nextChange)) +
           "}";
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

double ReadMomentOption(const std::string& option, const std::string& text) {
    try {
        // Only EMomentText becomes a UsageError with the option's name in front; other exceptions
        // pass through with their own type, which is how a date outside the calendar stays
        // distinguishable from a malformed text.
        return periods::MomentJulianDay(periods::ParseMomentText(text));
    } catch (const periods::EMomentText& error) {
        throw UsageError(option + " " + error.what());
    }
}

std::string LotsActivePeriodsOutput(const std::vector<LotFrame>& lots,
                                    const std::string& momentText, bool longSignNames, bool json) {
    // Read before the loop, so a bad moment is reported even when `lots` is empty, and all lots
    // are compared at the same instant.
    const double moment = ReadMomentOption("--at", momentText);
    const periods::TChronocrator engine;
    std::string output =
        json ? "{\n  \"at\": " + rtl::JsonString(periods::MomentText(moment)) + ",\n  \"lots\": ["
             : "";
    for (std::size_t i = 0; i < lots.size(); ++i) {
        // Each lot has its own frame, hence its own periods and its own next change. If one search
        // throws, the whole call fails and no partial output is returned.
        const periods::ActivePeriods active = periods::FindActivePeriods(lots[i].frame, moment);
        if (json) {
            output += (i == 0 ? "\n" : ",\n") + LotJson(lots[i], active, longSignNames);
        } else {
            output += std::string(chart::LotTitle(lots[i].lot)) + " (" +
                      periods::FormatSignNames(engine, lots[i].frame.startSign, longSignNames) +
                      ")\n" + Text(active, longSignNames);
        }
    }
    // The JSON opened before the loop is closed here; the text form needs no ending, since each
    // line already has its line break.
    return json ? output + "\n  ]\n}\n" : output;
}

std::string ActivePeriodsOutput(const periods::ListingFrame& frame, const std::string& momentText,
                                bool longSignNames, bool json) {
    const double moment = ReadMomentOption("--at", momentText);
    const periods::ActivePeriods active = periods::FindActivePeriods(frame, moment);
    return json ? Json(active, moment, longSignNames) : Text(active, longSignNames);
}

}  // namespace kalvero::cli
