#pragma once
// Time sources. Stored and sent time stamps read the local wall clock in ticks of
// 100 ns counted from 0001-01-01 local time; intervals inside one run read the
// monotonic clock. Both are injectable so tests can set and advance them.
#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Local wall-clock time in 100 ns ticks since 0001-01-01 00:00 local time.
  virtual int64_t LocalTicks() const = 0;
  // Seconds since an arbitrary origin; never goes backwards.
  virtual double MonotonicSeconds() const = 0;
};

// Ticks per second of LocalTicks.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
// Seconds from 0001-01-01 to 1970-01-01 (proleptic Gregorian calendar).
inline constexpr int64_t kSecondsFromYear1ToUnixEpoch = 62'135'596'800;

class SystemClock final : public Clock {
 public:
  int64_t LocalTicks() const override;
  double MonotonicSeconds() const override;
};

// A clock that moves only when told; for tests.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t local_ticks = 0, double monotonic = 0.0)
      : local_ticks_(local_ticks), monotonic_(monotonic) {}
  int64_t LocalTicks() const override { return local_ticks_; }
  double MonotonicSeconds() const override { return monotonic_; }
  void SetLocalTicks(int64_t ticks) { local_ticks_ = ticks; }
  // Advances both clocks together.
  void Advance(double seconds) {
    monotonic_ += seconds;
    local_ticks_ += static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond));
  }

 private:
  int64_t local_ticks_;
  double monotonic_;
};

}  // namespace platform
