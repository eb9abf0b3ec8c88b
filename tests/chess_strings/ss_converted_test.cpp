/*
 * Drives a chess board that is handled as text: moves go in as square names or SAN, positions as
 * FEN, and the results are compared as strings. Most tests start from the default board or load a
 * position with ss_set_FEN, change it with ss_move_to or ss_to_Crafty_standard, and read the
 * result back. ss_from_Crafty_standard only translates, so it has to be given the position from
 * before the move. The closing tests need no board: they call the square and text helpers
 * directly.
 */
#include "chess_strings/ss_converted.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "chess_strings/squares.h"
#include "chess_strings/text_utils.h"

namespace {

using namespace string_square;

// Each move in the list takes five characters, four for the two squares and one more, so 100
// characters mean 20 moves and an empty list gives 0.
size_t MoveCount(const ss_converted& board) { return board.ss_get_next_moves().size() / 5; }

TEST(StringSquareTest, StartPositionHasTwentyMovesAndWritesTheStartText) {
  ss_converted board;
  // Sixteen pawn moves and four knight moves.
  EXPECT_EQ(MoveCount(board), 20u);
  EXPECT_EQ(board.ss_get_FEN(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

TEST(StringSquareTest, AfterE4TheTextNamesThePassedSquareAndCountsTheMoves) {
  ss_converted board;
  ASSERT_TRUE(board.ss_move_to("e2", "e4"));
  // The passed square e3 is written after any double step like this one, although no black pawn
  // stands where it could capture there.
  EXPECT_EQ(board.ss_get_FEN(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  ASSERT_TRUE(board.ss_move_to("g8", "f6"));
  ASSERT_TRUE(board.ss_move_to("g1", "f3"));
  // The pawn move left the halfmove clock at 0 and two knight moves bring it to 2. The move number
  // rose to 2 only after Black's reply.
  EXPECT_EQ(board.ss_get_FEN(), "rnbqkb1r/pppppppp/5n2/8/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 2 2");
  EXPECT_EQ(board.ss_moveslist, "e2e4g8f6g1f3");
}

TEST(StringSquareTest, MoveCountersGoOnFromTheStartText) {
  ss_converted board;
  ASSERT_TRUE(board.ss_set_FEN("4k3/8/8/8/8/8/8/R3K3 b Q - 17 40"));
  // A king move by Black raises both counters, 17 to 18 and 40 to 41. White's Q right stays, since
  // neither e1 nor a1 was touched.
  ASSERT_TRUE(board.ss_move_to("e8", "d7"));
  EXPECT_EQ(board.ss_get_FEN(), "8/3k4/8/8/8/8/8/R3K3 w Q - 18 41");
}

TEST(StringSquareTest, PositionTextsReadAndWriteBack) {
  for (const char* fen : {
           "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
           "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
           "rnbqkbnr/ppp2ppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3",
           "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 5 30",
       }) {
    ss_converted board;
    ASSERT_TRUE(board.ss_set_FEN(fen)) << fen;
    EXPECT_EQ(board.ss_get_FEN(), fen);
  }
}

TEST(StringSquareTest, MalformedTextIsRefusedAndThePositionKept) {
  ss_converted board;
  // Each text breaks one field: too few ranks, a 9 in a rank, an unknown piece, side or castling
  // letter, e4 as a passed square, a clock that is no number, or no move number.
  for (const char* fen : {"", "8/8/8/8/8/8/8 w - - 0 1", "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                          "4k3/8/8/8/8/8/8/4X3 w - - 0 1", "4k3/8/8/8/8/8/8/4K3 x - - 0 1",
                          "4k3/8/8/8/8/8/8/4K3 w KX - 0 1", "4k3/8/8/8/8/8/8/4K3 w - e4 0 1",
                          "4k3/8/8/8/8/8/8/4K3 w - - a 1", "4k3/8/8/8/8/8/8/4K3 w - - 0"}) {
    EXPECT_FALSE(board.ss_set_FEN(fen)) << fen;
    // The board is shared by all rounds, so a refused text that left a trace would show here.
    EXPECT_EQ(board.ss_position, ss_converted::kStartPosition) << fen;
  }
}

TEST(StringSquareTest, APawnOnTheLastRankBecomesAQueenUnlessAnotherPieceIsChosen) {
  ss_converted board;
  ASSERT_TRUE(board.ss_set_FEN("8/4P3/8/8/8/8/8/k3K3 w - - 0 1"));
  // Copied while the pawn is still on e7, so both promotions start from the same position.
  ss_converted knight = board;
  ASSERT_TRUE(board.ss_move_to("e7", "e8"));
  EXPECT_EQ(board.ss_D_what_at("e8"), "wQ");
  EXPECT_EQ(board.ss_D_last_move_was(), "e7e8[Q]");
  // The choice is read while the move is played, so it must be set before ss_move_to.
  knight.ss_become = "N";
  ASSERT_TRUE(knight.ss_move_to("e7", "e8"));
  EXPECT_EQ(knight.ss_D_what_at("e8"), "wN");
}

TEST(StringSquareTest, CastlingNeedsASafeKingAndASafePath) {
  struct Case {
    const char* why;
    const char* fen;
    bool short_castle;
    bool long_castle;
  };
  // The pawn case fails on both sides because a pawn on e2 attacks f1 as well as d1. On b1 only
  // the rook passes, so an attack there does no harm, but a piece standing there blocks the way.
  const Case cases[] = {
      {"free", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", true, true},
      {"king in check", "r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq - 0 1", false, false},
      {"f1 attacked", "r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1", false, true},
      {"d1 attacked by a pawn", "r3k2r/8/8/8/8/8/4p3/R3K2R w KQkq - 0 1", false, false},
      {"b1 attacked is no obstacle", "1r2k2r/8/8/8/8/8/8/R3K2R w KQk - 0 1", true, true},
      {"b1 taken", "r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1", true, false},
      {"no rights", "r3k2r/8/8/8/8/8/8/R3K2R w kq - 0 1", false, false},
  };
  for (const Case& c : cases) {
    ss_converted board;
    ASSERT_TRUE(board.ss_set_FEN(c.fen)) << c.why;
    EXPECT_EQ(board.ss_D_can_be_moved("e1", "g1", false), c.short_castle) << c.why;
    EXPECT_EQ(board.ss_D_can_be_moved("e1", "c1", false), c.long_castle) << c.why;
  }
}

TEST(StringSquareTest, CastlingMovesTheRookAndEndsBothRights) {
  ss_converted board;
  ASSERT_TRUE(board.ss_set_FEN("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
  // This call plays the move as well as naming it, which is why the checks below find the board
  // changed.
  EXPECT_EQ(board.ss_to_Crafty_standard("e1g1", "w"), "O-O");
  EXPECT_EQ(board.ss_D_what_at("f1"), "wR");
  EXPECT_TRUE(board.ss_w00);
  // The king's step comes first, then the rook's: e1g1 and h1f1.
  EXPECT_EQ(board.ss_moves2do, "e1g1h1f1");
  EXPECT_EQ(board.ss_get_FEN(), "r3k2r/8/8/8/8/8/8/R4RK1 b kq - 1 1");
}

TEST(StringSquareTest, EnPassantTakesThePawnBeside) {
  ss_converted board;
  ASSERT_TRUE(board.ss_set_FEN("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2"));
  EXPECT_EQ(board.ss_from_Crafty_standard("exd6", "w"), "e5d6");
  // The short form without the rank is accepted too. Neither reading moves the pawn, so the move
  // can still be played below.
  EXPECT_EQ(board.ss_from_Crafty_standard("ed", "w"), "e5d6");
  EXPECT_EQ(board.ss_to_Crafty_standard("e5d6", "w"), "exd6");
  // The captured pawn stood on d5, not on the target square d6, so it has to be removed
  // separately.
  EXPECT_TRUE(board.ss_is_empty("d5"));
}

TEST(StringSquareTest, MateAndStalemateAreToldApart) {
  ss_converted mate;
  // The knight on f7 gives check while Black's own rook and pawns fill every flight square.
  ASSERT_TRUE(mate.ss_set_FEN("6rk/5Npp/8/8/8/8/8/6K1 b - - 0 30"));
  EXPECT_TRUE(mate.ss_is_mate_to_king("b", false));
  EXPECT_FALSE(mate.ss_is_pate_to_king("b"));
  ss_converted stalemate;
  // The queen and king cover g8, g7 and h7, but nothing attacks h8 itself.
  ASSERT_TRUE(stalemate.ss_set_FEN("7k/5Q2/6K1/8/8/8/8/8 b - - 0 30"));
  EXPECT_FALSE(stalemate.ss_is_mate_to_king("b", false));
  EXPECT_TRUE(stalemate.ss_is_pate_to_king("b"));
  EXPECT_EQ(stalemate.ss_get_next_moves(), "");
}

TEST(StringSquareTest, SanNamesTheOriginOnlyAsFarAsItIsNeeded) {
  // Three white knights reach d4: b3 shares its file with b5 and its rank with f3.
  const char* fen = "4k3/8/8/1N6/8/1N3N2/8/4K3 w - - 0 1";
  // From f3 the file letter is enough, as no other knight stands on it. From b5 the file is shared
  // with b3, so the rank is used. Only f3 reaches h4, so no origin is written.
  const struct {
    const char* move;
    const char* san;
  } cases[] = {{"b3d4", "Nb3d4"}, {"f3d4", "Nfd4"}, {"b5d4", "N5d4"}, {"f3h4", "Nh4"}};
  for (const auto& c : cases) {
    ss_converted board;
    ASSERT_TRUE(board.ss_set_FEN(fen));
    // Writing the SAN plays the move, so reading it back needs the earlier position.
    const ss_converted before = board;
    EXPECT_EQ(board.ss_to_Crafty_standard(c.move, "w"), c.san) << c.move;
    EXPECT_EQ(before.ss_from_Crafty_standard(c.san, "w"), c.move) << c.san;
  }
}

TEST(StringSquareTest, SanReaderRefusesWhatNamesNoLegalMove) {
  ss_converted board;
  // Several of these are well-formed SAN that the start position does not allow: Nf6 is out of
  // reach for White, Ke2 is held by a pawn and O-O is blocked.
  for (const char* san : {"", "e5", "Nf6", "Ke2", "O-O", "Zz9", "e8=Q", "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNe4"}) {
    EXPECT_EQ(board.ss_from_Crafty_standard(san, "w"), "") << san;
  }
}

TEST(StringSquareTest, TakingBackReplaysTheGameWithoutItsLastMove) {
  ss_converted board;
  ASSERT_TRUE(board.ss_move_to("e2", "e4"));
  const std::string after_e4 = board.ss_get_FEN();
  ASSERT_TRUE(board.ss_move_to("e7", "e5"));
  board.ss_take_back();
  // Comparing the whole text shows that the passed square and the counters return too, not just
  // the pieces.
  EXPECT_EQ(board.ss_get_FEN(), after_e4);
  EXPECT_EQ(board.ss_moveslist, "e2e4");
  board.ss_take_back();
  // By now the move list is empty, so this extra call must leave the start position alone.
  board.ss_take_back();
  EXPECT_EQ(board.ss_get_FEN(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

TEST(StringSquareTest, AMoveOfTheWrongSideOrAnIllegalOneChangesNothing) {
  ss_converted board;
  EXPECT_FALSE(board.ss_move_to("e7", "e5"));
  EXPECT_FALSE(board.ss_move_to("e2", "e5"));
  EXPECT_FALSE(board.ss_move_to("z9", "e4"));
  EXPECT_EQ(board.ss_position, ss_converted::kStartPosition);
  EXPECT_EQ(board.ss_moveslist, "");
}

TEST(StringSquareSquaresTest, ConvertsBetweenTheThreeForms) {
  // The digit form puts the rank first and the file second: e2 is rank 2, file 5, hence 25.
  EXPECT_EQ(ss_convH888("e2"), "25");
  EXPECT_EQ(ss_convE777("25"), "e2");
  EXPECT_EQ(ss_convE2(2, 5), "e2");
  EXPECT_EQ(ss_conv52(8, 1), "81");
  for (const char* bad : {"", "e", "e9", "i2", "e22"}) EXPECT_EQ(ss_convH888(bad), "") << bad;
  EXPECT_EQ(ss_convE777("90"), "");
  EXPECT_EQ(ss_convE2(0, 5), "");
}

TEST(StringSquareTextTest, ReplaceAllRepeatsUntilTheTextIsGoneAndAlwaysEnds) {
  const struct {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {"aaaa", "aa", "a", "a"},             // passes until none is left
      {"a    b", "  ", " ", "a b"},         // how the PGN reader collapses spaces
      {"a.b.c", ".", "..", "a..b..c"},      // the replacement holds the text: one pass
      {"abc", "", "x", "abc"},
      {"xyz", "q", "r", "xyz"},
  };
  // In the first row aaaa shrinks to aa and then to a; in the second, four spaces become two and
  // then one.
  for (const auto& c : cases) EXPECT_EQ(ss_ReplaceAll(c.text, c.from, c.to), c.expected) << c.text;
  // A replacement that keeps meeting itself at the joins still ends.
  EXPECT_FALSE(ss_ReplaceAll("aab", "ab", "bbaa").empty());
}

TEST(StringSquareTextTest, TagTextIsTheTextBetweenItsMarks) {
  EXPECT_EQ(ss_get_tag("x[b]bold[/b]y", "b"), "bold");
  EXPECT_EQ(ss_get_tag("[name][/name]", "name"), "");
  EXPECT_EQ(ss_get_tag("[b]no end", "b"), "");
  EXPECT_EQ(ss_get_tag("no start[/b]", "b"), "");
  // Only the first pair of marks is read.
  EXPECT_EQ(ss_get_tag("[i]one[/i][i]two[/i]", "i"), "one");
}

TEST(StringSquareTextTest, WebAddressesBecomeLinksAndNothingElseBecomesMarkup) {
  const struct {
    const char* text;
    const char* html;
  } cases[] = {
      {"see http://example.org/a?b=1&c=2.", "see <a href=\"http://example.org/a?b=1&amp;c=2\">link\u00bb</a>."},
      {"www.example.org", "<a href=\"http://www.example.org\">link\u00bb</a>"},
      {"HTTPS://x.org/\"onclick=", "<a href=\"HTTPS://x.org/\">link\u00bb</a>&quot;onclick="},
      {"<b>http://</b>", "&lt;b&gt;http://&lt;/b&gt;"},
      {"nowww.example.org", "nowww.example.org"},
      {"plain text", "plain text"},
  };
  for (const auto& c : cases) EXPECT_EQ(ss_ReplUrl(c.text), c.html) << c.text;
}

TEST(StringSquareTextTest, CharacterAccessIsBoundsChecked) {
  EXPECT_EQ(charCodeAt("A", 0), 65);
  EXPECT_EQ(charCodeAt("A", 1), -1);
  EXPECT_EQ(CharAt("", 5), '\0');
  EXPECT_EQ(fromCharCode(66), "B");
  EXPECT_EQ(fromCharCode(300), "");
  // Leading digits are read up to the first other character; with none the result is 0, and a
  // number too large is held at 999999999.
  EXPECT_EQ(parseInt("42abc"), 42);
  EXPECT_EQ(parseInt("x42"), 0);
  EXPECT_EQ(parseInt("99999999999999"), 999999999);
}

}  // namespace
