/*
 * Converts squares and moves to coordinate text and back, counting rows down from rank 8 in both
 * directions.
 */
#include "engine/move.h"

namespace Orlek::Chess::Engine {

std::string SquareName(int square) {
  // Square 36 is column 4 of row 4, giving 'e' and '8' - 4 = '4', so e4.
  return {static_cast<char>('a' + square % 8), static_cast<char>('8' - square / 8)};
}

int ParseSquare(char file, char rank) {
  if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return -1;
  return ('8' - rank) * 8 + (file - 'a');
}

std::string Move::ToString() const {
  if (IsEmpty()) return {};
  static constexpr char kPromotionLetters[] = {'\0', 'n', 'b', 'r', 'q'};
  std::string text = SquareName(from) + SquareName(to);
  // The range check keeps the index inside the table; other values add no letter.
  if (promote >= 1 && promote <= 4) text += kPromotionLetters[promote];
  return text;
}

Move Move::ParseRegularCAN(std::string_view can) {
  if (can.size() < 4) return Empty();
  const int origin = ParseSquare(can[0], can[1]);
  const int target = ParseSquare(can[2], can[3]);
  if (origin < 0 || target < 0) return Empty();
  return Move{static_cast<uint8_t>(origin), static_cast<uint8_t>(target), 0, 0};
}

}  // namespace Orlek::Chess::Engine
