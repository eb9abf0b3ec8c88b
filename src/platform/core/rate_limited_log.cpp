/*
 * Passes a line on or counts it, depending on the time since the last one written.
 */
#include "platform/core/rate_limited_log.h"

#include <chrono>

namespace platform {

namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RateLimitedLog::RateLimitedLog(double interval_seconds, Now now)
    : interval_(interval_seconds), now_(now ? std::move(now) : Now(SteadySeconds)) {}

void RateLimitedLog::Write(LogLevel level, std::string_view line) {
  const double now = now_();
  // written_ lets the first line out whatever the clock reads. Held lines leave last_ alone, so a
  // steady flood cannot postpone the next write.
  if (written_ && now - last_ < interval_) {
    ++held_back_;
    return;
  }
  std::string text(line);
  if (held_back_ > 0) text += " (" + std::to_string(held_back_) + " more like it held back)";
  held_back_ = 0;
  written_ = true;
  last_ = now;
  Log::Write(level, text);
}

}  // namespace platform
