/*
 * Runs PGN text through the reader and the writer and compares the results. The reader collects
 * header lines, plays each move from the start or FEN position, and gathers the moves as one
 * string of coordinate codes, with comments, variations and glyphs kept apart as notes. The writer
 * takes headers, a FEN and such a string and reports through a status object passed by the caller,
 * so several tests feed its output back to the reader and expect the same moves.
 */
#include "chess_strings/ss_pgn.h"

#include <gtest/gtest.h>

#include "chess_strings/ss_nags.h"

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
  // Header lines are kept without their brackets but with the quotes around the value.
  EXPECT_EQ(game.ss_PGN_header, (std::vector<std::string>{"Event \"Club\"", "Result \"1-0\""}));
}

TEST(StringSquarePgnTest, StartsFromTheFenTag) {
  const ss_pgn_game game = ss_get_moves_from_PGN("[FEN \"8/4P3/8/8/8/8/8/k3K3 w - - 0 1\"]\n\n1. e8=N *");
  EXPECT_FALSE(game.ss_errflag) << game.ss_error_text;
  // A promotion adds its piece in brackets after the four square characters, so codes in the
  // string differ in length.
  EXPECT_EQ(game.ss_PG_1, "e7e8[N]");
}

TEST(StringSquarePgnTest, AMoveThatDoesNotReadStopsWithItsNumberAndSide) {
  const ss_pgn_game game = ss_get_moves_from_PGN("1. e4 e5 2. Ke3 Nc6");
  EXPECT_TRUE(game.ss_errflag);
  // The error names the move number, the side and the text that failed.
  EXPECT_EQ(game.ss_error_text, "Can't parse this PGN! move:2 w Ke3");
  EXPECT_EQ(game.ss_messages,
            (std::vector<std::string>{"Can't parse this PGN! move:2 w Ke3", "There was an error in PGN parsing!"}));
  // Moves read before the failure are kept; the Nc6 after it is not.
  EXPECT_EQ(game.ss_PG_1, "e2e4e7e5");
  // Without the viewer's printing only the caller's line is printed.
  const ss_pgn_game quiet = ss_get_moves_from_PGN("1. e4 Ke7 *", false);
  EXPECT_TRUE(quiet.ss_errflag);
  EXPECT_EQ(quiet.ss_messages, (std::vector<std::string>{"There was an error in PGN parsing!"}));
}

// Notes carry the ply they follow, counted from 1 in half-moves: Nf3 is White's second move and so
// ply 3. Nested braces and parentheses stay inside one note, a glyph without a meaning in the
// table becomes "Nag:300", and a web address turns into a link.
TEST(StringSquarePgnTest, CommentsVariationsAndGlyphsAreCarriedAlongAfterTheirMove) {
  const ss_pgn_game game = ss_get_moves_from_PGN(
      "1. e4 {a {nested} comment} e5 (1... c5 {Sicilian} (1... e6)) 2. Nf3  $1 $300 {see  www.example.org} *");
  ASSERT_FALSE(game.ss_errflag) << game.ss_error_text;
  EXPECT_EQ(game.ss_PG_1, "e2e4e7e5g1f3");
  // Must stop the test on a mismatch, since the loop below indexes the five expected rows by the
  // number of notes.
  ASSERT_EQ(game.ss_PG_notes.size(), 5u);
  const struct {
    int ply;
    const char* text;
  } expected[] = {
      {1, "{a {nested} comment}"},
      {2, "(1... c5 {Sicilian} (1... e6))"},
      {3, "good move ('!')"},
      {3, "Nag:300"},
      {3, "{see <a href=\"http://www.example.org\">link\u00bb</a>}"},
  };
  for (size_t i = 0; i < game.ss_PG_notes.size(); ++i) {
    EXPECT_EQ(game.ss_PG_notes[i].ply, expected[i].ply) << i;
    EXPECT_EQ(game.ss_PG_notes[i].text, expected[i].text) << i;
  }
}

// The open brace swallows the rest of the text, so Nc6 and Bb5 are not read as moves, while the
// three moves before it remain.
TEST(StringSquarePgnTest, ATextThatNeverProgressesStopsWithItsOwnMessage) {
  const ss_pgn_game game = ss_get_moves_from_PGN("1. e4 e5 2. Nf3 {this comment never closes Nc6 3. Bb5");
  EXPECT_TRUE(game.ss_errflag);
  EXPECT_EQ(game.ss_error_text, "Sorry, can't parse this PGN! Errors inside.");
  EXPECT_EQ(game.ss_messages.back(), "There was an error in PGN parsing!");
  EXPECT_EQ(game.ss_PG_1, "e2e4e7e5g1f3");
}

TEST(StringSquarePgnTest, AChess960GameReadsAndWritesWithItsSetUpTag) {
  const char* fen = "1rk4r/pppppppp/8/8/8/8/PPPPPPPP/1RK4R w KQkq - 0 1";
  const std::string pgn = std::string("[Event \"960\"]\n[SetUp \"1\"]\n[FEN \"") + fen + "\"]\n\n1. O-O 0-0-0 2. a3 *";
  const ss_pgn_game game = ss_get_moves_from_PGN(pgn);
  ASSERT_FALSE(game.ss_errflag) << game.ss_error_text;
  EXPECT_TRUE(game.ss_fischer);
  EXPECT_EQ(game.ss_start_FEN, fen);
  // The reader takes castling with letters or zeros, and both become the mode's codes.
  EXPECT_EQ(game.ss_PG_1, "00**000*a2a3");

  ss_pgn_game status;
  const std::string written = ss_put_to_PGN(game.ss_PGN_header, fen, game.ss_PG_1, status, true);
  EXPECT_FALSE(status.ss_errflag) << status.ss_error_text;
  // The writer puts SetUp without quotes and castling with zeros; the reader must still recognize
  // the mode from that form.
  EXPECT_EQ(written, std::string("[Event \"960\"]\r\n[SetUp 1]\r\n[FEN \"") + fen +
                         "\"]\r\n\r\n1. 0-0 0-0-0 2. a3 *\r\n");
  const ss_pgn_game again = ss_get_moves_from_PGN(written);
  EXPECT_TRUE(again.ss_fischer);
  EXPECT_EQ(again.ss_PG_1, game.ss_PG_1);
  // Any other SetUp value plays standard chess.
  EXPECT_FALSE(ss_get_moves_from_PGN("[SetUp \"0\"]\n\n1. e4 *").ss_fischer);
}

TEST(StringSquarePgnTest, GlyphTableHoldsTheStandardMeaningsAndItsEnd) {
  // The backslash in '?\?' keeps two question marks and a quote from forming a trigraph under
  // older language standards.
  const struct {
    int code;
    const char* meaning;
  } cases[] = {
      {0, "null annotation"},
      {1, "good move ('!')"},
      {2, "poor move ('?')"},
      {4, "very poor move ('?\?')"},
      {19, "Black has a decisive advantage"},
      {70, "White has a poorly protected king"},
      {139, "Black has severe time control pressure"},
      {140, "With the idea"},
      {146, "Novelty ('N')"},
      {151, "White has a pair of Bishops"},
      {191, "Doubled pawns"},
      {201, "Diagram ('D', '#')"},
      {155, "Nag:155"},
      {-1, "Nag:-1"},
  };
  // Codes without a meaning, whether in a gap such as 155 or below zero, answer "Nag:" and the
  // number.
  for (const auto& c : cases) EXPECT_EQ(GlyphMeaning(c.code), c.meaning) << c.code;
  EXPECT_EQ(ss_NAGs().substr(0, 18), "[0]null annotation");
  EXPECT_EQ(ss_NAGs().substr(ss_NAGs().size() - 5), "[xyz]");
}

TEST(StringSquarePgnTest, AWrittenGameReadsBackAsTheSameMoves) {
  // A game with castling on both sides, captures and a check.
  const std::string moves = "e2e4d7d5e4d5g8f6g1f3c8g4f1e2b8c6e1g1d8d7d5c6e8c8c6d7d8d7";
  ss_converted board;
  // Plays the list on a board first, so a mistake in the test's own moves is not taken for a
  // writer error.
  ASSERT_TRUE(board.ss_set_start_position(moves));
  ss_pgn_game status;
  const std::string pgn = ss_put_to_PGN({"Event \"Test\"", "Result \"*\""}, "", moves, status);
  EXPECT_FALSE(status.ss_errflag) << status.ss_error_text;
  // In standard mode castling is written with the letter O, and the Result tag's value closes the
  // move text.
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
  // The FEN tag follows the caller's headers; without it the reader would start from the normal
  // position and could not play e8=N.
  EXPECT_EQ(pgn, "[Result \"1-0\"]\r\n[FEN \"8/4P3/8/8/8/8/8/k3K3 w - - 0 1\"]\r\n\r\n1. e8=N 1-0\r\n");
  EXPECT_EQ(ss_get_moves_from_PGN(pgn).ss_PG_1, "e7e8[N]");
}

// The second e2e4 comes on Black's turn and from an empty square. The error gives move number,
// side and code, and the text written so far is still returned, closed with "*".
TEST(StringSquarePgnTest, WritingStopsAtAMoveThatIsNotLegal) {
  ss_pgn_game status;
  const std::string pgn = ss_put_to_PGN({}, "", "e2e4e2e4", status);
  EXPECT_TRUE(status.ss_errflag);
  EXPECT_EQ(status.ss_error_text, "Can't parse 1 b e2e4");
  EXPECT_NE(pgn.find("1. e4 *"), std::string::npos) << pgn;
}

}  // namespace
