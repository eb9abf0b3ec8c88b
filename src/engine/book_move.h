#pragma once
// A move as both opening books store it: origin x 256 + target, squares in the
// engine's numbering, no promotion and no flags. Every stored move is positive,
// so 0 stands for "no move".
#include <cstdint>

namespace Orlek::Chess::Engine {

constexpr int BookMoveFrom(int16_t move) { return move / 256; }
constexpr int BookMoveTo(int16_t move) { return move % 256; }
constexpr int16_t MakeBookMove(int from, int to) { return static_cast<int16_t>(from * 256 + to); }

// Both squares on the board and different; anything else is damaged data.
constexpr bool IsValidBookMove(int16_t move) {
  if (move <= 0) return false;
  const int from = BookMoveFrom(move);
  const int to = BookMoveTo(move);
  return from < 64 && to < 64 && from != to;
}

}  // namespace Orlek::Chess::Engine
