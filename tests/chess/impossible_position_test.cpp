/*
 * Separates two kinds of bad but well-formed FEN text. A position that could not arise in play is
 * refused with a reason, while castling or en passant rights that the pieces do not support are
 * quietly dropped and the rest is kept. Both groups are tables run through ReadFen, and the second
 * is judged by what WriteFen gives back.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "chess/fen.h"

using namespace chess;

namespace {

struct RefusedCase {
  const char* name;
  const char* fen;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class ImpossiblePositionTest : public ::testing::TestWithParam<RefusedCase> {};

// Asks for some reason, not a certain one, so a case that breaks several rules does not show which
// of them caught it. The seventeen white pieces, for instance, also include more queens than eight
// missing pawns could supply.
TEST_P(ImpossiblePositionTest, IsRefusedWithAReason) {
  const FenReadResult read = ReadFen(GetParam().fen);
  EXPECT_FALSE(read.position);
  EXPECT_FALSE(read.error.empty());
}

const RefusedCase kRefused[] = {
    {"no_kings", "8/8/8/8/8/8/8/8 w - - 0 1"},
    {"black_without_king", "8/8/8/8/8/8/8/K7 w - - 0 1"},
    {"two_white_kings", "4k3/8/8/8/8/8/8/KK6 w - - 0 1"},
    {"two_black_kings", "3kk3/8/8/8/8/8/8/4K3 b - - 0 1"},
    // White could take the king at once.
    {"side_not_to_move_in_check", "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1"},
    {"kings_side_by_side", "8/8/8/8/8/8/8/Kk6 w - - 0 1"},
    {"seventeen_white_pieces", "4k3/8/8/8/8/QQQQQQQQ/QQQQQQQQ/4K3 w - - 0 1"},
    {"nine_white_pawns", "4k3/8/8/8/8/7P/PPPPPPPP/4K3 w - - 0 1"},
    {"nine_black_pawns", "4k3/pppppppp/p7/8/8/8/8/4K3 b - - 0 1"},
    // Eight pawns left, so no piece can have come from a promotion.
    {"second_queen_with_eight_pawns", "3qk3/pppppppp/8/8/8/8/PPPPPPPP/Q3K2Q w - - 0 1"},
    {"third_knight_with_eight_pawns", "4k3/8/8/8/8/8/PPPPPPPP/NNN1K3 w - - 0 1"},
    // Two pawns gone, but three queens beyond the first.
    {"promotions_beyond_missing_pawns", "4k3/8/8/8/8/8/PPPPPP2/QQQQK3 w - - 0 1"},
};

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Fen, ImpossiblePositionTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

struct DroppedCase {
  const char* name;
  const char* fen;
  const char* written;  // what the position writes back
};

void PrintTo(const DroppedCase& c, std::ostream* os) { *os << c.name; }

class UnusableRightsTest : public ::testing::TestWithParam<DroppedCase> {};

TEST_P(UnusableRightsTest, AreDroppedAndTheRestKept) {
  const FenReadResult read = ReadFen(GetParam().fen);
  ASSERT_TRUE(read.position) << read.error;
  EXPECT_EQ(WriteFen(*read.position), GetParam().written);
}

// Each right is judged alone: with the white king on d1, K and Q go but kq stay. For e3 with black
// to move, a white pawn must stand on e4 while e3 and e2 are empty. The square is kept even if no
// enemy pawn could capture there, as in the case after a double step.
const DroppedCase kDropped[] = {
    {"castling_without_rooks", "4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
    {"castling_with_king_away", "r3k2r/8/8/8/8/8/8/R2K3R w KQkq - 0 1", "r3k2r/8/8/8/8/8/8/R2K3R w kq - 0 1"},
    {"one_rook_gone", "r3k3/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "r3k3/8/8/8/8/8/8/R3K2R b KQq - 0 1"},
    {"rook_of_the_other_side_at_home", "4k1nR/8/8/8/8/8/8/4K3 w k - 0 1", "4k1nR/8/8/8/8/8/8/4K3 w - - 0 1"},
    {"castling_all_at_home_kept", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"},
    {"en_passant_without_pawn", "4k3/8/8/8/8/8/3P4/4K3 w - e6 0 1", "4k3/8/8/8/8/8/3P4/4K3 w - - 0 1"},
    {"en_passant_on_movers_side", "4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 1"},
    {"en_passant_square_taken", "4k3/8/8/8/4P3/4N3/8/4K3 b - e3 0 1", "4k3/8/8/8/4P3/4N3/8/4K3 b - - 0 1"},
    {"en_passant_start_taken", "4k3/8/8/8/4P3/8/4N3/4K3 b - e3 0 1", "4k3/8/8/8/4P3/8/4N3/4K3 b - - 0 1"},
    {"en_passant_after_double_step_kept", "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1", "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1"},
    {"black_en_passant_kept", "4k3/8/8/3p4/8/8/8/4K3 w - d6 0 2", "4k3/8/8/3p4/8/8/8/4K3 w - d6 0 2"},
};

INSTANTIATE_TEST_SUITE_P(Fen, UnusableRightsTest, ::testing::ValuesIn(kDropped),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
