/*
 * Mixes a hash of the device id with the system clock's current count; the unsigned sums wrap on
 * overflow.
 */
#include "platform/core/random.h"

#include <chrono>
#include <functional>

namespace platform {

uint64_t RunSeed(std::string_view device_id) {
  const uint64_t id = std::hash<std::string_view>{}(device_id);
  const auto now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return id ^ (now + 0x9e3779b97f4a7c15ull + (id << 6) + (id >> 2));
}

}  // namespace platform
