#include <gtest/gtest.h>

#include <sstream>

#include "engine_test_support.h"

namespace engine_test {
namespace {

using EvaluateTest = EngineTest;

// The same position with the board turned around and the colours swapped.
std::string Mirror(const std::string& fen) {
  std::istringstream fields(fen);
  std::string board, side, castle, ep, fifty, moves;
  fields >> board >> side >> castle >> ep >> fifty >> moves;
  std::vector<std::string> ranks;
  std::istringstream rankText(board);
  for (std::string rank; std::getline(rankText, rank, '/');) ranks.push_back(rank);
  std::string mirrored;
  for (auto it = ranks.rbegin(); it != ranks.rend(); ++it) {
    if (!mirrored.empty()) mirrored += '/';
    for (char c : *it) mirrored += std::isalpha(static_cast<unsigned char>(c)) ? (c ^ 0x20) : c;
  }
  std::string mirroredCastle;
  for (char c : castle) mirroredCastle += c == '-' ? c : static_cast<char>(c ^ 0x20);
  if (ep != "-") ep[1] = ep[1] == '3' ? '6' : '3';
  return mirrored + (side == "w" ? " b " : " w ") + mirroredCastle + " " + ep + " " + fifty + " " + moves;
}

TEST_F(EvaluateTest, HandComputedPositions) {
  struct Case {
    const char* fen;
    int score;
  } cases[] = {
      {kStartFen, 0},
      // Kings alone: endgame table, e1 30 against a8 0.
      {"k7/8/8/8/8/8/8/4K3 w - - 0 1", 30},
      {"k7/8/8/8/8/8/8/4K3 b - - 0 1", -30},
      // Plus a pawn on e2: 100 - 40 (table) - 20 (isolated) + 20 (passed on row 6).
      {"k7/8/8/8/8/8/4P3/4K3 w - - 0 1", 90},
      // Doubled on e3 and e2: e3 100 - 10 (table) - 10 (doubled) - 20 + 40 (passed on
      // row 5); e2 as above 60; king 30.
      {"k7/8/8/8/8/4P3/4P3/4K3 w - - 0 1", 100 + 60 + 30},
      // A rook on an open file and the seventh rank: 500 + 15 + 20, king e1 30.
      {"k7/4R3/8/8/8/8/8/4K3 w - - 0 1", 500 + 15 + 20 + 30},
      // King safety against a queen and a rook (1,400 of pieces): g1 40, shield h and g
      // -15 each (no enemy pawns), f -15 / 2 = -7, scaled 3 x 1400 / 3100 = 1; three
      // passed pawns 3 x 120. Dark: 1,400 and the rook's open file 15.
      {"k1qr4/8/8/8/8/8/5PPP/6K1 w - - 0 1", 361 - 1415},
  };
  for (const Case& c : cases) {
    ChessEngine engine = MakeEngine();
    ASSERT_TRUE(engine.Initialize(c.fen)) << c.fen;
    EXPECT_EQ(engine.Evaluate(), c.score) << c.fen;
  }
}

TEST_F(EvaluateTest, TheMirroredPositionScoresTheSameForTheSideToMove) {
  const char* positions[] = {
      "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 6",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "2kr3r/ppp2ppp/2n5/3q4/3P4/2P2N2/P4PPP/R2QR1K1 b - - 0 15",  // castled kings, shields
      "6k1/5p2/6p1/8/8/1P6/P4PPK/8 w - - 0 40",                    // endgame kings, pawns
      "4k3/1R6/8/2p5/2P5/8/6r1/4K3 w - - 0 30",                    // rooks on the seventh
      "rnbqk2r/ppp2ppp/3p1n2/4p3/1bB1P3/2NP1N2/PPP2PPP/R1BQK2R w KQkq - 0 6",
  };
  for (const char* fen : positions) {
    ChessEngine engine = MakeEngine();
    ASSERT_TRUE(engine.Initialize(fen)) << fen;
    const int score = engine.Evaluate();
    const std::string mirrored = Mirror(fen);
    ASSERT_TRUE(engine.Initialize(mirrored)) << mirrored;
    EXPECT_EQ(engine.Evaluate(), score) << fen << " vs " << mirrored;
  }
}

}  // namespace
}  // namespace engine_test
