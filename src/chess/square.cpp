/*
 * Converts between square numbers and their names, answering text or numbers off the board with -1
 * or an empty name.
 */
#include "chess/square.h"

namespace chess {

namespace square {

int FileFromLetter(char letter) {
  if (letter >= 'a' && letter <= 'h') return letter - 'a';
  if (letter >= 'A' && letter <= 'H') return letter - 'A';
  return -1;
}

int RankFromDigit(char digit) {
  if (digit >= '1' && digit <= '8') return digit - '1';
  return -1;
}

std::string Name(int sq) {
  if (!IsValid(sq)) return "";
  // Square 28 has file 4 and rank index 3, which gives "e4".
  return {static_cast<char>('a' + File(sq)), static_cast<char>('1' + Rank(sq))};
}

int FromName(std::string_view text) {
  if (text.size() < 2) return kNone;
  const int file = FileFromLetter(text[0]);
  const int rank = RankFromDigit(text[1]);
  if (file < 0 || rank < 0) return kNone;
  return At(file, rank);
}

}  // namespace square

}  // namespace chess
