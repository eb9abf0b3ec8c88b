/*
 * Turns FEN text into a position and back, and checks that malformed text yields no position at
 * all. ReadFen returns an optional position together with an error text, and the tests rely on
 * both: a good text fills the position, which WriteFen then has to reproduce exactly, while a bad
 * one leaves it empty and gives a reason. The start position is also compared with one built
 * without text.
 */
#include "chess/fen.h"

#include <gtest/gtest.h>

#include <string>

#include "chess/position.h"

using namespace chess;

namespace {

TEST(FenTest, WritesBackWhatItReads) {
  // Only texts whose rights fit the pieces can come back unchanged, since the reader drops rights
  // that cannot be used. In the sample with six white pawns two are missing, which just allows the
  // two queens beyond the first.
  const char* fens[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
      "r3k3/8/8/8/8/8/8/4K2R b Kq - 49 120",
      // As many promoted pieces as missing pawns.
      "4k3/8/8/8/8/8/PPPPPP2/QQQ1K3 w - - 0 30",
      "4k3/8/8/8/8/8/NNNPPPPP/BBB1K3 w - - 0 40",
  };
  for (const char* fen : fens) {
    const FenReadResult read = ReadFen(fen);
    // An assertion rather than an expectation, because the next line dereferences the position.
    ASSERT_TRUE(read.position) << fen << ": " << read.error;
    EXPECT_EQ(WriteFen(*read.position), fen);
  }
}

TEST(FenTest, StartTextIsTheStartPosition) {
  const FenReadResult read = ReadFen(kStartFen);
  ASSERT_TRUE(read.position);
  EXPECT_EQ(*read.position, Position::Start());
}

TEST(FenTest, RefusesMalformedTextAsAWhole) {
  struct Case {
    const char* why;
    std::string text;
  };
  // Most cases spoil a single detail of the start position. "54" describes 5 + 4 = 9 squares.
  // 99999999999 does not fit in 32 bits and must be refused, not wrapped. The half-move counter
  // may be 0 but the full-move number starts at 1. An en passant square can only lie on rank 3 or
  // 6.
  const Case cases[] = {
      {"empty", ""},
      {"five fields", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0"},
      {"seven fields", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 x"},
      {"seven ranks", "rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"nine ranks", "rnbqkbnr/pppppppp/8/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"rank of nine", "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"rank of seven", "rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"digits over eight", "rnbqkbnr/pppppppp/54/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"trailing separator", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/ w KQkq - 0 1"},
      {"unknown letter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1"},
      {"digit zero", "rnbqkbnr/pppppppp/08/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"side W", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR W KQkq - 0 1"},
      {"side wb", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR wb KQkq - 0 1"},
      {"castling letter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkx - 0 1"},
      {"castling repeated", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KK - 0 1"},
      {"castling dash and letter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w -K - 0 1"},
      {"en passant rank 4", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e4 0 1"},
      {"en passant file i", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq i3 0 1"},
      {"en passant three chars", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e33 0 1"},
      {"negative counter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1"},
      {"letter counter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 x"},
      {"huge counter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 99999999999"},
      {"full-move number 0", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0"},
      {"too long", std::string(300, '8')},
      {"white pawn on rank 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPP1/RNBQKBNP w KQkq - 0 1"},
      {"black pawn on rank 8", "rnbqkbnp/ppppppp1/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"control character", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR\t w KQkq - 0 1"},
  };
  for (const Case& c : cases) {
    const FenReadResult read = ReadFen(c.text);
    EXPECT_FALSE(read.position) << c.why;
    EXPECT_FALSE(read.error.empty()) << c.why;
  }
}

// The field is cut out without being checked, and a text that has no space comes back whole.
TEST(FenTest, PlacementFieldEndsAtTheFirstSpace) {
  EXPECT_EQ(PlacementField("8/8/8/8/8/8/8/K6k w - - 0 1"), "8/8/8/8/8/8/8/K6k");
  EXPECT_EQ(PlacementField("8/8/8/8/8/8/8/K6k"), "8/8/8/8/8/8/8/K6k");
}

}  // namespace
