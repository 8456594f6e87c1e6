#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "periods/period_listing.h"
#include "timelords/timelord_stack.h"

namespace kalvero::timelords {

// The time lords of one kind, walked forward from change to change. Each knows its state at
// the moment it stands on and when that state next changes; Advance() steps onto that moment
// and appends what changed there.
class ChangeSource {
  public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    virtual ~ChangeSource() = default;
    // When the state next changes; kNever when nothing follows.
    virtual double NextChange() const = 0;
    virtual void Advance(std::vector<TimeLordChange>& changes) = 0;
};

// The releasing from one lot: a change for every level whose period changes.
class ReleasingChanges final : public ChangeSource {
  public:
    ReleasingChanges(chart::Lot lot, const periods::ListingFrame& frame, std::int32_t fortuneSign,
                     const periods::ActivePeriods& now);
    double NextChange() const override { return next_; }
    void Advance(std::vector<TimeLordChange>& changes) override;

  private:
    chart::Lot lot_;
    periods::ListingFrame frame_;
    std::int32_t fortuneSign_;
    periods::ActivePeriods now_;
    double next_;
};

// The profected year and month.
class ProfectionChanges final : public ChangeSource {
  public:
    ProfectionChanges(const LifeYears& years, std::int32_t startSign, const YearSpan& year,
                      const Profection& now);
    double NextChange() const override { return next_; }
    void Advance(std::vector<TimeLordChange>& changes) override;

  private:
    const LifeYears& years_;
    std::int32_t startSign_;
    YearSpan year_;
    Profection now_;
    double next_;
};

// The firdaria period and sub-period.
class FirdariaChanges final : public ChangeSource {
  public:
    FirdariaChanges(const LifeYears& years, chart::Sect sect, FirdariaOrder order,
                    const YearSpan& year, const Firdaria& now);
    double NextChange() const override { return next_; }
    void Advance(std::vector<TimeLordChange>& changes) override;

  private:
    const LifeYears& years_;
    chart::Sect sect_;
    FirdariaOrder order_;
    YearSpan year_;
    Firdaria now_;
    double next_;
};

// The peak of a released sign (a sign number as listed) under the frame's rules: counted from
// Fortune's sign index or from the released lot's (the frame's starting sign), and so graded.
periods::Peak PeakInFrame(std::int32_t sign, std::int32_t fortuneSign,
                          const periods::ListingFrame& frame);

// Up to `count` changes after the sources' present and before `until`, in time order; at one
// moment in the order of the sources.
std::vector<TimeLordChange> NextChanges(std::vector<ChangeSource*> sources, std::int32_t count,
                                        double until = ChangeSource::kNever);

}  // namespace kalvero::timelords
