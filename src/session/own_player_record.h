#pragma once
// The device's own player record, written from the session's current values in
// the fixed-width layout the protocol reads (protocol/player_record.h).
#include <string>

namespace player_record {

// The local player's record from the session's current values.
std::string Build();

}  // namespace player_record
