#pragma once
// One player as seen online, parsed from the fixed-width player record that is
// also the player's network name. The online controller names it
// `NetConnector::PlayerData`; the session and the online game record share it.
#include <string>

struct PlayerData {
  std::string raw;      // the whole record as received
  std::string lang;     // three-letter language code
  std::string name;     // 20 characters, trailing spaces kept
  std::string id_uniq;  // the first 8 characters of the record
  int elo = 0;
  int wins = 0;
  int draws = 0;
  int looses = 0;
  int forcequits = 0;  // connection stability in percent
  int gameversion = 0;
  int side = 0;  // -1 black, 0 none, +1 white
  int time_limit = 0;
  int time_movemax = 0;
  int time_move_incr = 0;
  int photon_multiplayer_id = 0;  // the peer's cloud port id
  int self_tnet_port_id = 0;      // the peer's kit server slot
  bool source_tnet = false;
  bool source_photon = false;
  std::string loc_city;
  std::string flagCode;
  float loc_lat = 0.0f;
  float lov_lon = 0.0f;
  int gender = 0;  // 1 male, -1 female, 0 when the record has no extended part
};
