/*
 * Reads the system's wall and steady clocks, rebasing wall time to local ticks from year 1.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>

namespace platform {

int64_t SystemClock::LocalTicks() const {
  using namespace std::chrono;
  auto now = system_clock::now();
  int64_t unix_100ns = duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(
                           now.time_since_epoch())
                           .count();
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  int64_t offset_seconds = local.tm_gmtoff;
  // tm_gmtoff is seconds east of UTC, daylight saving included, so it is added before scaling: one
  // hour adds 36,000,000,000 ticks.
  return unix_100ns + (kSecondsFromYear1ToUnixEpoch + offset_seconds) * kTicksPerSecond;
}

double SystemClock::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
