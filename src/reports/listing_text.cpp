/*
 * Turns a birth and its period rows into plain lines of text. ListingTextHeader builds the heading
 * from small helpers, and a place or zone helper that returns an empty string makes its line drop
 * out. RowsWithMarks works apart from the header: it measures the rows first, then sets the
 * wording of MarksColumnText beside them in one aligned column. Nothing is kept between calls.
 */
#include "reports/listing_text.h"

#include <algorithm>
#include <cstdio>

#include "chart/birth_clock.h"
#include "chart/lot_names.h"
#include "periods/moment_text.h"
#include "zodiac/sign_index.h"
#include "zodiac/sign_names.h"

namespace kalvero::reports {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a letter stored as 0xC3
// 0xA9 counts once. Padding by size() would put the marks of such rows out of line.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

std::string Degrees(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

std::string PlaceLine(const ReportBirth& birth) {
    std::string where;
    // One coordinate alone fixes no point, so both must be known; otherwise the place stands
    // without brackets.
    if (birth.latitude && birth.longitude) {
        where = Degrees(*birth.latitude) + ", " + Degrees(*birth.longitude);
    }
    if (birth.place.empty()) {
        return where;
    }
    return where.empty() ? birth.place : birth.place + " (" + where + ")";
}

std::string ZoneLine(const ReportBirth& birth) {
    if (birth.zone.empty()) {
        return {};
    }
    // Unknown is the empty optional, not zero: an offset of 0 seconds still gets its brackets.
    if (!birth.utcOffsetSeconds) {
        return birth.zone;
    }
    return birth.zone + " (" + chart::ClockOffsetLabel(*birth.utcOffsetSeconds) + " at the birth)";
}

std::string StartLine(const ListingTextBirth& birth) {
    const std::string sign(zodiac::LongSignName(birth.frame.startSign % zodiac::kSignCount));
    // Whatever LotOfKey does not take for a lot's key, such as "sign", falls through to "chosen by
    // hand".
    if (const std::optional<chart::Lot> lot = chart::LotOfKey(birth.birth.startFrom)) {
        return sign + ", the sign of the Lot of " + std::string(chart::LotTitle(*lot));
    }
    return sign + ", chosen by hand";
}

}  // namespace

std::vector<std::string> ListingTextHeader(const ListingTextBirth& birth) {
    std::vector<std::string> lines;
    lines.push_back("Periods of " + birth.name);
    const bool universal = birth.frame.rules.reckoning == periods::ReckoningRule::UniversalTime;
    lines.push_back(
        "Born: " +
        periods::StyledMomentTextWithSeconds(birth.frame.birthJulianDay, birth.dateStyle) +
        (universal ? " (universal time)" : " (local time)"));
    if (const std::string place = PlaceLine(birth.birth); !place.empty()) {
        lines.push_back("Place: " + place);
    }
    if (const std::string zone = ZoneLine(birth.birth); !zone.empty()) {
        lines.push_back("Zone: " + zone);
    }
    lines.push_back("Starting sign: " + StartLine(birth));
    if (!birth.ruleSetLine.empty()) {
        lines.push_back(birth.ruleSetLine);
    }
    lines.push_back("Marks: peaks counted from " +
                    std::string(zodiac::LongSignName(birth.peaksCountedFrom % zodiac::kSignCount)) +
                    "; loosing: the loosing of the bond");
    return lines;
}

std::string MarksColumnText(const RowMarks& marks) {
    std::string text(periods::PeakName(marks.peak));
    if (!text.empty()) {
        text += " peak";
    }
    if (marks.loosing) {
        text += text.empty() ? "loosing" : ", loosing";
    }
    return text;
}

std::vector<std::string> RowsWithMarks(const std::vector<std::string>& rows,
                                       const std::vector<std::optional<RowMarks>>& marks) {
    // Unmarked rows count towards the width too, so the column clears the longest row of the list.
    std::size_t widest = 0;
    for (const std::string& row : rows) {
        widest = std::max(widest, CharacterCount(row));
    }
    std::vector<std::string> written;
    written.reserve(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The bounds test must come first, since marks may be shorter than rows.
        const std::string column =
            k < marks.size() && marks[k] ? MarksColumnText(*marks[k]) : std::string();
        if (column.empty()) {
            written.push_back(rows[k]);
            continue;
        }
        // With a widest row of 20 characters, a row of 17 gets 20 - 17 + 2 = 5 blanks, so its
        // marks start after 22 characters, as in every marked row.
        written.push_back(rows[k] + std::string(widest - CharacterCount(rows[k]) + 2, ' ') +
                          column);
    }
    return written;
}

}  // namespace kalvero::reports
