/*
 * Translates the rules of a PeriodRules into keys, tokens and readable text, and back. Two static
 * tables work side by side, one of descriptions and one of accessors, and a rule is known by its
 * position in both. ChosenIndex and Choose move between a rule's enumerator and the position of
 * its choice; the settings, the differences and the rule set line are built on them. The year rule
 * stands apart: outside it is two settings, year and capricorn, inside one enumerator, so those
 * two keys have their own code.
 */
#include "periods/rule_choices.h"

#include <string>
#include <type_traits>

namespace kalvero::periods {

namespace {

constexpr std::string_view kBrennanReleasing =
    "C. Brennan, Hellenistic Astrology (Amor Fati 2017), the chapter on zodiacal releasing";
constexpr std::string_view kModernPractice = "modern practice";

// Reading and writing one rule of PeriodRules as the index of its choice; the enumerators are
// declared in the order of the choices.
template <auto Member>
std::size_t Get(const PeriodRules& rules) {
    // The enumerator's value is the choice's position, so a choice inserted into the table without
    // its enumerator at the same place would shift the ones after it.
    return static_cast<std::size_t>(rules.*Member);
}

template <auto Member>
void Set(PeriodRules& rules, std::size_t choice) {
    using Rule = std::remove_reference_t<decltype(rules.*Member)>;
    // No range check here: Choose compares the index with the table before it calls this.
    rules.*Member = static_cast<Rule>(choice);
}

// Plain function pointers give the members, whose enum types differ, one common signature, so that
// they can sit in one vector and be picked by index.
struct RuleAccess {
    std::size_t (*get)(const PeriodRules&);
    void (*set)(PeriodRules&, std::size_t);
};

// Builds the table in the order Access() lists the members; swapping two rules here but not there
// would read and write the wrong member. The first choice of a rule must be its default, because
// RuleDifferences passes over index 0. The strings are literals, so the views stay valid for the
// whole run.
std::vector<RuleDescription> MakeDescriptions() {
    return {
        {"year",
         "Year and Capricorn",
         {{"360-27", "360-day year, Capricorn 27 years",
           "Vettius Valens, Anthologies IV.4, months of 30 days; Capricorn 27 years as read by "
           "C. Brennan, Hellenistic Astrology (2017)"},
          {"360-30", "360-day year, Capricorn 30 years",
           "Capricorn with Saturn's minor years, like Aquarius: modern practice"},
          {"365.25-30", "365.25-day year, Capricorn 30 years",
           "calendar years of 365.25 days at every level: modern practice"}}},
        {"loosing",
         "Loosing of the bond",
         {{"2-4", "after the twelfth period of every sub-sequence, levels 2 to 4",
           "Vettius Valens, Anthologies IV.4"},
          {"2", "at level 2 only", kModernPractice},
          {"never", "never", kModernPractice}}},
        {"past-parent",
         "Level 3 and 4 rows past their parent's end",
         {{"grey", "shown greyed", "each sequence runs its full length: modern practice"},
          {"omit", "left out", "each sequence stops at its parent's end: modern practice"}}},
        {"peaks-from",
         "Peaks counted from",
         {{"fortune", "the Lot of Fortune, whatever lot is released", kBrennanReleasing},
          {"lot", "the released lot itself", kModernPractice}}},
        {"peak-grades",
         "Peak grading",
         {{"10-major", "10th sign major, 1st and 7th moderate, 4th minor", kBrennanReleasing},
          {"1-and-10-major", "1st and 10th major, 7th moderate, 4th minor", kModernPractice},
          {"10-only", "the 10th sign only", kModernPractice},
          {"angularity", "angular major, succedent moderate, cadent minor",
           "the angular, succedent and cadent places as three grades: modern practice"}}},
        {"night-lots",
         "The lots by night",
         {{"reversed", "reversed",
           "C. Brennan, Hellenistic Astrology (Amor Fati 2017), the chapter on the lots"},
          {"day", "the day formula always",
           "Ptolemy, Tetrabiblos III.10, Loeb edition tr. F. E. Robbins: by day and by night "
           "alike"}}},
        {"reckon",
         "The clock the periods are reckoned on",
         {{"local", "the birth's local clock", "dates in the birth's local time: modern practice"},
          {"ut", "universal time", "dates published in universal time: modern practice"}}},
        {"spirit-shift",
         "Spirit in Fortune's sign",
         {{"off", "released from its own sign", "Vettius Valens, Anthologies IV.4"},
          {"on", "released from the next sign when both lots share a sign", kModernPractice}}},
        {"eros-necessity",
         "The Lots of Eros and Necessity",
         {{"paulus", "Eros from Spirit to Venus, Necessity from Mercury to Fortune",
           "Paulus Alexandrinus, Introduction, tr. Greenbaum 2001, ch. 23"},
          {"valens", "Eros from Fortune to Spirit, Necessity from Spirit to Fortune",
           "Vettius Valens, Anthology, tr. Riley, IV.25"}}},
        {"life-years",
         "The years of life of the profections and the firdaria",
         {{"birthday", "from each birthday",
           "the anniversary of the birth date: Vettius Valens, Anthology, tr. Riley, book IV"},
          {"solar-return", "from each solar return",
           "the Sun's return to its place at the birth: Abu Ma'shar, On the Revolutions of the "
           "Years of Nativities, tr. Dykes 2019"}}},
        {"firdaria",
         "The nodes in the firdaria of a night birth",
         {{"nodes-last", "after the seven planets",
           "al-Biruni, Book of Instruction in the Elements of the Art of Astrology, tr. Wright "
           "1934"},
          {"nodes-after-mars", "right after Mars",
           "Bonatti, Book of Astronomy, tr. Dykes 2007, tr. 10, after Abu Ma'shar"}}},
    };
}

// A new rule needs its entry here at the same position as in MakeDescriptions: Choose checks the
// rule index against the descriptions and then uses it here unchecked.
const std::vector<RuleAccess>& Access() {
    static const std::vector<RuleAccess> access = {
        {Get<&PeriodRules::year>, Set<&PeriodRules::year>},
        {Get<&PeriodRules::loosing>, Set<&PeriodRules::loosing>},
        {Get<&PeriodRules::pastParent>, Set<&PeriodRules::pastParent>},
        {Get<&PeriodRules::peaksFrom>, Set<&PeriodRules::peaksFrom>},
        {Get<&PeriodRules::peakGrades>, Set<&PeriodRules::peakGrades>},
        {Get<&PeriodRules::nightLots>, Set<&PeriodRules::nightLots>},
        {Get<&PeriodRules::reckoning>, Set<&PeriodRules::reckoning>},
        {Get<&PeriodRules::spiritShift>, Set<&PeriodRules::spiritShift>},
        {Get<&PeriodRules::erosNecessity>, Set<&PeriodRules::erosNecessity>},
        {Get<&PeriodRules::lifeYears>, Set<&PeriodRules::lifeYears>},
        {Get<&PeriodRules::firdaria>, Set<&PeriodRules::firdaria>},
    };
    return access;
}

// The first name gets no separator because the text is still empty then: 27 and 30 give "27, 30".
std::string Listed(const std::vector<std::string_view>& names) {
    std::string text;
    for (const std::string_view name : names) {
        text += (text.empty() ? "" : ", ") + std::string(name);
    }
    return text;
}

[[noreturn]] void RefuseChoice(std::string_view key, std::string_view token,
                               const std::vector<std::string_view>& known) {
    throw ERuleChoice("'" + std::string(token) + "' is not a choice of " + std::string(key) +
                      "; the choices are " + Listed(known));
}

// The loops over the settings start one past this position, since RuleSettings and
// ApplyRuleSetting treat the year rule separately.
constexpr std::size_t kYearRule = 0;

// YearRule holds the year's length and Capricorn's years in one value, so a change of one has to
// carry the other along. 365.25 exists with Capricorn 30 only and overrides an earlier 27.
void ApplyYear(PeriodRules& rules, std::string_view token) {
    if (token == "365.25") {
        rules.year = YearRule::Days365Capricorn30;
    } else if (token == "360") {
        // Coming from 365.25 days, Capricorn keeps its 30 years; a rule that already has 360 days
        // stays as it is, with 27 or 30.
        if (rules.year == YearRule::Days365Capricorn30) {
            rules.year = YearRule::Days360Capricorn30;
        }
    } else {
        RefuseChoice("year", token, {"360", "365.25"});
    }
}

void ApplyCapricorn(PeriodRules& rules, std::string_view token) {
    if (token == "30") {
        if (rules.year == YearRule::Days360Capricorn27) {
            rules.year = YearRule::Days360Capricorn30;
        }
    } else if (token == "27") {
        // No enumerator joins 365.25 days with Capricorn 27, so the request is refused and the
        // rules stay unchanged.
        if (rules.year == YearRule::Days365Capricorn30) {
            throw ERuleChoice(
                "Capricorn 27 years goes with the 360-day year only; the year rules are " +
                Listed({"360 with Capricorn 27", "360 with Capricorn 30",
                        "365.25 with Capricorn 30"}));
        }
        rules.year = YearRule::Days360Capricorn27;
    } else {
        RefuseChoice("capricorn", token, {"27", "30"});
    }
}

}  // namespace

// Built at the first call and kept until the program ends, so callers may hold references and
// views into it.
const std::vector<RuleDescription>& RuleDescriptions() {
    static const std::vector<RuleDescription> descriptions = MakeDescriptions();
    return descriptions;
}

std::size_t ChosenIndex(const PeriodRules& rules, std::size_t rule) {
    return Access().at(rule).get(rules);
}

void Choose(PeriodRules& rules, std::size_t rule, std::size_t choice) {
    // Both indexes are checked before anything is written, so a refused call leaves the rules
    // unchanged.
    if (choice >= RuleDescriptions().at(rule).choices.size()) {
        throw std::out_of_range("no choice " + std::to_string(choice));
    }
    Access()[rule].set(rules, choice);
}

std::vector<RuleSetting> RuleSettings(const PeriodRules& rules) {
    // The two flags single out two of the three values; Days360Capricorn30 sets neither and so
    // comes out as 360 and 30.
    const bool year365 = rules.year == YearRule::Days365Capricorn30;
    const bool capricorn27 = rules.year == YearRule::Days360Capricorn27;
    // Year has to come before capricorn, so that applying the pair in order restores the rule from
    // any earlier state. From 365.25 with 30 to 360 with 27, year 360 first gives 360 with 30, and
    // capricorn 27 is then accepted.
    std::vector<RuleSetting> settings = {{"year", year365 ? "365.25" : "360"},
                                         {"capricorn", capricorn27 ? "27" : "30"}};
    const std::vector<RuleDescription>& descriptions = RuleDescriptions();
    for (std::size_t rule = kYearRule + 1; rule < descriptions.size(); ++rule) {
        const RuleDescription& description = descriptions[rule];
        // emplace_back builds the strings from the views; that conversion is explicit, so
        // push_back of a braced pair would not compile.
        settings.emplace_back(description.key, description.choices[ChosenIndex(rules, rule)].token);
    }
    return settings;
}

// The keys do not depend on the choices made, so the default rules serve to list them.
std::vector<std::string> RuleSettingKeys() {
    std::vector<std::string> keys;
    for (const RuleSetting& setting : RuleSettings({})) {
        keys.push_back(setting.first);
    }
    return keys;
}

// Looks for the key among the two halves of the year rule, then in the table, and writes only once
// a token has matched, so a throw leaves the rules as they were.
void ApplyRuleSetting(PeriodRules& rules, std::string_view key, std::string_view token) {
    if (key == "year") {
        ApplyYear(rules, token);
        return;
    }
    if (key == "capricorn") {
        ApplyCapricorn(rules, token);
        return;
    }
    const std::vector<RuleDescription>& descriptions = RuleDescriptions();
    for (std::size_t rule = kYearRule + 1; rule < descriptions.size(); ++rule) {
        if (descriptions[rule].key != key) {
            continue;
        }
        // Filled while searching, so it holds the full list of tokens by the time the loop ends
        // without a match.
        std::vector<std::string_view> known;
        for (std::size_t choice = 0; choice < descriptions[rule].choices.size(); ++choice) {
            known.push_back(descriptions[rule].choices[choice].token);
            if (descriptions[rule].choices[choice].token == token) {
                Choose(rules, rule, choice);
                return;
            }
        }
        RefuseChoice(key, token, known);
    }
    std::vector<std::string_view> keys;
    // Owns the strings that keys views, so it must live until the message is built.
    const std::vector<std::string> names = RuleSettingKeys();
    keys.assign(names.begin(), names.end());
    throw ERuleChoice("'" + std::string(key) + "' is not a rule; the rules are " + Listed(keys));
}

std::vector<std::string> RuleDifferences(const PeriodRules& rules) {
    std::vector<std::string> lines;
    const std::vector<RuleDescription>& descriptions = RuleDescriptions();
    for (std::size_t rule = 0; rule < descriptions.size(); ++rule) {
        const std::size_t chosen = ChosenIndex(rules, rule);
        // Index 0 is the default choice. The year rule is included here, as one rule with its
        // combined label, unlike in RuleSettings.
        if (chosen == 0) {
            continue;
        }
        const RuleChoice& choice = descriptions[rule].choices[chosen];
        lines.push_back(std::string(descriptions[rule].title) + ": " + std::string(choice.label) +
                        " (" + std::string(choice.note) + ")");
    }
    return lines;
}

std::string RuleSetLine(std::string_view setName, const PeriodRules& rules) {
    std::string line = "Rule set: " + std::string(setName);
    for (const std::string& difference : RuleDifferences(rules)) {
        line += "; " + difference;
    }
    return line;
}

}  // namespace kalvero::periods
