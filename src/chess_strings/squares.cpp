/*
 * Translates squares between algebraic, two-digit and numeric form. The text conversions go
 * through rank and file numbers, and the range check on those numbers is what turns bad input into
 * an empty result.
 */
#include "chess_strings/squares.h"

#include "chess_strings/text_utils.h"

namespace string_square {

namespace {
bool OnBoard(int n) { return n >= 1 && n <= 8; }
}  // namespace

bool IsSquareName(std::string_view algebraic) {
  const char f = CharAt(algebraic, 0);
  const char r = CharAt(algebraic, 1);
  return algebraic.size() == 2 && f >= 'a' && f <= 'h' && r >= '1' && r <= '8';
}

int FischerCastleSide(std::string_view from, std::string_view to) {
  if (from != "00") return 0;
  if (to == "**") return 1;
  if (to == "0*") return -1;
  return 0;
}

// Adding 1 keeps the a-file apart from 0, the answer for no square.
int FileOf(std::string_view algebraic) { return IsSquareName(algebraic) ? CharAt(algebraic, 0) - 'a' + 1 : 0; }
int RankOf(std::string_view algebraic) { return IsSquareName(algebraic) ? CharAt(algebraic, 1) - '0' : 0; }

std::string ss_convE2(int ss_vertikali, int ss_horizontali) {
  if (!OnBoard(ss_vertikali) || !OnBoard(ss_horizontali)) return {};
  // The rank comes first in the arguments but second in the name.
  return {static_cast<char>('a' + ss_horizontali - 1), static_cast<char>('0' + ss_vertikali)};
}

std::string ss_conv52(int ss_vertikali, int ss_horizontali) {
  if (!OnBoard(ss_vertikali) || !OnBoard(ss_horizontali)) return {};
  return {static_cast<char>('0' + ss_vertikali), static_cast<char>('0' + ss_horizontali)};
}

std::string ss_convH888(std::string_view algebraic) { return ss_conv52(RankOf(algebraic), FileOf(algebraic)); }

// A character that is no digit falls outside 1..8 after the subtraction, so ss_convE2 rejects it.
std::string ss_convE777(std::string_view two_digit) {
  if (two_digit.size() != 2) return {};
  return ss_convE2(CharAt(two_digit, 0) - '0', CharAt(two_digit, 1) - '0');
}

}  // namespace string_square
