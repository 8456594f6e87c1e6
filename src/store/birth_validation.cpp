/*
 * Judges a birth record before it is stored and turns each fault into a readable reason.
 * BirthProblems gathers the reasons in one list, so that a user sees them together, and CheckBirth
 * throws a single error when that list is not empty. The helpers append to the shared list and
 * leave it alone when their part is sound. The zone is tried last, and only on a record with no
 * other fault, because that test runs a real time conversion on the record's date and time.
 */
#include "store/birth_validation.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "chart/chart_errors.h"
#include "chart/civil_time.h"
#include "periods/birth_moment.h"
#include "periods/chronocrator.h"
#include "periods/listing_error.h"
#include "periods/period_listing.h"
#include "rtl/shortest_number_text.h"
#include "store/store_error.h"

namespace kalvero::store {

namespace {

// Well-formed UTF-8 (RFC 3629): no stray continuation bytes, no overlong forms, no surrogates.
bool IsValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length; 0 marks a byte that cannot start one. 0x80 to
        // 0xBF are continuation bytes, 0xC0 and 0xC1 could only begin overlong pairs, and from
        // 0xF5 on the code point would pass U+10FFFF.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        // Testing the length first keeps the reads of text[i + k] and text[i + 1] inside a string
        // that ends in mid-character.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        if (length > 2) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            // The second byte settles what the lead byte leaves open: E0 9F BF would be U+07FF,
            // which fits two bytes, ED A0 80 would be the surrogate U+D800, and F4 90 80 80 would
            // be U+110000.
            const bool overlong = (lead == 0xE0 && next < 0xA0) || (lead == 0xF0 && next < 0x90);
            const bool surrogate = lead == 0xED && next >= 0xA0;
            const bool beyond = lead == 0xF4 && next >= 0x90;
            if (overlong || surrogate || beyond) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// A name of nothing but spaces (ASCII white space, or a Unicode space character) is no name.
bool IsBlank(const std::string& text) {
    static constexpr std::string_view kSpaces[] = {
        " ",      "\t",     "\n",     "\r",     "\v",     "\f",     "\u00A0", "\u1680",
        "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007",
        "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
    std::string_view rest = text;
    while (!rest.empty()) {
        bool skipped = false;
        for (const std::string_view space : kSpaces) {
            // The entries differ in byte length, so a whole entry is compared and removed at a
            // time. Near the end substr returns what is left, and a longer entry just does not
            // match.
            if (rest.substr(0, space.size()) == space) {
                rest.remove_prefix(space.size());
                skipped = true;
                break;
            }
        }
        if (!skipped) {
            return false;
        }
    }
    return true;
}

std::string Number(double value) {
    return rtl::ShortestNumberText(value);
}

void CheckCoordinate(const std::optional<double>& value, const char* what, double limit,
                     std::vector<std::string>& problems) {
    if (value && !(std::isfinite(*value) && std::fabs(*value) <= limit)) {
        problems.push_back(std::string(what) + ' ' + Number(*value) + " is outside " +
                           Number(-limit) + " to " + Number(limit));
    }
}

void CheckTexts(const BirthRecord& birth, std::vector<std::string>& problems) {
    const std::pair<const char*, const std::string*> texts[] = {{"name", &birth.name},
                                                                {"place", &birth.place},
                                                                {"zone", &birth.zone},
                                                                {"sign", &birth.sign},
                                                                {"notes", &birth.notes}};
    for (const auto& [what, text] : texts) {
        if (!IsValidUtf8(*text)) {
            problems.push_back(std::string("the ") + what + " is not valid UTF-8 text");
        }
    }
}

// A zone must be a zone id the time-zone database knows or a fixed offset. Whether the birth
// time falls into a clock change is the chart's question, not the store's.
void CheckZone(const BirthRecord& birth, std::vector<std::string>& problems) {
    const std::optional<std::string> time = NormalizeTimeOfDay(birth.time);
    // An unreadable time yields no value, which compares unequal to any string, so past this line
    // `time` holds a value and can be dereferenced.
    if (birth.zone.empty() || time != birth.time) {
        return;
    }
    // The fields are cut at fixed places: "06:05:09" gives 6, 5 and 9, as stoi reads base 10
    // despite the leading zeros.
    const chart::CivilDateTime local{birth.year,
                                     birth.month,
                                     birth.day,
                                     std::stoi(time->substr(0, 2)),
                                     std::stoi(time->substr(3, 2)),
                                     std::stoi(time->substr(6, 2))};
    try {
        // The converted time is dropped; the call is made for the exception an unknown zone
        // raises. Without a longitude, 0.0 is passed.
        chart::ToUniversalTime(local, birth.zone, birth.longitude.value_or(0.0),
                               chart::Fold::Earlier);
    } catch (const chart::EUnknownZone& error) {
        problems.push_back(error.what());
    } catch (const std::runtime_error&) {
        // A date the calendar lacks is reported by the date check; a skipped hour is kept.
    }
}

}  // namespace

bool IsSignName(const std::string& text) {
    const periods::TChronocrator engine;
    // A round trip through the engine: the text is turned into a sign and the sign back into its
    // name. Only a text that comes back unchanged passes, so another spelling of a sign is
    // refused.
    return engine.ReturnSignText(engine.GetStartSign(text)) == text;
}

std::vector<std::string> BirthProblems(const BirthRecord& birth) {
    std::vector<std::string> problems;
    if (IsBlank(birth.name)) {
        problems.push_back("the name is empty");
    }
    try {
        periods::CheckBirthDate({birth.year, birth.month, birth.day});
    } catch (const periods::EListingOutOfRange& error) {
        problems.push_back(error.what());
    }
    // The stored text must already be in normalized form: a time that can be read but is written
    // differently fails just like one that cannot be read.
    if (NormalizeTimeOfDay(birth.time) != birth.time) {
        problems.push_back("'" + birth.time + "' is not a time of day HH:MM:SS");
    }
    CheckCoordinate(birth.latitude, "latitude", 90.0, problems);
    CheckCoordinate(birth.longitude, "longitude", 180.0, problems);
    if (birth.latitude.has_value() != birth.longitude.has_value()) {
        problems.push_back("a latitude needs a longitude and a longitude a latitude");
    }
    if (!IsSignName(birth.sign)) {
        problems.push_back("'" + birth.sign + "' is not a sign name (Aries ... Pisces)");
    }
    if (birth.generalPeriods < 0 || birth.generalPeriods > periods::kMaxGeneralPeriods) {
        problems.push_back("the number of general periods " + std::to_string(birth.generalPeriods) +
                           " is outside 0 to " + std::to_string(periods::kMaxGeneralPeriods));
    }
    CheckTexts(birth, problems);
    if (problems.empty()) {
        CheckZone(birth, problems);
    }
    return problems;
}

void CheckBirth(const BirthRecord& birth) {
    const std::vector<std::string> problems = BirthProblems(birth);
    if (problems.empty()) {
        return;
    }
    std::string message = "This birth cannot be saved: ";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        message += (i == 0 ? "" : "; ") + problems[i];
    }
    throw EStoreError(StoreProblem::InvalidBirth, message);
}

}  // namespace kalvero::store
