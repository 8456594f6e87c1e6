/*
 * Checks how named sets of period rules live in a births file and how births refer to them.
 * Several tests close the store and open another on the same path, so what they read comes from
 * the file and not from memory. The set "default" is built in: it can be read and chosen without
 * being saved. Edits made directly through RawSqlite happen while no store is open, and the next
 * opening has to deal with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "birth_samples.h"
#include "periods/rule_choices.h"
#include "raw_sqlite.h"
#include "store/birth_store.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "temp_folder.h"

namespace kalvero::store {
namespace {

using periods::PeriodRules;

class RuleSetStoreTest : public ::testing::Test {
  protected:
    TempFolder folder_;
    ManualUtcClock clock_{1767323045006, 1000};
    // A path in place of a store member, because the tests decide when the file is opened and
    // closed.
    const std::string path_ = folder_.File("births.sqlite");

    // Chooses four rules and leaves the others at their defaults.
    static PeriodRules Mine() {
        PeriodRules rules;
        rules.year = periods::YearRule::Days365Capricorn30;
        rules.loosing = periods::LoosingRule::Never;
        rules.peakGrades = periods::PeakGradeRule::Angularity;
        rules.reckoning = periods::ReckoningRule::UniversalTime;
        return rules;
    }

    // Compares the whole message, so the wording and the list of names in it are fixed by these
    // tests. An exception of another type is not caught and fails the test.
    template <typename Call>
    static void ExpectProblem(StoreProblem problem, const std::string& message, Call call) {
        try {
            call();
            ADD_FAILURE() << "no error, expected: " << message;
        } catch (const EStoreError& error) {
            EXPECT_EQ(error.Problem(), problem) << error.what();
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
};

TEST_F(RuleSetStoreTest, SetsAreSavedReplacedListedAndRemovedAcrossOpenings) {
    {
        BirthStore store(path_, clock_);
        EXPECT_TRUE(store.RuleSetNames().empty());
        store.SaveRuleSet("valens strict", PeriodRules{});
        store.SaveRuleSet("Mine", PeriodRules{});
        // Saving under a name already in use replaces the set: one "Mine" is listed below, with
        // these later rules.
        store.SaveRuleSet("Mine", Mine());
    }
    BirthStore store(path_, clock_);
    // The built-in set is not among the names listed, although GetRuleSet answers to it and the
    // error messages put it first.
    EXPECT_EQ(store.RuleSetNames(), (std::vector<std::string>{"Mine", "valens strict"}));
    EXPECT_EQ(store.GetRuleSet("Mine"), Mine());
    EXPECT_EQ(store.GetRuleSet("valens strict"), PeriodRules{});
    EXPECT_EQ(store.GetRuleSet("default"), PeriodRules{});
    // Names are matched with their case, and Find gives an empty result where Get would be
    // expected to have a set.
    EXPECT_FALSE(store.FindRuleSet("mine"));
    store.RemoveRuleSet("Mine");
    EXPECT_EQ(store.RuleSetNames(), std::vector<std::string>{"valens strict"});
    ExpectProblem(StoreProblem::UnknownRuleSet,
                  "No rule set is named 'Mine'; the sets are default, valens strict",
                  [&] { store.RemoveRuleSet("Mine"); });
}

TEST_F(RuleSetStoreTest, TheBuiltInSetAndBadNamesAreRefused) {
    BirthStore store(path_, clock_);
    const std::string builtIn = "The built-in set 'default' cannot be changed or removed";
    ExpectProblem(StoreProblem::InvalidRuleSet, builtIn,
                  [&] { store.SaveRuleSet("default", Mine()); });
    ExpectProblem(StoreProblem::InvalidRuleSet, builtIn, [&] { store.RemoveRuleSet("default"); });
    // Refused are an empty name, one with a leading space, one with a line break and one of 101
    // characters.
    const std::vector<std::string> badNames = {"", " padded", "two\nlines", std::string(101, 'x')};
    for (const std::string& name : badNames) {
        EXPECT_THROW(store.SaveRuleSet(name, Mine()), EStoreError) << name;
    }
    EXPECT_TRUE(store.RuleSetNames().empty());
    EXPECT_EQ(store.GetRuleSet("default"), PeriodRules{});
}

TEST_F(RuleSetStoreTest, ABirthNamesItsSetWhichThenCannotBeRemoved) {
    BirthStore store(path_, clock_);
    const std::int64_t id = store.Add(SampleBirth()).id;
    const std::int64_t other = store.Add(SampleBirth("other")).id;
    // A birth that was never given a set counts as using the built-in one.
    EXPECT_EQ(store.BirthRuleSet(id), "default");
    store.SaveRuleSet("Mine", Mine());
    store.SetBirthRuleSet(id, "Mine");
    EXPECT_EQ(store.BirthRuleSet(id), "Mine");
    EXPECT_EQ(store.BirthRuleSet(other), "default");
    ExpectProblem(StoreProblem::UnknownRuleSet,
                  "No rule set is named 'Yours'; the sets are default, Mine",
                  [&] { store.SetBirthRuleSet(id, "Yours"); });
    // The count of 1 also shows that the refused choice of "Yours" left the birth with "Mine".
    ExpectProblem(StoreProblem::InvalidRuleSet,
                  "The rule set 'Mine' is named by 1 saved birth; choose another set for them "
                  "first",
                  [&] { store.RemoveRuleSet("Mine"); });
    EXPECT_THROW(store.SetBirthRuleSet(9999, "Mine"), EStoreError);
    EXPECT_THROW(store.BirthRuleSet(9999), EStoreError);
    // Removing the birth ends its use of the set, so the same removal that failed above now
    // succeeds.
    store.Remove(id);
    store.RemoveRuleSet("Mine");
    store.SetBirthRuleSet(other, "default");
    EXPECT_EQ(store.BirthRuleSet(other), "default");
}

TEST_F(RuleSetStoreTest, AFileOfTheSecondVersionIsUpgradedWithNothingLost) {
    BirthRecord saved;
    {
        BirthStore store(path_, clock_);
        saved = store.Add(SampleBirth());
    }
    {
        // The same file as the second version left it.
        const RawSqlite raw(path_);
        // Both tables for rule sets go and the version number is put back to 2. The births table
        // is not touched, so the record saved above must survive the upgrade. The scope ends
        // before the store opens the file again.
        raw.Run("DROP TABLE rule_sets");
        raw.Run("DROP TABLE birth_rule_sets");
        raw.Run("PRAGMA user_version = 2");
    }
    BirthStore store(path_, clock_);
    EXPECT_EQ(store.Get(saved.id), saved);
    EXPECT_EQ(store.BirthRuleSet(saved.id), "default");
    store.SaveRuleSet("Mine", Mine());
    store.SetBirthRuleSet(saved.id, "Mine");
    EXPECT_EQ(store.GetRuleSet(store.BirthRuleSet(saved.id)), Mine());
    const RawSqlite raw(path_);
    // The number is read straight from the file, which shows that the upgrade was written and not
    // just applied in memory.
    EXPECT_EQ(raw.Run("PRAGMA user_version").toInt(), kSchemaVersion);
}

TEST_F(RuleSetStoreTest, AStoredChoiceThisProgramDoesNotKnowIsReportedNotGuessed) {
    {
        BirthStore store(path_, clock_);
        store.SaveRuleSet("Mine", Mine());
    }
    {
        const RawSqlite raw(path_);
        // Each rule is stored as a row with its choice as text, so an unknown word can be put in
        // place of a valid one.
        raw.Run("UPDATE rule_sets SET choice = 'sometimes' WHERE rule = 'loosing'");
    }
    BirthStore store(path_, clock_);
    // The file still opens; the error comes when this set is read. It names the rule and its valid
    // choices, and no default is put in place of the unknown word.
    ExpectProblem(StoreProblem::InvalidRuleSet,
                  "The rule set 'Mine' holds a rule this program does not know ('sometimes' is "
                  "not a choice of loosing; the choices are 2-4, 2, never)",
                  [&] { store.GetRuleSet("Mine"); });
}

}  // namespace
}  // namespace kalvero::store
