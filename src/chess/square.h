#pragma once
// Square numbering shared by every part of the game: a1 = 0, h1 = 7, a8 = 56,
// h8 = 63; number = file + 8 * (rank - 1). Names are two characters, "e4".
#include <string>
#include <string_view>

namespace chess {

namespace square {

constexpr int kCount = 64;
constexpr int kNone = -1;

constexpr bool IsValid(int sq) { return sq >= 0 && sq < kCount; }
constexpr int File(int sq) { return sq & 7; }
// Rank index 0..7 (rank 1 is 0).
constexpr int Rank(int sq) { return sq >> 3; }
constexpr int At(int file, int rank) { return file + 8 * rank; }

// "a".."h" in either case gives 0..7; anything else -1.
int FileFromLetter(char letter);
// "1".."8" gives 0..7; anything else -1.
int RankFromDigit(char digit);

// The two-character name of a square 0..63 ("" for any other number).
std::string Name(int sq);
// Reads the first two characters as a square name (file letter in either case);
// kNone when they are not one.
int FromName(std::string_view text);

}  // namespace square

}  // namespace chess
