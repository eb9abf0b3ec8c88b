#pragma once
// The engine's move value and its coordinate text ("e2e4", "e7e8q").
#include <cstdint>
#include <string>
#include <string_view>

namespace Orlek::Chess::Engine {

struct Move {
  // Flags of `bits`.
  static constexpr uint8_t CAPTURE = 1;
  static constexpr uint8_t CASTLE = 2;
  static constexpr uint8_t EN_PASSANT = 4;
  static constexpr uint8_t DOUBLE_STEP = 8;
  static constexpr uint8_t PAWN_MOVE = 16;
  static constexpr uint8_t PROMOTION = 32;

  uint8_t from = 0;
  uint8_t to = 0;
  // 0 none, else the kind promoted to: 1 knight, 2 bishop, 3 rook, 4 queen.
  uint8_t promote = 0;
  uint8_t bits = 0;

  // a8 to a8 never occurs as a real move, so all zeroes means "no move".
  static constexpr Move Empty() { return Move{}; }
  constexpr bool IsEmpty() const { return from == 0 && to == 0 && promote == 0; }

  // The flags say how a move is made, not which move it is.
  friend constexpr bool operator==(const Move& a, const Move& b) {
    return a.from == b.from && a.to == b.to && a.promote == b.promote;
  }

  // "" for the empty move.
  std::string ToString() const;
  // Origin, target and nothing else; a fifth character is ignored. Text that does
  // not start with two square names gives the empty move.
  static Move ParseRegularCAN(std::string_view can);
};

// Square names in the engine's numbering (a8 = 0 .. h1 = 63).
std::string SquareName(int square);
// -1 unless the two characters name a square.
int ParseSquare(char file, char rank);

}  // namespace Orlek::Chess::Engine
