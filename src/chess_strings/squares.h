#pragma once
// The three forms of a square: algebraic "e2"; two digits, rank then file, so e2
// is "25" (files a..h are 1..8); and the rank and file as two numbers 1..8.
// Conversions of anything that names no square give "".
#include <string>
#include <string_view>

namespace string_square {

// Algebraic to two-digit: "e2" gives "25".
std::string ss_convH888(std::string_view algebraic);
// Two-digit to algebraic: "25" gives "e2".
std::string ss_convE777(std::string_view two_digit);
// Rank and file to algebraic: (2, 5) gives "e2".
std::string ss_convE2(int ss_vertikali, int ss_horizontali);
// Rank and file to two-digit: (2, 5) gives "25".
std::string ss_conv52(int ss_vertikali, int ss_horizontali);

// The side a Chess960 castling code names as its two "squares": +1 for "00" to
// "**" (king side), -1 for "00" to "0*" (queen side), 0 for anything else.
int FischerCastleSide(std::string_view from, std::string_view to);

// True for "a1".."h8".
bool IsSquareName(std::string_view algebraic);
// File 1..8 and rank 1..8 of an algebraic square; 0 when it names none.
int FileOf(std::string_view algebraic);
int RankOf(std::string_view algebraic);

}  // namespace string_square
