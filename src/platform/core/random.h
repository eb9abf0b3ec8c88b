#pragma once
// The platform's random generator: the shared seedable one of seeded_random (the
// engine uses the same, without the platform), and the seed of one run of a device.
#include <cstdint>
#include <string_view>

#include "seeded_random/random.h"

namespace platform {

using Random = seeded_random::Random;

// A seed for one run of a player's device: its id and the wall-clock time of
// start mixed, so two installs or two runs never draw the same numbers.
uint64_t RunSeed(std::string_view device_id);

}  // namespace platform
