/*
 * Writes a finished time lord stack as plain text or as one JSON object, working out no periods
 * itself. StackText and StackJson walk the stack in the same order: releasing, profection,
 * firdaria, next changes. The JSON is joined by hand from fragments whose indentation and commas
 * fit their place in StackJson, so a change to one helper can upset the layout around it. The
 * profection's start and sign come from the caller and must match the choices the stack was built
 * with, as nothing here compares them.
 */
#include "cli/timelords_output.h"

#include "periods/fortune_angle.h"
#include "periods/moment_text.h"
#include "rtl/json_text.h"
#include "timelords/change_text.h"

namespace kalvero::cli {

namespace {

using timelords::SignName;

std::string Span(double begins, double ends) {
    return periods::MomentText(begins) + " to " + periods::MomentText(ends);
}

// Gives the words after "from" in the profection heading; an empty lot stands for the Ascendant.
std::string StartName(std::optional<chart::Lot> profectFrom) {
    return profectFrom ? "the Lot of " + std::string(chart::LotTitle(*profectFrom))
                       : "the Ascendant";
}

// Names, keys and moments placed in the JSON as values pass through here, so quoting and escaping
// are left to one routine.
std::string Quoted(std::string_view text) {
    return rtl::JsonString(text);
}

// Returns two members without braces, so the caller must place it inside an object and add the
// commas around it.
std::string JsonSpan(double begins, double ends) {
    return "\"begins\": " + Quoted(periods::MomentText(begins)) +
           ", \"ends\": " + Quoted(periods::MomentText(ends));
}

// The levels and peaks are parallel lists: peaks[i] belongs to levels[i], so there must be at
// least as many peaks as levels.
std::string JsonReleasing(const timelords::LotReleasing& releasing) {
    std::string json = "    {\"lot\": " + Quoted(chart::LotKey(releasing.lot)) +
                       ", \"sign\": " + Quoted(SignName(releasing.lotSign)) + ", \"active\": [";
    for (std::size_t i = 0; i < releasing.periods.levels.size(); ++i) {
        const periods::ActivePeriod& period = releasing.periods.levels[i];
        // The separator goes before each item, a bare newline for the first and a comma with a
        // newline for later ones, which leaves no trailing comma.
        json += std::string(i == 0 ? "\n" : ",\n") +
                "      {\"level\": " + std::to_string(static_cast<int>(period.level)) +
                ", \"sign\": " + Quoted(SignName(period.sign)) + ", " +
                JsonSpan(period.begins, period.ends) +
                ", \"peak\": " + Quoted(periods::PeakName(releasing.peaks[i])) +
                ", \"loosing\": " + (period.loosing ? "true" : "false") + "}";
    }
    return json + "\n    ]}";
}

std::string JsonProfected(const timelords::ProfectedPeriod& period) {
    return "{\"sign\": " + Quoted(SignName(period.sign)) +
           ", \"lord\": " + Quoted(timelords::LordName(period.lord)) + ", " +
           JsonSpan(period.begins, period.ends) + "}";
}

// Serves both the period, which is always present and converts to an optional, and the sub-period,
// which may be absent and is then written as null.
std::string JsonFirdaria(const std::optional<timelords::FirdariaPeriod>& period) {
    if (!period) {
        return "null";
    }
    return "{\"lord\": " + Quoted(timelords::LordName(period->lord)) + ", " +
           JsonSpan(period->begins, period->ends) + "}";
}

// Writes a sign's name, or null when the change has no sign on that side; JsonLord does the same
// for lords.
std::string JsonRuler(std::optional<std::int32_t> sign) {
    return sign ? Quoted(SignName(*sign)) : "null";
}

std::string JsonLord(std::optional<timelords::Lord> lord) {
    return lord ? Quoted(timelords::LordName(*lord)) : "null";
}

// The same eight keys appear for every change, with null for signs or lords it lacks, so a reader
// can tell a sign change from a lord change without testing for missing keys.
std::string JsonChange(const timelords::TimeLordChange& change) {
    return "    {\"when\": " + Quoted(periods::MomentText(change.when)) +
           ", \"what\": " + Quoted(timelords::ChangeSubject(change)) +
           ", \"from_sign\": " + JsonRuler(change.fromSign) +
           ", \"to_sign\": " + JsonRuler(change.toSign) +
           ", \"from_lord\": " + JsonLord(change.fromLord) +
           ", \"to_lord\": " + JsonLord(change.toLord) +
           ", \"peak\": " + Quoted(periods::PeakName(change.peak)) +
           ", \"loosing\": " + (change.loosing ? "true" : "false") + "}";
}

}  // namespace

std::string StackText(const timelords::TimeLordStack& stack, std::optional<chart::Lot> profectFrom,
                      std::int32_t profectionSign) {
    std::string text = "Time lords at " + periods::MomentText(stack.moment) + " (age " +
                       std::to_string(stack.age) + ")\n";
    for (const timelords::LotReleasing& releasing : stack.releasing) {
        text += "Releasing from " + std::string(chart::LotTitle(releasing.lot)) + " (" +
                SignName(releasing.lotSign) + ")\n";
        // The index is needed because the peak marks are in a list of their own beside the
        // periods.
        for (std::size_t i = 0; i < releasing.periods.levels.size(); ++i) {
            const periods::ActivePeriod& period = releasing.periods.levels[i];
            text += "  Level " + std::to_string(static_cast<int>(period.level)) + ": " +
                    SignName(period.sign) + ", " + Span(period.begins, period.ends) +
                    timelords::MarksText(releasing.peaks[i], period.loosing) + "\n";
        }
    }
    const timelords::Profection& profection = stack.profection;
    text += "Profection from " + StartName(profectFrom) + " (" + SignName(profectionSign) + ")\n";
    // Year and month share one layout, so they are looped over as name and period pairs; the pairs
    // hold copies of the periods.
    for (const auto& [name, period] :
         {std::pair{"Year", profection.year}, std::pair{"Month", profection.month}}) {
        text += std::string("  ") + name + ": " + SignName(period.sign) + ", lord " +
                std::string(timelords::LordName(period.lord)) + ", " +
                Span(period.begins, period.ends) + "\n";
    }
    const timelords::Firdaria& firdaria = stack.firdaria;
    text += "Firdaria\n  Period: " + std::string(timelords::LordName(firdaria.period.lord)) + ", " +
            Span(firdaria.period.begins, firdaria.period.ends) + "\n";
    // A missing sub-period still gets its line, so the block has the same number of lines in
    // either case.
    text += firdaria.subPeriod
                ? "  Sub-period: " + std::string(timelords::LordName(firdaria.subPeriod->lord)) +
                      ", " + Span(firdaria.subPeriod->begins, firdaria.subPeriod->ends) + "\n"
                : "  Sub-period: none (the nodes' periods have none)\n";
    text += "Next changes\n";
    for (const timelords::TimeLordChange& change : stack.next) {
        text +=
            "  " + periods::MomentText(change.when) + "  " + timelords::ChangeText(change) + "\n";
    }
    return text;
}

std::string StackJson(const timelords::TimeLordStack& stack, std::optional<chart::Lot> profectFrom,
                      std::int32_t profectionSign) {
    std::string json = "{\n  \"at\": " + Quoted(periods::MomentText(stack.moment)) +
                       ",\n  \"age\": " + std::to_string(stack.age) + ",\n  \"lots\": [";
    for (std::size_t i = 0; i < stack.releasing.size(); ++i) {
        json += (i == 0 ? "\n" : ",\n") + JsonReleasing(stack.releasing[i]);
    }
    // The Ascendant is written as "ascendant" here, although the --profect-from option spells it
    // "asc".
    json += "\n  ],\n  \"profection\": {\"from\": " +
            Quoted(profectFrom ? chart::LotKey(*profectFrom) : "ascendant") +
            ", \"sign\": " + Quoted(SignName(profectionSign)) +
            ",\n    \"year\": " + JsonProfected(stack.profection.year) +
            ",\n    \"month\": " + JsonProfected(stack.profection.month) + "},\n";
    json += "  \"firdaria\": {\"period\": " + JsonFirdaria(stack.firdaria.period) +
            ",\n    \"sub_period\": " + JsonFirdaria(stack.firdaria.subPeriod) + "},\n";
    json += "  \"next_changes\": [";
    for (std::size_t i = 0; i < stack.next.size(); ++i) {
        json += (i == 0 ? "\n" : ",\n") + JsonChange(stack.next[i]);
    }
    // With no changes the array closes on the line where it opened, giving []; otherwise the
    // bracket gets a line of its own after the last item.
    return json + (stack.next.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

}  // namespace kalvero::cli
