#include "chess_strings/ss_pgn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace string_square;

TEST(StringSquarePgnTest, ReadsMovesPastCommentsVariationsAndGlyphs) {
  const ss_pgn_game game = ss_get_moves_from_PGN(
      "[Event \"Club\"]\r\n[Result \"1-0\"]\r\n\r\n"
      "1. e4 {best by test} e5 2.Nf3 (2. f4 exf4 (2... d5)) 2... Nc6 $1 3. Bb5 a6 1-0");
  EXPECT_FALSE(game.ss_errflag) << game.ss_error_text;
  EXPECT_EQ(game.ss_PG_1, "e2e4e7e5g1f3b8c6f1b5a7a6");
  EXPECT_EQ(game.ss_PGN_header, (std::vector<std::string>{"Event \"Club\"", "Result \"1-0\""}));
}

TEST(StringSquarePgnTest, StartsFromTheFenTag) {
  const ss_pgn_game game = ss_get_moves_from_PGN("[FEN \"8/4P3/8/8/8/8/8/k3K3 w - - 0 1\"]\n\n1. e8=N *");
  EXPECT_FALSE(game.ss_errflag) << game.ss_error_text;
  EXPECT_EQ(game.ss_PG_1, "e7e8[N]");
}

TEST(StringSquarePgnTest, AMoveThatDoesNotReadStopsWithItsNumberAndSide) {
  const ss_pgn_game game = ss_get_moves_from_PGN("1. e4 e5 2. Ke3 Nc6");
  EXPECT_TRUE(game.ss_errflag);
  EXPECT_EQ(game.ss_error_text, "Can't parse this PGN! move:2 w Ke3");
  EXPECT_EQ(game.ss_PG_1, "e2e4e7e5");
}

TEST(StringSquarePgnTest, AWrittenGameReadsBackAsTheSameMoves) {
  // A game with castling on both sides, captures and a check.
  const std::string moves = "e2e4d7d5e4d5g8f6g1f3c8g4f1e2b8c6e1g1d8d7d5c6e8c8c6d7d8d7";
  ss_converted board;
  ASSERT_TRUE(board.ss_set_start_position(moves));
  ss_pgn_game status;
  const std::string pgn = ss_put_to_PGN({"Event \"Test\"", "Result \"*\""}, "", moves, status);
  EXPECT_FALSE(status.ss_errflag) << status.ss_error_text;
  EXPECT_NE(pgn.find("1. e4 d5 2. exd5 Nf6 3. Nf3 Bg4 4. Be2 Nc6 5. O-O Qd7 6. dxc6 O-O-O 7. cxd7+ Rxd7 *"),
            std::string::npos)
      << pgn;
  const ss_pgn_game read = ss_get_moves_from_PGN(pgn);
  EXPECT_FALSE(read.ss_errflag) << read.ss_error_text;
  EXPECT_EQ(read.ss_PG_1, moves);
}

TEST(StringSquarePgnTest, APromotionFromASetUpPositionIsWrittenWithItsFenTag) {
  ss_pgn_game status;
  const char* fen = "8/4P3/8/8/8/8/8/k3K3 w - - 0 1";
  const std::string pgn = ss_put_to_PGN({"Result \"1-0\""}, fen, "e7e8[N]", status);
  EXPECT_EQ(pgn, "[Result \"1-0\"]\r\n[FEN \"8/4P3/8/8/8/8/8/k3K3 w - - 0 1\"]\r\n\r\n1. e8=N 1-0\r\n");
  EXPECT_EQ(ss_get_moves_from_PGN(pgn).ss_PG_1, "e7e8[N]");
}

TEST(StringSquarePgnTest, WritingStopsAtAMoveThatIsNotLegal) {
  ss_pgn_game status;
  const std::string pgn = ss_put_to_PGN({}, "", "e2e4e2e4", status);
  EXPECT_TRUE(status.ss_errflag);
  EXPECT_EQ(status.ss_error_text, "Can't parse 1 b e2e4");
  EXPECT_NE(pgn.find("1. e4 *"), std::string::npos) << pgn;
}

}  // namespace
