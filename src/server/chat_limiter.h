#pragma once
// Lobby chat per sender at the stand-in server: a sender may send `burst` lines
// at once and one more every `refill_seconds`; lines beyond that are dropped, and
// the first line dropped in a run says so in the log (many senders at once
// write at most one line every few seconds).
#include <map>
#include <string>

#include "platform/core/rate_limited_log.h"

class ChatLimiter {
 public:
  struct Settings {
    int burst = 5;
    double refill_seconds = 2.0;
  };
  explicit ChatLimiter(Settings settings) : settings_(settings) {}

  // Whether the line of `sender` at `now` (seconds) may go out.
  bool Allow(const std::string& sender, double now);

 private:
  struct Bucket {
    double lines = 0.0;
    double last = 0.0;
    bool held = false;
  };
  // Senders whose allowance is whole again need no bucket.
  void Prune(double now);

  Settings settings_;
  std::map<std::string, Bucket> buckets_;
  platform::RateLimitedLog held_log_{5.0};
};
