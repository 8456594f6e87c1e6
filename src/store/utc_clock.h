#pragma once

#include <cstdint>

namespace kalvero::store {

// "Now" for the created and changed times of saved births, in milliseconds since
// 1970-01-01T00:00:00Z. Injected, so tests never read the real clock.
class UtcClock {
  public:
    virtual ~UtcClock() = default;
    virtual std::int64_t NowMs() const = 0;
};

class SystemUtcClock final : public UtcClock {
  public:
    std::int64_t NowMs() const override;
};

// A clock that stands still until moved; each reading may also step it forward.
class ManualUtcClock final : public UtcClock {
  public:
    explicit ManualUtcClock(std::int64_t ms, std::int64_t stepMs = 0) : ms_(ms), step_(stepMs) {}
    std::int64_t NowMs() const override;
    void Set(std::int64_t ms) { ms_ = ms; }

  private:
    mutable std::int64_t ms_;
    std::int64_t step_;
};

}  // namespace kalvero::store
