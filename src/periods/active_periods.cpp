/*
 * Finds the four nested periods, general down to level 4, that contain a moment, together with the
 * row each has in the listing or the drill-down. FindActivePeriods checks the moment, walks the
 * general periods from the birth, then searches each lower level inside the period found above it,
 * so every step needs the result of the one before. The walks repeat the listings' own additions
 * and end conditions, since the row numbers are right only while both agree. Boundaries are
 * compared in whole milliseconds, and a moment on a boundary belongs to the period that begins
 * there.
 */
#include "periods/active_periods.h"

#include <array>
#include <cmath>
#include <string>

#include "calendar/date.h"
#include "periods/chronocrator.h"
#include "periods/moment_text.h"
#include "periods/period_loops.h"
#include "periods/row_format.h"
#include "periods/sign_sequence.h"

namespace kalvero::periods {

namespace {

constexpr int kSignCount = 12;
constexpr int kFirstPositionAfterLoosing = 13;
constexpr std::int32_t kGeneralPeriodsBeforeLoosing = 12;
constexpr int kLevel3 = 3;
constexpr int kLevel4 = 4;

// Compares in whole milliseconds, so two ends that differ only by floating-point noise count as
// equal and the first is returned.
double Earlier(double a, double b) {
    return MillisecondCount(a) <= MillisecondCount(b) ? a : b;
}

// Row counts that depend only on a sign's index, worked out on first use within one search.
// One instance counts one kind of row.
class RowCounts {
  public:
    RowCounts(TChronocrator& engine, const PeriodRules& rules)
        : engine_(engine), variant_(PeriodVariant(rules.year)), rules_(rules) {
        // Zero is a possible count, so -1 marks a sign not yet worked out.
        counts_.fill(-1);
    }

    // Sub-period rows that the general list writes under a general period of the sign.
    std::size_t SubRowsOfGeneral(std::int32_t sign) {
        // The first sub-period shares the general period's own row, so only later ones are
        // counted. With a length of 100 and sub-periods of 40, 30 and 30, they begin at 40, 70 and
        // 100, giving 3 rows.
        return Cached(sign, [&] {
            const double length = ListingPeriodLength(engine_, kGeneralLevel, sign, variant_);
            SignSequence signs(engine_, sign, LoosesBondAt(rules_.loosing, kSubLevel));
            std::size_t rows = 0;
            double elapsed = 0.0;
            while (elapsed < length) {
                elapsed += ListingPeriodLength(engine_, kSubLevel, signs.Current(), variant_);
                signs.Step();
                // A sub-period beginning exactly at the end still gets a row; one beginning past
                // it does not. FindInSequence follows the same rule when listedAtEnd is set.
                if (elapsed > length) {
                    break;
                }
                ++rows;
            }
            return rows;
        });
    }

    // Level-4 rows that the drill-down writes under a level-3 period of the sign.
    std::size_t Level4RowsOfLevel3(std::int32_t sign) {
        // Unlike the sub-period count, this includes the first level-4 period, because the level-3
        // period has a separate row above it.
        return Cached(sign, [&] {
            const double length = engine_.GetLevel3Period(variant_, sign);
            SignSequence signs(engine_, sign, LoosesBondAt(rules_.loosing, kLevel4));
            std::size_t rows = 0;
            double elapsed = 0.0;
            while (BeginsBeforeEnd(elapsed, length)) {
                elapsed += engine_.GetLevel4Period(variant_, signs.Current());
                signs.Step();
                ++rows;
            }
            return rows;
        });
    }

  private:
    template <typename Count>
    std::size_t Cached(std::int32_t sign, Count count) {
        // The remainder lets a running sign past 11 share its entry with the same sign: 14 uses
        // entry 2. The key holds neither level nor kind, so one instance must not serve both
        // counts.
        long long& entry = counts_[static_cast<std::size_t>(sign % kSignCount)];
        if (entry < 0) {
            entry = static_cast<long long>(count());
        }
        return static_cast<std::size_t>(entry);
    }

    TChronocrator& engine_;
    std::int32_t variant_;
    PeriodRules rules_;
    std::array<long long, kSignCount> counts_{};
};

// One sequence of periods below a parent, walked as the listing or the drill-down writes it.
struct Sequence {
    PeriodLevel level;
    double start;          // the parent's start
    std::int32_t sign;     // the parent's sign: the sequence's first
    double fullLength;     // the parent's full length; periods begin before it ends
    bool listedAtEnd;      // a period beginning exactly at fullLength is still listed
    double parentEnd;      // where the parent ends as listed (it may be cut off)
    std::size_t firstRow;  // row index of the sequence's first period
    bool loosesBond;       // the sequence jumps to the opposite sign after its twelfth period
};

// The period of the sequence that contains the moment, which lies within the parent.
template <typename LengthOf, typename RowsOf>
ActivePeriod FindInSequence(TChronocrator& engine, const Sequence& sequence, std::int64_t moment,
                            LengthOf lengthOf, RowsOf rowsOf) {
    SignSequence signs(engine, sequence.sign, sequence.loosesBond);
    // Starts with the first period, assumed to last until the parent ends. That end stands if no
    // later period is listed; otherwise the loop shortens it or moves on.
    ActivePeriod found{sequence.level,     sequence.sign,     sequence.start,
                       sequence.parentEnd, sequence.firstRow, false};
    double start = sequence.start;
    double elapsed = 0.0;
    int position = 1;
    const auto before = [&] {
        return sequence.listedAtEnd ? elapsed < sequence.fullLength
                                    : BeginsBeforeEnd(elapsed, sequence.fullLength);
    };
    while (before()) {
        const double length = lengthOf(signs.Current());
        const std::size_t rows = rowsOf(signs.Current());
        // From here `start` and `elapsed` describe where the next period begins, which is also
        // where the one in `found` ends.
        start += length;
        elapsed += length;
        signs.Step();
        ++position;
        const bool listed = sequence.listedAtEnd ? elapsed <= sequence.fullLength : before();
        // The next period would not be listed, so the one already found is the last and keeps the
        // parent's end, even if its own length would run further.
        if (!listed) {
            break;
        }
        if (moment < MillisecondCount(start)) {
            // A period may outlast a parent that was itself cut short, so the nearer end wins.
            found.ends = Earlier(start, sequence.parentEnd);
            return found;
        }
        // The position has already moved on to the next period, so 13 marks the first one after
        // twelve have passed. The row advances by the rows of the period being left, not of the
        // one entered.
        const bool loosing = sequence.loosesBond && position == kFirstPositionAfterLoosing;
        found = {sequence.level,     signs.Current(),       start,
                 sequence.parentEnd, found.rowIndex + rows, loosing};
    }
    return found;
}

// For messages about moments that may lie outside the calendar: where MomentText refuses one, the
// plain number keeps the error readable.
std::string MomentTextOrNumber(double julianDay) {
    try {
        return MomentText(julianDay);
    } catch (const std::invalid_argument&) {
        return "Julian day " + std::to_string(julianDay);
    }
}

std::string AfterTheLastPeriod(double moment, double listingEnd) {
    return MomentTextOrNumber(moment) + " is after the last listed period, which ends " +
           MomentText(listingEnd);
}

// Rejects what the searches cannot handle. The order matters: the finite test precedes the
// comparisons, which a NaN would slip through, and the calendar's lower limit is tested before the
// moment is rounded to milliseconds.
void CheckMoment(const ListingFrame& frame, double moment) {
    if (frame.startSign < 0 || frame.startSign >= kSignCount) {
        throw std::invalid_argument("a listing's starting sign is a sign index 0 to 11");
    }
    if (frame.generalCount <= 0) {
        throw EMomentOutOfRange("No periods are listed");
    }
    if (!std::isfinite(moment)) {
        throw EMomentOutOfRange("The moment is not a number");
    }
    if (moment < calendar::TDate::kFirstCalendarJulianDay ||
        MillisecondCount(moment) < MillisecondCount(frame.birthJulianDay)) {
        throw EMomentOutOfRange(MomentTextOrNumber(moment) + " is before the birth, " +
                                MomentText(frame.birthJulianDay));
    }
    if (moment > calendar::TDate::kLastCalendarJulianDay) {
        throw EMomentOutOfRange(AfterTheLastPeriod(moment, ListingEnd(frame)));
    }
}

// Whether the moment lies before the boundary, to the millisecond; the rounding is left out
// where the two are more than a minute apart.
bool Precedes(double momentDay, std::int64_t moment, double boundary) {
    // One minute as a fraction of a day, far wider than the rounding, so beyond it the plain
    // difference decides.
    constexpr double kClearlyApart = 1.0 / 1440.0;
    if (boundary - momentDay > kClearlyApart) {
        return true;
    }
    if (momentDay - boundary > kClearlyApart) {
        return false;
    }
    return moment < MillisecondCount(boundary);
}

ActivePeriod FindGeneral(const ListingFrame& frame, double momentDay, TChronocrator& engine,
                         RowCounts& subRows) {
    const std::int64_t moment = MillisecondCount(momentDay);
    const std::int32_t variant = PeriodVariant(frame.rules.year);
    std::array<double, kSignCount> lengths{};
    for (int index = 0; index < kSignCount; ++index) {
        // Lengths depend on the sign alone, so they are worked out once for the twelve signs
        // rather than for each period walked.
        lengths[static_cast<std::size_t>(index)] =
            ListingPeriodLength(engine, kGeneralLevel, index, variant);
    }
    double start = frame.birthJulianDay;
    std::int32_t sign = frame.startSign;
    std::size_t row = 0;
    for (std::int32_t period = 1; period <= frame.generalCount; ++period) {
        // The running sign is not wrapped as it grows, hence the remainder: starting from 10, the
        // fourth period has sign 13 and takes length 1.
        const double end = start + lengths[static_cast<std::size_t>(sign % kSignCount)];
        if (Precedes(momentDay, moment, end)) {
            // Marks periods 13, 25, 37 and so on. The test for more than 12 is needed because
            // period 1 would also leave a remainder of 0.
            const bool loosing = frame.looseBondMajor && period > kGeneralPeriodsBeforeLoosing &&
                                 (period - 1) % kGeneralPeriodsBeforeLoosing == 0;
            return {PeriodLevel::General, sign, start, end, row, loosing};
        }
        // Skips the general period's own row and the sub-period rows listed under it, so `row`
        // points at the next general period.
        row += 1 + subRows.SubRowsOfGeneral(sign);
        start = end;
        ++sign;
        // Runs after the sign has advanced, so the engine is given the sign that would have
        // followed and its answer replaces it.
        if (frame.looseBondMajor && period % kGeneralPeriodsBeforeLoosing == 0) {
            engine.LooseBond(sign);
            sign = engine.ReturnCurrentSign();
        }
    }
    // The loop has passed every period, so `start` now holds the end of the listing.
    throw EMomentOutOfRange(AfterTheLastPeriod(momentDay, start));
}

}  // namespace

// Takes the same steps as FindGeneral without counting rows, so a change to the loosing there must
// be made here too. With no general periods it returns the birth itself.
double ListingEnd(const ListingFrame& frame) {
    TChronocrator engine;
    const std::int32_t variant = PeriodVariant(frame.rules.year);
    double start = frame.birthJulianDay;
    std::int32_t sign = frame.startSign;
    for (std::int32_t period = 1; period <= frame.generalCount; ++period) {
        start += ListingPeriodLength(engine, kGeneralLevel, sign, variant);
        ++sign;
        if (frame.looseBondMajor && period % kGeneralPeriodsBeforeLoosing == 0) {
            engine.LooseBond(sign);
            sign = engine.ReturnCurrentSign();
        }
    }
    return start;
}

// A row ends where the next one begins; the last has no successor and ends with the listing.
double SubPeriodEnd(const GeneralList& list, std::size_t periodIndex) {
    if (periodIndex >= list.periods.size()) {
        throw std::out_of_range("no period row " + std::to_string(periodIndex));
    }
    if (periodIndex + 1 < list.periods.size()) {
        return list.periods[periodIndex + 1].julianDay;
    }
    return ListingEnd(list.frame);
}

// Moments are often typed to the minute while a birth may have seconds. For a birth at 07:33:20, a
// moment of 07:33:00 becomes the birth itself instead of being rejected as earlier; 07:32:00 is
// returned unchanged.
double NotBeforeTheBirthsMinute(double birthJulianDay, double moment) {
    constexpr std::int64_t kMillisecondsPerMinute = 60'000;
    if (!std::isfinite(moment) || moment >= birthJulianDay) {
        return moment;
    }
    const auto minuteOf = [](std::int64_t milliseconds) {
        // Integer division rounds toward zero, so negative counts are first lowered to get the
        // minute below: -1 gives minute -1, not 0.
        const std::int64_t below = milliseconds < 0 ? kMillisecondsPerMinute - 1 : 0;
        return (milliseconds - below) / kMillisecondsPerMinute;
    };
    const bool sameMinute =
        minuteOf(MillisecondCount(moment)) == minuteOf(MillisecondCount(birthJulianDay));
    return sameMinute ? birthJulianDay : moment;
}

ActivePeriods FindActivePeriods(const ListingFrame& frame, double momentGiven) {
    const double moment = NotBeforeTheBirthsMinute(frame.birthJulianDay, momentGiven);
    CheckMoment(frame, moment);
    const std::int64_t at = MillisecondCount(moment);
    const PeriodRules& rules = frame.rules;
    const std::int32_t variant = PeriodVariant(rules.year);
    TChronocrator engine;
    // Two separate caches, because each stores its counts by sign only and the two kinds would
    // otherwise overwrite each other.
    RowCounts subRows(engine, rules);
    RowCounts level4Rows(engine, rules);
    ActivePeriods active;

    const ActivePeriod general = FindGeneral(frame, moment, engine, subRows);
    const double generalLength = ListingPeriodLength(engine, kGeneralLevel, general.sign, variant);
    // The general period's row is passed as the first row because its first sub-period is listed
    // on it.
    const ActivePeriod sub = FindInSequence(
        engine,
        {PeriodLevel::Sub, general.begins, general.sign, generalLength, true, general.ends,
         general.rowIndex, LoosesBondAt(rules.loosing, kSubLevel)},
        at,
        [&](std::int32_t sign) { return ListingPeriodLength(engine, kSubLevel, sign, variant); },
        [](std::int32_t) { return std::size_t{1}; });

    const double subLength = ListingPeriodLength(engine, kSubLevel, sub.sign, variant);
    // The drill-down numbers its rows from 0 for each sub-period. The full length decides which
    // periods are listed, while sub.ends, possibly earlier, limits where they end.
    const ActivePeriod level3 = FindInSequence(
        engine,
        {PeriodLevel::Level3, sub.begins, sub.sign, subLength, false, sub.ends, 0,
         LoosesBondAt(rules.loosing, kLevel3)},
        at, [&](std::int32_t sign) { return engine.GetLevel3Period(variant, sign); },
        [&](std::int32_t sign) { return 1 + level4Rows.Level4RowsOfLevel3(sign); });

    const double level3Length = engine.GetLevel3Period(variant, level3.sign);
    const ActivePeriod level4 = FindInSequence(
        engine,
        {PeriodLevel::Level4, level3.begins, level3.sign, level3Length, false, level3.ends,
         level3.rowIndex + 1, LoosesBondAt(rules.loosing, kLevel4)},
        at, [&](std::int32_t sign) { return engine.GetLevel4Period(variant, sign); },
        [](std::int32_t) { return std::size_t{1}; });

    active.levels = {general, sub, level3, level4};
    // Each period's end is held within its parent's, so the level-4 end is the earliest of the
    // four and the first moment at which any level changes.
    active.nextChange = level4.ends;
    return active;
}

}  // namespace kalvero::periods
