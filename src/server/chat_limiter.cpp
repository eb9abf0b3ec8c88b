/*
 * Keeps a token bucket per sender: Allow tops the bucket up for the time passed, spends one line
 * if a whole one is there, and otherwise drops the line.
 */
#include "server/chat_limiter.h"

#include <algorithm>

#include "platform/core/number_text.h"
#include "protocol/player_record.h"

namespace {

// Buckets kept before the full ones are let go.
constexpr size_t kPruneAbove = 1024;

}  // namespace

bool ChatLimiter::Allow(const std::string& sender, double now) {
  const double burst = std::max(1, settings_.burst);
  auto [it, fresh] = buckets_.try_emplace(sender, Bucket{burst, now, false});
  Bucket& b = it->second;
  if (!fresh && settings_.refill_seconds > 0.0) {
    // With a burst of 5 and 2 s per line, a bucket at 0.5 reaches 2.0 after 3 s. The cap stops a
    // long silence from saving up more than the burst.
    b.lines = std::min(burst, b.lines + (now - b.last) / settings_.refill_seconds);
  }
  b.last = now;
  if (b.lines >= 1.0) {
    b.lines -= 1.0;
    b.held = false;
    if (buckets_.size() > kPruneAbove) Prune(now);
    return true;
  }
  if (!b.held) {
    b.held = true;
    held_log_.Warning("game-server: lobby chat of " + player_record::CleanText(sender) + " held back (more than " +
                           std::to_string(settings_.burst) + " lines at once, then one per " +
                           platform::DoubleText(settings_.refill_seconds) + " s)");
  }
  return false;
}

void ChatLimiter::Prune(double now) {
  const double burst = std::max(1, settings_.burst);
  std::erase_if(buckets_, [&](const auto& entry) {
    const Bucket& b = entry.second;
    // With a positive refill time, an erased sender loses nothing: the next line starts a new
    // bucket that is just as full.
    return settings_.refill_seconds <= 0.0 || b.lines + (now - b.last) / settings_.refill_seconds >= burst;
  });
}
