/*
 * Checks the side and both slot numbers of an agreed game; for example, side 1 with slots 5/4
 * passes, while side 0 or slots 0/0 are refused.
 */
#include "online/joinable_game.h"

#include <string>

#include "platform/core/log.h"

bool IsJoinableGame(int side, int tnet_port_id, int ph_port_id, std::string_view what) {
  const bool side_ok = side == 1 || side == -1;
  const bool slots_ok = tnet_port_id >= 1 && tnet_port_id <= 5 && ph_port_id >= 0 && ph_port_id <= 4;
  if (side_ok && slots_ok) return true;
  platform::Log::Warning(std::string(what) + " refused: side " + std::to_string(side) + ", slots " +
                         std::to_string(tnet_port_id) + "/" + std::to_string(ph_port_id));
  return false;
}
