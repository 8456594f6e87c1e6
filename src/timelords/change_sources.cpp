/*
 * Lists the coming changes of time lords by merging three sources: releasing, profections and
 * firdaria. Each source holds the state now in force and the moment it next changes. Advance works
 * out the state at that moment, appends the differences, and makes it the new current state.
 * NextChanges repeatedly advances the source with the earliest change. A source whose next moment
 * is kNever is finished and is not advanced again.
 */
#include "timelords/change_sources.h"

#include "calendar/supported_range.h"

namespace kalvero::timelords {

namespace {

constexpr std::int32_t kSigns = 12;

// A moment the sources may step onto: within the supported years.
double Bounded(double moment) {
    return calendar::IsSupportedJulianDay(moment) ? moment : ChangeSource::kNever;
}

}  // namespace

// The rules choose the sign to count from, given Fortune's sign and the frame's starting sign; the
// peak then follows from the angle of `sign` to it.
periods::Peak PeakInFrame(std::int32_t sign, std::int32_t fortuneSign,
                          const periods::ListingFrame& frame) {
    const int counting =
        periods::PeakCountingSign(frame.rules.peaksFrom, fortuneSign, frame.startSign);
    return periods::PeakOfAngle(periods::AngleFromFortune(sign, counting), frame.rules.peakGrades);
}

ReleasingChanges::ReleasingChanges(chart::Lot lot, const periods::ListingFrame& frame,
                                   std::int32_t fortuneSign, const periods::ActivePeriods& now)
    : lot_(lot),
      frame_(frame),
      fortuneSign_(fortuneSign),
      now_(now),
      next_(Bounded(now.nextChange)) {}

void ReleasingChanges::Advance(std::vector<TimeLordChange>& changes) {
    const double at = next_;
    periods::ActivePeriods then;
    try {
        then = periods::FindActivePeriods(frame_, at);
    } catch (const periods::EMomentOutOfRange&) {
        // No change is reported here; the source simply ends.
        next_ = kNever;  // past the last general period
        return;
    }
    for (std::size_t i = 0; i < then.levels.size(); ++i) {
        const periods::ActivePeriod& before = now_.levels[i];
        const periods::ActivePeriod& after = then.levels[i];
        // A level is unchanged only when both its start and its sign are the same. Comparing the
        // sign alone would miss a new period that falls in the same sign.
        if (before.begins == after.begins && before.sign == after.sign) {
            continue;
        }
        TimeLordChange change;
        change.when = after.begins;
        change.kind = ChangeKind::Releasing;
        change.lot = lot_;
        change.level = static_cast<std::int32_t>(i) + 1;
        // Signs are reduced to 0 to 11, so 14 is reported as 2. The peak below is worked out from
        // the unreduced sign.
        change.fromSign = before.sign % kSigns;
        change.toSign = after.sign % kSigns;
        change.peak = PeakInFrame(after.sign, fortuneSign_, frame_);
        change.loosing = after.loosing;
        changes.push_back(change);
    }
    now_ = then;
    // A next change that is not later than this one would bring Advance back to the same moment
    // again and again, so the source ends instead.
    next_ = then.nextChange > at ? Bounded(then.nextChange) : kNever;
}

ProfectionChanges::ProfectionChanges(const LifeYears& years, std::int32_t startSign,
                                     const YearSpan& year, const Profection& now)
    : years_(years),
      startSign_(startSign),
      year_(year),
      now_(now),
      next_(Bounded(now.month.ends)) {}

void ProfectionChanges::Advance(std::vector<TimeLordChange>& changes) {
    const double at = next_;
    // Months are looked up within a year of life, so the year has to move on before the profection
    // is computed when the change falls on its end.
    if (at >= year_.ends) {
        year_ = YearOfAge(years_, year_.age + 1);
    }
    const Profection then = ProfectionAt(startSign_, year_, at);
    // A new year also begins a new month. Both changes carry the same moment, the year's first.
    if (then.year.begins != now_.year.begins) {
        changes.push_back({at, ChangeKind::ProfectionYear, chart::Lot::Fortune, 0, now_.year.sign,
                           then.year.sign, now_.year.lord, then.year.lord});
    }
    changes.push_back({at, ChangeKind::ProfectionMonth, chart::Lot::Fortune, 0, now_.month.sign,
                       then.month.sign, now_.month.lord, then.month.lord});
    now_ = then;
    next_ = Bounded(then.month.ends);
}

FirdariaChanges::FirdariaChanges(const LifeYears& years, chart::Sect sect, FirdariaOrder order,
                                 const YearSpan& year, const Firdaria& now)
    : years_(years),
      sect_(sect),
      order_(order),
      year_(year),
      now_(now),
      next_(Bounded(now.subPeriod ? now.subPeriod->ends : now.period.ends)) {}

void FirdariaChanges::Advance(std::vector<TimeLordChange>& changes) {
    const double at = next_;
    // More than one year of life may pass between two firdaria changes, so this is a loop where
    // the profections need a single step.
    while (at >= year_.ends) {
        year_ = YearOfAge(years_, year_.age + 1);
    }
    const Firdaria then = FirdariaAt(sect_, order_, years_, year_, at);
    const auto lordOf = [](const std::optional<FirdariaPeriod>& period) {
        return period ? std::optional<Lord>(period->lord) : std::nullopt;
    };
    if (then.period.begins != now_.period.begins) {
        changes.push_back({at, ChangeKind::FirdariaPeriod, chart::Lot::Fortune, 0, std::nullopt,
                           std::nullopt, now_.period.lord, then.period.lord});
    }
    // Entering or leaving a period without sub-periods is still a change of sub-period, with no
    // lord on the empty side. When neither state has one, only the period's change is reported.
    if (now_.subPeriod || then.subPeriod) {
        changes.push_back({at, ChangeKind::FirdariaSub, chart::Lot::Fortune, 0, std::nullopt,
                           std::nullopt, lordOf(now_.subPeriod), lordOf(then.subPeriod)});
    }
    now_ = then;
    next_ = Bounded(then.subPeriod ? then.subPeriod->ends : then.period.ends);
}

// The sources are not owned and stay advanced afterwards, so they cannot be reused to list the
// same changes again.
std::vector<TimeLordChange> NextChanges(std::vector<ChangeSource*> sources, std::int32_t count,
                                        double until) {
    std::vector<TimeLordChange> changes;
    // A negative count is taken as 0, before the conversion could turn it into a huge unsigned
    // number.
    const auto wanted = static_cast<std::size_t>(count < 0 ? 0 : count);
    while (changes.size() < wanted) {
        ChangeSource* earliest = nullptr;
        for (ChangeSource* source : sources) {
            if (source->NextChange() != ChangeSource::kNever &&
                (earliest == nullptr || source->NextChange() < earliest->NextChange())) {
                earliest = source;
            }
        }
        // `until` is exclusive: a change exactly at it is left out.
        if (earliest == nullptr || earliest->NextChange() >= until) {
            break;
        }
        earliest->Advance(changes);
    }
    // One Advance can append several changes: with 3 wanted and 2 held, a step that adds 2 makes
    // 4, and the last is cut.
    if (changes.size() > wanted) {
        changes.resize(wanted);
    }
    return changes;
}

}  // namespace kalvero::timelords
