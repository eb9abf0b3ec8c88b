#pragma once
// One outgoing move as the rules core hands it to the online layer: to the
// online opponent, or a request to one of the server's engines. The online
// layer keeps it as its pending move and re-sends it until it is answered.
#include <string>

struct MoveTransmitt {
  // Engine ids of a move: who answers it.
  static constexpr int kEngineOpponent = 0;
  static constexpr int kEngineRating = 2;
  static constexpr int kEngineLevel = 3;
  static constexpr int kEngineEcho = 999;
  // The ply of an echo probe.
  static constexpr int kEchoPly = -999;

  int engine_id = 0;
  // The rating or level asked of a server engine; 0 for the opponent.
  int elo = 0;
  // Coordinate text of the move made; empty for an engine request.
  std::string move;
  int move_num = 0;
  std::string fen;
  std::string fen_threefold;
};
