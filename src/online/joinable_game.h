#pragma once
// Whether an agreed online game names a side and server slots this device can
// join: side +1 or -1, kit slot 1..5, cloud port 0..4. Anything else is refused
// with a log line.
#include <string_view>

bool IsJoinableGame(int side, int tnet_port_id, int ph_port_id, std::string_view what);
