#pragma once

namespace kalvero::rtl {

// The current local date and time as a date-time serial. Injected wherever "now" is read, so
// tests never see the real clock.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

class SystemClock final : public Clock {
  public:
    double Now() const override;
};

class FixedClock final : public Clock {
  public:
    explicit FixedClock(double serial) : serial_(serial) {}
    double Now() const override { return serial_; }
    void Set(double serial) { serial_ = serial; }

  private:
    double serial_;
};

}  // namespace kalvero::rtl
