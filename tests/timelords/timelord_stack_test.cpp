#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "calendar/date.h"
#include "periods/moment_text.h"
#include "timelords/life_oracle.h"
#include "timelords/timelord_stack.h"

namespace kalvero::timelords {
namespace {

using chart::Lot;

constexpr oracle::Birth kBirth{1975, 8, 2, 13, 10};
constexpr double kMinute = 1.0 / 1440.0;

// A day birth with the Ascendant in Libra, Fortune in Cancer, Spirit in Sagittarius and Eros in
// Aquarius.
StackBirth Birth(chart::Sect sect) {
    StackBirth birth;
    birth.birthJulianDay = oracle::Birthday(kBirth, 0);
    birth.sect = sect;
    birth.ascendantSign = 6;
    birth.lotSigns = {3, 8, 10, 0, 1, 2, 4, 5, 7};
    return birth;
}

BirthdayYears Years() {
    return BirthdayYears({kBirth.year, kBirth.month, kBirth.day},
                         (kBirth.hour * 60 + kBirth.minute) / 1440.0);
}

// What a change is about, as one key, and the ruler it shows.
struct State {
    std::map<std::string, std::string> rulers;
};

std::string Key(const TimeLordChange& change) {
    switch (change.kind) {
        case ChangeKind::Releasing:
            return std::string(chart::LotKey(change.lot)) + std::to_string(change.level);
        case ChangeKind::ProfectionYear:
            return "year";
        case ChangeKind::ProfectionMonth:
            return "month";
        case ChangeKind::FirdariaPeriod:
            return "firdaria";
        case ChangeKind::FirdariaSub:
            return "firdaria sub";
    }
    return {};
}

std::string Ruler(std::optional<std::int32_t> sign, std::optional<Lord> lord) {
    return (sign ? std::to_string(*sign) : "-") + "/" + (lord ? std::string(LordName(*lord)) : "-");
}

// Every time lord of a stack, each found on its own.
State StateOf(const TimeLordStack& stack) {
    State state;
    for (const LotReleasing& releasing : stack.releasing) {
        for (int level = 0; level < 4; ++level) {
            state.rulers[std::string(chart::LotKey(releasing.lot)) + std::to_string(level + 1)] =
                Ruler(releasing.periods.levels[static_cast<std::size_t>(level)].sign % 12,
                      std::nullopt);
        }
    }
    state.rulers["year"] = Ruler(stack.profection.year.sign, stack.profection.year.lord);
    state.rulers["month"] = Ruler(stack.profection.month.sign, stack.profection.month.lord);
    state.rulers["firdaria"] = Ruler(std::nullopt, stack.firdaria.period.lord);
    state.rulers["firdaria sub"] = Ruler(
        std::nullopt, stack.firdaria.subPeriod ? std::optional<Lord>(stack.firdaria.subPeriod->lord)
                                               : std::nullopt);
    return state;
}

struct StackCase {
    const char* name;
    chart::Sect sect;
    oracle::Birth at;
    int next;
    ChangeKind among;  // a change the next ones must include
};

class NextChanges : public ::testing::TestWithParam<StackCase> {};

// Replaying the next changes onto the stack at the moment gives, at every hour up to the last
// change, the time lords that each sequence gives on its own at that hour.
TEST_P(NextChanges, AgreeWithEachSequenceHourByHour) {
    const StackCase& c = GetParam();
    const StackBirth birth = Birth(c.sect);
    const BirthdayYears years = Years();
    StackChoices choices;
    choices.lots = {Lot::Fortune, Lot::Spirit, Lot::Eros};
    choices.nextChanges = c.next;
    const double moment = oracle::Birthday(c.at, 0);
    const TimeLordStack stack = StackAt(birth, years, choices, moment);
    ASSERT_EQ(stack.next.size(), static_cast<std::size_t>(c.next));
    EXPECT_TRUE(std::any_of(stack.next.begin(), stack.next.end(),
                            [&](const TimeLordChange& change) { return change.kind == c.among; }));

    StackChoices alone = choices;
    alone.nextChanges = 0;
    State replayed = StateOf(stack);
    std::size_t applied = 0;
    double previous = moment;
    for (double hour = moment; hour < stack.next.back().when; hour += 1.0 / 24.0) {
        while (applied < stack.next.size() && stack.next[applied].when <= hour) {
            const TimeLordChange& change = stack.next[applied];
            EXPECT_GE(change.when, previous);
            EXPECT_GT(change.when, moment);
            previous = change.when;
            std::string& ruler = replayed.rulers[Key(change)];
            EXPECT_EQ(ruler, Ruler(change.fromSign, change.fromLord)) << Key(change);
            ruler = Ruler(change.toSign, change.toLord);
            ++applied;
        }
        const TimeLordStack own = StackAt(birth, years, alone, hour);
        ASSERT_EQ(replayed.rulers, StateOf(own).rulers) << periods::MomentText(hour);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, NextChanges,
    ::testing::Values(
        // Three days before the tenth birthday: the profected year and the firdaria period
        // (the Sun's to Venus') change among the releasing's changes.
        StackCase{"DayAcrossABirthday",
                  chart::Sect::Day,
                  {1985, 7, 30, 8, 0},
                  40,
                  ChangeKind::FirdariaPeriod},
        // Within the North Node's period by night (no sub-periods), up to the South Node's.
        StackCase{"NightIntoTheSouthNode",
                  chart::Sect::Night,
                  {2048, 7, 25, 0, 0},
                  30,
                  ChangeKind::FirdariaPeriod},
        StackCase{"AtTheBirth", chart::Sect::Day, {1975, 8, 2, 13, 10}, 12, ChangeKind::Releasing}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST(Stack, ReleasingPeaksCountFromFortune) {
    StackChoices choices;
    choices.lots = {Lot::Spirit};
    const double moment = oracle::Moment(1990, 1, 1);
    const TimeLordStack stack = StackAt(Birth(chart::Sect::Day), Years(), choices, moment);
    ASSERT_EQ(stack.releasing.size(), 1U);
    // Spirit's first general period is Sagittarius, the 6th sign from Fortune in Cancer: no
    // peak; its second, Capricorn, is the 7th: a moderate one.
    EXPECT_EQ(stack.releasing[0].periods.levels[0].sign % 12, 9);
    EXPECT_EQ(stack.releasing[0].peaks[0], periods::Peak::Moderate);
    EXPECT_EQ(stack.age, 14);
}

TEST(Stack, ProfectsFromTheChosenStart) {
    StackChoices choices;
    const double moment = oracle::Moment(1990, 1, 1);
    EXPECT_EQ(StackAt(Birth(chart::Sect::Day), Years(), choices, moment).profection.year.sign,
              (6 + 14) % 12);
    choices.profectFrom = Lot::Fortune;
    EXPECT_EQ(StackAt(Birth(chart::Sect::Day), Years(), choices, moment).profection.year.sign,
              (3 + 14) % 12);
}

TEST(Stack, RefusesWhatItCannotShow) {
    const StackBirth birth = Birth(chart::Sect::Day);
    const double moment = oracle::Moment(1990, 1, 1);
    StackChoices none;
    none.lots.clear();
    EXPECT_THROW(StackAt(birth, Years(), none, moment), EStackChoice);
    StackChoices twice;
    twice.lots = {Lot::Eros, Lot::Fortune, Lot::Eros};
    EXPECT_THROW(StackAt(birth, Years(), twice, moment), EStackChoice);
    const StackChoices defaults;
    EXPECT_THROW(StackAt(birth, Years(), defaults, birth.birthJulianDay - kMinute),
                 periods::EMomentOutOfRange);
    EXPECT_THROW(StackAt(birth, Years(), defaults, 5373484.5), periods::EMomentOutOfRange);
}

TEST(Stack, AMomentInTheBirthsMinuteIsTheBirth) {
    // The birth keeps its seconds; a moment is given to the minute.
    StackBirth birth = Birth(chart::Sect::Day);
    const double minuteStart = birth.birthJulianDay;
    birth.birthJulianDay += 40.0 / 86400.0;
    const TimeLordStack stack = StackAt(birth, Years(), {}, minuteStart);
    EXPECT_EQ(stack.moment, birth.birthJulianDay);
    EXPECT_EQ(stack.age, 0);
    EXPECT_EQ(stack.releasing.at(0).periods.levels[0].begins, birth.birthJulianDay);
    EXPECT_THROW(StackAt(birth, Years(), {}, minuteStart - kMinute), periods::EMomentOutOfRange);
}

TEST(Stack, ChangesOfASpanAreTheFirstOfTheUnboundedOnes) {
    StackChoices choices;
    choices.nextChanges = 200;
    const double moment = oracle::Moment(1990, 1, 1);
    const TimeLordStack all = StackAt(Birth(chart::Sect::Day), Years(), choices, moment);
    choices.changesUntil = moment + 40.0;
    const TimeLordStack span = StackAt(Birth(chart::Sect::Day), Years(), choices, moment);
    ASSERT_FALSE(span.next.empty());
    ASSERT_LT(span.next.size(), all.next.size());
    EXPECT_LT(span.next.back().when, moment + 40.0);
    EXPECT_GE(all.next[span.next.size()].when, moment + 40.0);
    for (std::size_t i = 0; i < span.next.size(); ++i) {
        EXPECT_EQ(span.next[i].when, all.next[i].when);
        EXPECT_EQ(Key(span.next[i]), Key(all.next[i]));
    }
}

TEST(Stack, NoChangesBeyondTheSupportedYears) {
    // A birth late in 9999: every sequence stops at the end of the supported years.
    StackBirth birth = Birth(chart::Sect::Day);
    const periods::BirthDate date{9999, 12, 20};
    calendar::TDate calendarDate;
    birth.birthJulianDay = periods::BirthJulianDay(calendarDate, date, 0.5);
    const BirthdayYears years(date, 0.5);
    StackChoices choices;
    choices.nextChanges = 1000;
    const TimeLordStack stack = StackAt(birth, years, choices, birth.birthJulianDay + 1.0);
    ASSERT_FALSE(stack.next.empty());
    EXPECT_LT(stack.next.size(), 1000U);
    EXPECT_LT(stack.next.back().when, 5373484.5);
}

}  // namespace
}  // namespace kalvero::timelords
