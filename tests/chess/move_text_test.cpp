/*
 * Parses short move texts with ParseCoordinateMove, turns each result back into text with Written,
 * and compares it with the table, so a refusal, a wrong square and a wrong promotion letter show
 * in one string comparison.
 */
#include "chess/move_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "chess/square.h"

using namespace chess;

namespace {

struct CoordinateCase {
  const char* name;
  const char* text;
  // The move as read, in coordinate text with its letter; "" when refused.
  const char* read;
};

void PrintTo(const CoordinateCase& c, std::ostream* os) { *os << c.name; }

// A refused move becomes "", so the table can state a refusal in the same column as a move.
std::string Written(const std::optional<CoordinateMove>& move) {
  if (!move) return "";
  return square::Name(move->from) + square::Name(move->to) + PromotionText(*move);
}

class CoordinateMoveTest : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateMoveTest, ReadsTheSquaresAndAtMostAPromotionLetter) {
  EXPECT_EQ(Written(ParseCoordinateMove(GetParam().text)), GetParam().read);
}

// Length is judged after trimming: " e2e4x\r\n" shrinks to five characters and reads, while
// "e2e4qq" has six and is refused.
const CoordinateCase kCoordinateCases[] = {
    {"plain", "e2e4", "e2e4"},
    {"capital_squares", "E7E8", "e7e8"},
    {"promotion_letter", "e7e8N", "e7e8N"},
    {"lower_case_promotion_letter", "e7e8q", "e7e8Q"},
    {"unknown_fifth_letter_ignored", "e2e4x", "e2e4"},
    {"king_letter_ignored", "e7e8k", "e7e8"},
    {"fifth_sign_ignored", "e2e4+", "e2e4"},
    {"trimmed_then_fifth_ignored", " e2e4x\r\n", "e2e4"},
    {"six_characters", "e2e4qq", ""},
    {"three_characters", "e2e", ""},
    {"no_square", "i2e4x", ""},
    {"blank_inside", "e2 e4", ""},
};

INSTANTIATE_TEST_SUITE_P(MoveText, CoordinateMoveTest, ::testing::ValuesIn(kCoordinateCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
