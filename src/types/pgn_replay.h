#pragma once
// One saved finished game, as the replay file stores it; the fields are in the
// order of the elements in the file.
#include <cstdint>
#include <string>
#include <vector>

#include "types/game_mode.h"

struct PgnReplay {
  std::string p1_raw;
  std::string p2_raw;
  std::string fen_final;
  // Whole seconds of local time since 0001-01-01.
  int64_t timestamp = 0;
  std::vector<std::string> pgn_moves;
  std::string gamecond;
  int player_side = 0;
  std::string p2_name;
  std::string p2_flag;
  std::string p2_loc;
  std::string p1_time;
  std::string p2_time;
  GameMode game_mode = GameMode::PGN_Viewer;
  int elo_delta = 0;
  float game_outcome = 0.0f;

  bool operator==(const PgnReplay&) const = default;
};
