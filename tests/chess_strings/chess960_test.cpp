// Chess960 mode of the string-square library: the castling record, both castles
// on each side, and the position text and move forms they are written in.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "chess_strings/ss_converted.h"

namespace {

using string_square::ss_converted;

// The mode is set before the FEN is read because file letters such as GEge are refused outside it.
ss_converted Fischer(const std::string& fen) {
  ss_converted board;
  board.ss_fischer = true;
  EXPECT_TRUE(board.ss_set_FEN(fen)) << fen;
  return board;
}

struct RecordCase {
  const char* name;
  const char* fen;
  // Entries of a tag in braces, the piece with its square, and a semicolon, White before Black.
  // Kings are listed even without rights, rooks only when their right is held: "Kq" gives {wRR}
  // and {bLR} but no other rook.
  const char* record;
  const char* written_castling;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class StringSquareChess960RecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(StringSquareChess960RecordTest, CastlingFieldBuildsTheRecordAndWritesBack) {
  const RecordCase& c = GetParam();
  const ss_converted board = Fischer(c.fen);
  EXPECT_EQ(board.ss_fischer_cst, c.record);
  const std::string fen = board.ss_get_FEN();
  // The castling field starts after the second space: the inner find gets the first space, the
  // outer one the second.
  EXPECT_EQ(fen.substr(fen.find(' ', fen.find(' ') + 1) + 1, std::string(c.written_castling).size()),
            c.written_castling)
      << fen;
}

// GEge and KQkq name the same rooks here, so both rows build one record and both are written back
// as KQkq.
INSTANTIATE_TEST_SUITE_P(
    Fields, StringSquareChess960RecordTest,
    ::testing::Values(
        RecordCase{"Letters", "bqnbrkrn/pppppppp/8/8/8/8/PPPPPPPP/BQNBRKRN w KQkq - 0 1",
                   "{wK}wKf1;{wLR}wRe1;{wRR}wRg1;{bK}bKf8;{bLR}bRe8;{bRR}bRg8;", "KQkq"},
        RecordCase{"Files", "bqnbrkrn/pppppppp/8/8/8/8/PPPPPPPP/BQNBRKRN w GEge - 0 1",
                   "{wK}wKf1;{wLR}wRe1;{wRR}wRg1;{bK}bKf8;{bLR}bRe8;{bRR}bRg8;", "KQkq"},
        RecordCase{"OneSideEach", "1rk4r/8/8/8/8/8/8/1RK4R w Kq - 0 1",
                   "{wK}wKc1;{wRR}wRh1;{bK}bKc8;{bLR}bRb8;", "Kq"},
        // K takes the first rook from the a-file on the king side, so the outer
        // rook can only be named by its file, and is written so.
        RecordCase{"OuterRookByFile", "4k3/8/8/8/8/8/8/1K3R1R w H - 0 1", "{wK}wKb1;{wRR}wRh1;{bK}bKe8;", "H"},
        RecordCase{"None", "4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "{wK}wKe1;{bK}bKe8;", "-"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

struct CastleCase {
  const char* name;
  const char* fen;
  // "00**" castles on the king side and "000*" on the queen side. The code has four characters
  // like any other move, so its halves pass as from and to.
  const char* code;
  const char* after;  // "" when the castle is refused
};

void PrintTo(const CastleCase& c, std::ostream* os) { *os << c.name; }

class StringSquareChess960CastleTest : public ::testing::TestWithParam<CastleCase> {};

TEST_P(StringSquareChess960CastleTest, KingAndRookLandOnTheirSquares) {
  const CastleCase& c = GetParam();
  ss_converted board = Fischer(c.fen);
  const std::string code = c.code;
  const bool allowed = std::string(c.after) != "";
  // The move list and the move itself must agree: a refused castle may neither be listed nor be
  // playable.
  EXPECT_EQ(board.ss_get_next_moves().find(code + ",") != std::string::npos, allowed);
  ASSERT_EQ(board.ss_move_to(code.substr(0, 2), code.substr(2, 2)), allowed);
  if (!allowed) return;
  EXPECT_EQ(board.ss_get_FEN(), c.after);
  EXPECT_EQ(board.ss_moveslist, code);
  board.ss_take_back();
  // Compared with the text of a freshly read board, not with c.fen, since writing may spell the
  // castling field differently from the input.
  EXPECT_EQ(board.ss_get_FEN(), Fischer(c.fen).ss_get_FEN());
}

// King and rook end on the same files wherever they start: c and d on the queen side, g and f on
// the king side. In WhiteQueenSide the king already stands on c1, so only the rook moves, b1 to
// d1. In KingCrossesAttackedSquare the rook on c8 covers c1, where the king would land.
INSTANTIATE_TEST_SUITE_P(
    Castles, StringSquareChess960CastleTest,
    ::testing::Values(
        CastleCase{"WhiteQueenSide", "1rk4r/8/8/8/8/8/8/1RK4R w KQkq - 0 1", "000*",
                   "1rk4r/8/8/8/8/8/8/2KR3R b kq - 1 1"},
        CastleCase{"WhiteKingSide", "1rk4r/8/8/8/8/8/8/1RK4R w KQkq - 0 1", "00**",
                   "1rk4r/8/8/8/8/8/8/1R3RK1 b kq - 1 1"},
        CastleCase{"BlackQueenSide", "1rk4r/8/8/8/8/8/8/1RK4R b KQkq - 0 1", "000*",
                   "2kr3r/8/8/8/8/8/8/1RK4R w KQ - 1 2"},
        CastleCase{"BlackKingSide", "1rk4r/8/8/8/8/8/8/1RK4R b KQkq - 0 1", "00**",
                   "1r3rk1/8/8/8/8/8/8/1RK4R w KQ - 1 2"},
        CastleCase{"KingStaysRookJumps", "r5kr/8/8/8/8/8/8/R5KR w KQkq - 0 1", "00**",
                   "r5kr/8/8/8/8/8/8/R4RK1 b kq - 1 1"},
        CastleCase{"LongWayAcross", "r5kr/8/8/8/8/8/8/R5KR w KQkq - 0 1", "000*",
                   "r5kr/8/8/8/8/8/8/2KR3R b kq - 1 1"},
        // The rook lands on an attacked square: only the king's path counts.
        CastleCase{"RookLandsUnderAttack", "3rk3/8/8/8/8/8/8/RK6 w Q - 0 1", "000*",
                   "3rk3/8/8/8/8/8/8/2KR4 b - - 1 1"},
        CastleCase{"KingCrossesAttackedSquare", "2r1k3/8/8/8/8/8/8/RK6 w Q - 0 1", "000*", ""},
        CastleCase{"KingInCheck", "1r2k3/8/8/8/8/8/8/RK6 w Q - 0 1", "000*", ""},
        CastleCase{"PathBlocked", "4k3/8/8/8/8/8/8/RKN5 w Q - 0 1", "000*", ""},
        CastleCase{"NoRight", "4k3/8/8/8/8/8/8/RK6 w - - 0 1", "000*", ""}),
    [](const ::testing::TestParamInfo<CastleCase>& info) { return std::string(info.param.name); });

TEST(StringSquareChess960Test, CastlingIsWrittenWithZerosAndReadBackWithItsMark) {
  ss_converted board = Fischer("1rk4r/8/8/8/8/8/8/1RK4R w KQkq - 0 1");
  EXPECT_EQ(board.ss_from_Crafty_standard("O-O", "w"), "00**[0]");
  EXPECT_EQ(board.ss_from_Crafty_standard("0-0-0", "w"), "000*[0]");
  // Writing a move also plays it, so White's castle has to come before Black's; the two reads
  // above leave the board as it was.
  EXPECT_EQ(board.ss_to_Crafty_standard("00**", "w"), "0-0");
  EXPECT_EQ(board.ss_to_Crafty_standard("000*", "b"), "0-0-0");
  EXPECT_EQ(board.ss_moveslist, "00**000*");
  // Each castle is spelled out as two steps, king first: c1g1 h1f1 for White, then c8c8 b8d8 for
  // Black, whose king stays where it is.
  EXPECT_EQ(board.ss_moves2do, "c1g1h1f1c8c8b8d8");
  // A move list with the SAN reader's castling mark plays the same game.
  ss_converted replay = Fischer("1rk4r/8/8/8/8/8/8/1RK4R w KQkq - 0 1");
  ASSERT_TRUE(replay.ss_set_start_position("00**[0]000*[0]"));
  EXPECT_EQ(replay.ss_get_FEN(), board.ss_get_FEN());
  EXPECT_EQ(replay.ss_D_last_move_was(), "000*");
}

TEST(StringSquareChess960Test, StandardCastlingAnswersItsMarkAndTheListReadsIt) {
  ss_converted board;
  ASSERT_TRUE(board.ss_set_FEN("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
  EXPECT_EQ(board.ss_from_Crafty_standard("O-O", "w"), "e1g1[0]");
  // White's long castle still answers after the short one, which shows that reading does not play
  // the move.
  EXPECT_EQ(board.ss_from_Crafty_standard("O-O-O", "w"), "e1c1[0]");
  ASSERT_TRUE(board.ss_set_start_position("e1g1[0]e8c8[0]"));
  EXPECT_EQ(board.ss_get_FEN(), "2kr3r/8/8/8/8/8/8/R4RK1 w - - 2 2");
  // The [0] marks are accepted on input but not kept in the move list.
  EXPECT_EQ(board.ss_moveslist, "e1g1e8c8");
}

// One capture ends two rights: White's rook leaves b1 and Black's is taken on b8, so KQkq shrinks
// to Kk.
TEST(StringSquareChess960Test, ARookThatLeavesOrIsTakenEndsItsSidesRight) {
  ss_converted board = Fischer("1rk4r/8/8/8/8/8/8/1RK4R w KQkq - 0 1");
  ASSERT_TRUE(board.ss_move_to("b1", "b8"));  // takes black's queen-side rook
  EXPECT_EQ(board.ss_get_FEN(), "1Rk4r/8/8/8/8/8/8/2K4R b Kk - 0 1");
  EXPECT_FALSE(board.ss_move_to("00", "0*"));
  ASSERT_TRUE(board.ss_move_to("c8", "b8"));
  // The rook's first step ends White's last right; coming back to h1 does not restore it.
  ASSERT_TRUE(board.ss_move_to("h1", "h2"));
  ASSERT_TRUE(board.ss_move_to("b8", "c8"));
  ASSERT_TRUE(board.ss_move_to("h2", "h1"));
  // Three quiet moves since the king took on b8 give the half-move count of 3.
  EXPECT_EQ(board.ss_get_FEN(), "2k4r/8/8/8/8/8/8/2K4R b - - 3 3");
}

TEST(StringSquareChess960Test, FileLettersNeedChess960Mode) {
  ss_converted board;
  EXPECT_FALSE(board.ss_set_FEN("bqnbrkrn/pppppppp/8/8/8/8/PPPPPPPP/BQNBRKRN w GEge - 0 1"));
  // After the refused FEN the board holds the start position.
  EXPECT_EQ(board.ss_position, ss_converted::kStartPosition);
  // Outside the mode the king's two-square step is the castle, not a code.
  ASSERT_TRUE(board.ss_set_FEN("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
  EXPECT_FALSE(board.ss_move_to("00", "**"));
  board.ss_fischer = true;
  // The flag is looked at when a move is tested, so setting it after the FEN swaps the accepted
  // form at once: e1g1 is refused and 00** is taken.
  EXPECT_FALSE(board.ss_D_can_be_moved("e1", "g1", false));
  EXPECT_TRUE(board.ss_D_can_be_moved("00", "**", false));
}

}  // namespace
