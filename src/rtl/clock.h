#pragma once

namespace kalvero::rtl {

// The current date and time as a date-time serial, on the computer's local clock (Now) and in
// universal time (UniversalNow). Injected wherever "now" is read, so tests never see the real
// clock.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
    virtual double UniversalNow() const = 0;
};

class SystemClock final : public Clock {
  public:
    double Now() const override;
    double UniversalNow() const override;
};

// A clock that stands still at a local serial, on a computer whose local clock runs
// `localOffsetSeconds` ahead of universal time (0: the local clock is universal time).
class FixedClock final : public Clock {
  public:
    explicit FixedClock(double serial, double localOffsetSeconds = 0.0)
        : serial_(serial), localOffsetSeconds_(localOffsetSeconds) {}
    double Now() const override { return serial_; }
    double UniversalNow() const override;
    void Set(double serial) { serial_ = serial; }
    void SetLocalOffset(double seconds) { localOffsetSeconds_ = seconds; }

  private:
    double serial_;
    double localOffsetSeconds_;
};

}  // namespace kalvero::rtl
