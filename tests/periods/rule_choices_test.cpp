/*
 * Checks the bridge between a PeriodRules value and its text forms: the described choices, the key
 * and token settings, and the line that names a rule set. Rules are changed by index through
 * Choose or by text through ApplyRuleSetting, and read back through ChosenIndex, RuleSettings or
 * RuleSetLine. The tests pin the order of keys, the default choices and the exact wording of
 * refusals, so a change to any of these texts shows up here.
 */
#include "periods/rule_choices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvero::periods {
namespace {

// Every combination of the rules' choices that the year rule allows, one rule at a time.
std::vector<PeriodRules> OneChangeEach() {
    std::vector<PeriodRules> all;
    const std::vector<RuleDescription>& rules = RuleDescriptions();
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        for (std::size_t choice = 0; choice < rules[rule].choices.size(); ++choice) {
            // A fresh default value for each choice keeps the result to one changed rule. Choice 0
            // is the default, so the plain default rules appear once per rule in the result.
            PeriodRules changed;
            Choose(changed, rule, choice);
            all.push_back(changed);
        }
    }
    return all;
}

TEST(RuleChoicesTest, ElevenRulesEachWithItsDefaultFirstAndASourceForEveryChoice) {
    const std::vector<RuleDescription>& rules = RuleDescriptions();
    ASSERT_EQ(rules.size(), 11u);
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        // Index 0 must be the default for each rule.
        EXPECT_EQ(ChosenIndex(PeriodRules{}, rule), 0u) << rules[rule].key;
        EXPECT_GE(rules[rule].choices.size(), 2u);
        for (const RuleChoice& choice : rules[rule].choices) {
            EXPECT_FALSE(choice.note.empty()) << rules[rule].key << " " << choice.token;
            EXPECT_FALSE(choice.label.empty());
        }
    }
    // Valid rule indexes run from 0 to 10, so 11 is the first one past the end.
    EXPECT_THROW(ChosenIndex(PeriodRules{}, 11), std::out_of_range);
    PeriodRules rules8;
    // Choice indexes count from 0 too, so refusing 3 means that rule 1 has at most three choices.
    EXPECT_THROW(Choose(rules8, 1, 3), std::out_of_range);
}

TEST(RuleChoicesTest, SettingsReadBackToTheSameRules) {
    for (const PeriodRules& rules : OneChangeEach()) {
        // Reading starts from the defaults, so a setting that RuleSettings failed to write would
        // leave its rule at the default and break the comparison for a changed rule.
        PeriodRules read;
        for (const auto& [key, token] : RuleSettings(rules)) {
            ApplyRuleSetting(read, key, token);
        }
        EXPECT_EQ(read, rules);
    }
    // There are twelve keys for eleven rules because the single YearRule value is written as two
    // settings, year and capricorn. The comparison also fixes their order, which the message for
    // an unknown rule repeats.
    const std::vector<std::string> keys = {
        "year",       "capricorn", "loosing",      "past-parent",    "peaks-from", "peak-grades",
        "night-lots", "reckon",    "spirit-shift", "eros-necessity", "life-years", "firdaria"};
    EXPECT_EQ(RuleSettingKeys(), keys);
}

TEST(RuleChoicesTest, YearAndCapricornMakeTheThreePeriodVariants) {
    const struct {
        const char* year;
        const char* capricorn;
        YearRule rule;
        int variant;
    } cases[] = {{"360", "27", YearRule::Days360Capricorn27, 2},
                 {"360", "30", YearRule::Days360Capricorn30, 1},
                 {"365.25", "30", YearRule::Days365Capricorn30, 0}};
    for (const auto& c : cases) {
        PeriodRules rules;
        // Each setting changes one half of the combined YearRule and must keep the other: year 360
        // followed by capricorn 30 ends as Days360Capricorn30.
        ApplyRuleSetting(rules, "year", c.year);
        ApplyRuleSetting(rules, "capricorn", c.capricorn);
        EXPECT_EQ(rules.year, c.rule);
        EXPECT_EQ(PeriodVariant(rules.year), c.variant);
    }
    PeriodRules year365;
    // The default has Capricorn at 27 years, which has no 365.25-day form, so choosing that year
    // alone must also move Capricorn to 30. Asking for 27 afterwards is refused.
    ApplyRuleSetting(year365, "year", "365.25");
    EXPECT_EQ(year365.year, YearRule::Days365Capricorn30);
    EXPECT_THROW(ApplyRuleSetting(year365, "capricorn", "27"), ERuleChoice);
}

TEST(RuleChoicesTest, UnknownRulesAndChoicesAreRefusedWithTheKnownOnes) {
    const struct {
        const char* key;
        const char* token;
        const char* message;
    } cases[] = {
        {"loosing", "5", "'5' is not a choice of loosing; the choices are 2-4, 2, never"},
        {"year", "365", "'365' is not a choice of year; the choices are 360, 365.25"},
        {"past-parent", "Grey",
         "'Grey' is not a choice of past-parent; the choices are grey, omit"},
        {"colour", "red",
         "'colour' is not a rule; the rules are year, capricorn, loosing, past-parent, "
         "peaks-from, peak-grades, night-lots, reckon, spirit-shift, eros-necessity, life-years, "
         "firdaria"},
    };
    for (const auto& c : cases) {
        PeriodRules rules;
        try {
            ApplyRuleSetting(rules, c.key, c.token);
            // Reached only when nothing was thrown; without it an accepted bad token would pass
            // unnoticed.
            ADD_FAILURE() << c.key << " " << c.token << " was taken";
        } catch (const ERuleChoice& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        // A refused setting must leave the rules as they were, here still at their defaults.
        EXPECT_EQ(rules, PeriodRules{});
    }
}

TEST(RuleChoicesTest, TheLineNamesTheSetAndEachRuleThatDiffers) {
    EXPECT_TRUE(RuleDifferences({}).empty());
    EXPECT_EQ(RuleSetLine(kDefaultRuleSetName, {}), "Rule set: default");
    PeriodRules rules;
    rules.loosing = LoosingRule::Never;
    rules.nightLots = NightLotsRule::DayFormula;
    // Differing rules follow the set's name, each after a semicolon, with the loosing before the
    // lots. Rules still at their defaults are not mentioned.
    EXPECT_EQ(RuleSetLine("mine", rules),
              "Rule set: mine; Loosing of the bond: never (modern practice); The lots by night: "
              "the day formula always (Ptolemy, Tetrabiblos III.10, Loeb edition tr. F. E. "
              "Robbins: by day and by night alike)");
}

}  // namespace
}  // namespace kalvero::periods
