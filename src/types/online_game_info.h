#pragma once
// One online game as the lobby or the automatic matching agreed it.
#include <string>

#include "types/player_data.h"

namespace Marrowick {

struct OnlineGameInfo {
  PlayerData player_opponent;
  int player_side = 0;      // +1 white, -1 black
  int tnet_port_id = 0;     // networking-kit server slot 1..5
  int tnet_channel_id = 0;  // networking-kit channel of the game
  int ph_port_id = 0;       // cloud server slot 0..4
  std::string ph_server_id; // cloud application id for games
  std::string ph_room_id;   // 8-character unique id of one of the players
  int time_limit = 0;       // minutes
  int time_movemax = 0;     // minutes
  int time_move_incr = 0;   // seconds
};

}  // namespace Marrowick
