#pragma once
// A log line that a fault may repeat many times a second (a failing accept, a
// flood of refused peers): it is written at most once per interval, and the
// next line that goes out says how many were held back.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace platform {

class RateLimitedLog {
 public:
  using Now = std::function<double()>;  // monotonic seconds
  explicit RateLimitedLog(double interval_seconds, Now now = {});

  // Writes the line unless one went out less than the interval ago.
  void Write(LogLevel level, std::string_view line);
  void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  size_t heldBack() const { return held_back_; }

 private:
  double interval_;
  Now now_;
  double last_ = 0.0;
  bool written_ = false;
  size_t held_back_ = 0;
};

}  // namespace platform
