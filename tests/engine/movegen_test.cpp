#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace engine_test {
namespace {

using MoveGenTest = EngineTest;

std::vector<std::string> Texts(std::span<const Orlek::Chess::Engine::ValuedMove> moves) {
  std::vector<std::string> texts;
  for (const auto& entry : moves) texts.push_back(entry.move.ToString());
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(MoveGenTest, StartPositionHasTwentyMovesInGenerationOrder) {
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.Initialize(kStartFen));
  EXPECT_EQ(engine.LegalMoves().size(), 20u);
  engine.GeneratePlyMoves();
  const std::vector<std::string> texts = Texts(engine.PlyMoves());
  // Squares are visited from a8 on, so the pawns of rank 2 come before the knight on
  // b1; castling is offered from the rights and refused later by Make.
  ASSERT_EQ(texts.size(), 22u);
  EXPECT_EQ(texts[0], "a2a3");
  EXPECT_EQ(texts[1], "a2a4");
  EXPECT_EQ(texts[16], "b1a3");
  EXPECT_EQ(texts[19], "g1h3");
  EXPECT_EQ(texts[20], "e1g1");
  EXPECT_EQ(texts[21], "e1c1");
}

TEST_F(MoveGenTest, APawnStepOntoTheLastRankGivesFourPromotionsInOrder) {
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.Initialize("7k/4P3/8/8/8/8/8/K7 w - - 0 1"));
  engine.GeneratePlyMoves();
  std::vector<std::pair<std::string, int>> promotions;
  for (const auto& entry : engine.PlyMoves()) {
    if (entry.move.promote) promotions.emplace_back(entry.move.ToString(), entry.score);
  }
  const std::vector<std::pair<std::string, int>> expected = {
      {"e7e8n", 1'000'010}, {"e7e8b", 1'000'020}, {"e7e8r", 1'000'030}, {"e7e8q", 1'000'040}};
  EXPECT_EQ(promotions, expected);
}

TEST_F(MoveGenTest, CapturesAreScoredMostValuableVictimByLeastValuableAttacker) {
  ChessEngine engine = MakeEngine();
  // The pawn and the queen can both take the rook on d5; the pawn's capture scores higher.
  ASSERT_TRUE(engine.Initialize("4k3/8/8/3r4/4P3/8/8/3QK3 w - - 0 1"));
  engine.GeneratePlyMoves();
  int pawnTakes = 0;
  int queenTakes = 0;
  for (const auto& entry : engine.PlyMoves()) {
    if (entry.move.ToString() == "e4d5") pawnTakes = entry.score;
    if (entry.move.ToString() == "d1d5") queenTakes = entry.score;
  }
  EXPECT_EQ(pawnTakes, 1'000'000 + 10 * ChessEngine::ROOK - ChessEngine::PAWN);
  EXPECT_EQ(queenTakes, 1'000'000 + 10 * ChessEngine::ROOK - ChessEngine::QUEEN);
}

TEST_F(MoveGenTest, CaptureGenerationKeepsCapturesAndPromotingStepsOnly) {
  struct Case {
    const char* fen;
    std::vector<std::string> captures;
  } cases[] = {
      // The pawn on e7 takes on d8 (e8 is blocked); e4 takes d5; no castling, no quiet moves.
      {"3nk3/4P3/8/3p4/4P3/8/8/4K2R w K - 0 1", {"e7d8n", "e7d8b", "e7d8r", "e7d8q", "e4d5"}},
      // A quiet step that promotes is kept; one that does not is dropped.
      {"4k3/1P6/8/8/8/4P3/8/4K3 w - - 0 1", {"b7b8n", "b7b8b", "b7b8r", "b7b8q"}},
      {"4k3/8/8/8/8/8/6p1/4K3 b - - 0 1", {"g2g1n", "g2g1b", "g2g1r", "g2g1q"}},
  };
  for (const Case& c : cases) {
    ChessEngine engine = MakeEngine();
    ASSERT_TRUE(engine.Initialize(c.fen));
    engine.GeneratePlyCaptureMoves();
    EXPECT_EQ(Texts(engine.PlyMoves()), c.captures) << c.fen;
  }
}

// Castling is refused by Make when the king starts in, passes through or lands on an
// attacked square, or a square between is occupied; b1 may be attacked.
TEST_F(MoveGenTest, CastlingRules) {
  struct Case {
    const char* fen;
    const char* move;
    bool legal;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", true},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},
      {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "e1g1", false},     // no right
      {"4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},   // f1 attacked
      {"4k1r1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},  // g1 attacked
      {"4k2r/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", true},    // h1 attacked is fine
      {"2r1k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", false},  // c1 attacked
      {"3rk3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", false},   // d1 attacked
      {"1r2k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},   // b1 attacked is fine
      {"4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", "e1c1", false},   // b1 occupied
      {"4r1k1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},  // in check
      {"4k3/8/8/8/8/8/8/R3K1NR w KQ - 0 1", "e1g1", false},   // g1 occupied
      {"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8g8", true},
      {"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8c8", true},
      {"r3k2r/8/8/8/8/8/8/4KR2 b kq - 0 1", "e8g8", false},  // f8 attacked
      {"r3k2r/8/8/8/8/8/8/3RK3 b kq - 0 1", "e8c8", false},  // d8 attacked
      {"r3k2r/8/8/8/8/8/8/1R2K3 b kq - 0 1", "e8c8", true},  // b8 attacked is fine
      // Rights without the king and the rook at home are not offered.
      {"4k3/8/8/8/8/8/8/R2K3R w KQ - 0 1", "e1g1", false},  // the king is not on e1
      {"4k3/8/8/8/8/8/8/R3K3 w KQ - 0 1", "e1g1", false},   // no rook on h1
      {"4k3/8/8/8/8/8/8/R3K2n w KQ - 0 1", "e1g1", false},  // an enemy knight on h1
      {"r3k3/8/8/8/8/8/8/4K3 b kq - 0 1", "e8g8", false},   // no rook on h8
  };
  for (const Case& c : cases) {
    ChessEngine engine = MakeEngine();
    ASSERT_TRUE(engine.Initialize(c.fen)) << c.fen;
    const int key = engine.GetHashCode();
    EXPECT_EQ(Has(LegalMoveTexts(engine), c.move), c.legal) << c.fen << " " << c.move;
    EXPECT_EQ(engine.GetHashCode(), key) << "refused castling changed the position: " << c.fen;
  }
}

TEST_F(MoveGenTest, CastlingMovesTheRookAndTakingBackRestoresIt) {
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.Initialize("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
  const int key = engine.GetHashCode();
  ASSERT_TRUE(engine.Make(Move{ChessEngine::E1, ChessEngine::C1, 0, Move::CASTLE}));
  EXPECT_EQ(engine.PieceAt(ChessEngine::D1), ChessEngine::ROOK);
  EXPECT_EQ(engine.ColorAt(ChessEngine::A1), ChessEngine::EMPTY);
  EXPECT_EQ(engine.PieceAt(ChessEngine::C1), ChessEngine::KING);
  EXPECT_EQ(engine.Castle(), 4 | 8);
  engine.TakeBack();
  EXPECT_EQ(engine.GetHashCode(), key);
  EXPECT_EQ(engine.PieceAt(ChessEngine::A1), ChessEngine::ROOK);
}

TEST_F(MoveGenTest, MovesFromOrToHomeSquaresClearTheirCastlingRights) {
  struct Case {
    const char* move;
    int bits;
    int rightsLeft;
  } cases[] = {
      {"h1h2", 0, 2 | 4 | 8},  // king-side rook moves
      {"a1a2", 0, 1 | 4 | 8},
      {"e1e2", 0, 4 | 8},              // king moves: both light rights go
      {"h1h8", Move::CAPTURE, 2 | 8},  // takes the rook on h8: light K and dark k go
  };
  for (const Case& c : cases) {
    ChessEngine engine = MakeEngine();
    ASSERT_TRUE(engine.Initialize("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
    Move move = Move::ParseRegularCAN(c.move);
    move.bits = static_cast<uint8_t>(c.bits);
    ASSERT_TRUE(engine.Make(move)) << c.move;
    EXPECT_EQ(engine.Castle(), c.rightsLeft) << c.move;
  }
}

TEST_F(MoveGenTest, EnPassantEmptiesTheSquareBehindAndTakeBackRestoresThePawn) {
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.Initialize("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 3"));
  const int key = engine.GetHashCode();
  Move capture;
  for (const Move& move : engine.LegalMoves()) {
    if (move.ToString() == "e5d6") capture = move;
  }
  ASSERT_TRUE(capture.bits & Move::EN_PASSANT);
  ASSERT_TRUE(engine.Make(capture));
  EXPECT_EQ(engine.ColorAt(27), ChessEngine::EMPTY);  // d5
  EXPECT_EQ(engine.PieceAt(19), ChessEngine::PAWN);   // d6
  EXPECT_EQ(engine.Fifty(), 0);
  engine.TakeBack();
  EXPECT_EQ(engine.PieceAt(27), ChessEngine::PAWN);
  EXPECT_EQ(engine.ColorAt(27), ChessEngine::DARK);
  EXPECT_EQ(engine.ColorAt(19), ChessEngine::EMPTY);
  EXPECT_EQ(engine.GetHashCode(), key);
}

TEST_F(MoveGenTest, EnPassantIsOfferedOnlyBehindAnOpponentsPawnThatCouldHaveStepped) {
  struct Case {
    const char* fen;
    const char* notOffered;
  } cases[] = {
      // d6 is named, but d5 holds a knight: nothing could be restored rightly on
      // taking the capture back.
      {"4k3/8/8/3nP3/8/8/8/4K3 w - d6 0 3", "e5d6"},
      // e3 is a square dark captures onto, not light: d2 may not take the e2 pawn.
      {"4k3/8/8/8/8/8/3Pp3/7K w - e3 0 3", "d2e3"},
      {"4k3/3pP3/8/8/8/8/8/7K b - e6 0 3", "d7e6"},
  };
  for (const Case& c : cases) {
    ChessEngine engine = MakeEngine();
    ASSERT_TRUE(engine.Initialize(c.fen)) << c.fen;
    EXPECT_FALSE(Has(LegalMoveTexts(engine), c.notOffered)) << c.fen;
  }
}

TEST_F(MoveGenTest, ADoubleStepSetsTheSquareBehindIt) {
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.Initialize(kStartFen));
  ASSERT_TRUE(engine.Make(Move{52, 36, 0, Move::PAWN_MOVE | Move::DOUBLE_STEP}));
  EXPECT_EQ(engine.Ep(), 44);  // e3
  EXPECT_EQ(engine.Side(), ChessEngine::DARK);
}

TEST_F(MoveGenTest, MakeRefusesAMoveIntoCheckAndChangesNothing) {
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.Initialize("4k3/8/8/8/8/8/8/r3K3 w - - 0 1"));
  const int key = engine.GetHashCode();
  EXPECT_FALSE(engine.Make(Move::ParseRegularCAN("e1f1")));  // still on the rook's rank
  EXPECT_EQ(engine.GetHashCode(), key);
  EXPECT_EQ(engine.Ply(), 0);
  EXPECT_TRUE(engine.Make(Move::ParseRegularCAN("e1e2")));
}

TEST_F(MoveGenTest, AttacksFollowEachPiecesPattern) {
  ChessEngine engine = MakeEngine();
  // Light: rook a5, pawns d4 and a3, knight b1, king e1, bishop h1. Dark: king e8, pawn g6.
  ASSERT_TRUE(engine.Initialize("4k3/8/6p1/R7/3P4/P7/8/1N2K2B w - - 0 1"));
  struct Case {
    const char* square;
    int side;
    bool attacked;
  } cases[] = {
      {"c5", ChessEngine::LIGHT, true},                                      // pawn d4
      {"e5", ChessEngine::LIGHT, true},  {"b4", ChessEngine::LIGHT, true},   // pawn a3
      {"c3", ChessEngine::LIGHT, true},                                      // knight b1
      {"a3", ChessEngine::LIGHT, true},                                      // knight b1 onto its own pawn
      {"h5", ChessEngine::LIGHT, true},                                      // rook along the rank
      {"a4", ChessEngine::LIGHT, true},  {"a2", ChessEngine::LIGHT, false},  // rook blocked by the pawn on a3
      {"a8", ChessEngine::LIGHT, true},  // rook up the file, bishop along the diagonal
      {"e4", ChessEngine::LIGHT, true},  // bishop h1
      {"g4", ChessEngine::LIGHT, false}, {"f5", ChessEngine::DARK, true},  // pawn g6 attacks downwards
      {"h5", ChessEngine::DARK, true},   {"g5", ChessEngine::DARK, false},
      {"d7", ChessEngine::DARK, true},  // king e8
      {"e6", ChessEngine::DARK, false},
  };
  for (const Case& c : cases) {
    const int square = Orlek::Chess::Engine::ParseSquare(c.square[0], c.square[1]);
    EXPECT_EQ(engine.Attacks(square, c.side), c.attacked) << c.square << " side " << c.side;
  }
}

TEST_F(MoveGenTest, PositionKeysAreStableNonNegativeAndTellPositionsApart) {
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.Initialize(kStartFen));
  const int start = engine.GetHashCode();
  EXPECT_GT(start, 0);
  ChessEngine other = MakeEngine();
  ASSERT_TRUE(other.Initialize(kStartFen));
  EXPECT_EQ(other.GetHashCode(), start);

  const char* withEp = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
  const char* withoutEp = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
  ASSERT_TRUE(engine.Initialize(withEp));
  const int keyWithEp = engine.GetHashCode();
  ASSERT_TRUE(engine.Initialize(withoutEp));
  EXPECT_NE(engine.GetHashCode(), keyWithEp);
  ASSERT_TRUE(engine.Initialize("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1"));
  EXPECT_NE(engine.GetHashCode(), keyWithEp);  // side to move counts
}

TEST_F(MoveGenTest, TheKeyAfterMakeEqualsTheKeyOfTheSamePositionReadFromFen) {
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.Initialize(kStartFen));
  ASSERT_TRUE(engine.Make(Move{52, 36, 0, Move::PAWN_MOVE | Move::DOUBLE_STEP}));
  const int afterMake = engine.GetHashCode();
  ChessEngine read = MakeEngine();
  ASSERT_TRUE(read.Initialize("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"));
  EXPECT_EQ(read.GetHashCode(), afterMake);
}

}  // namespace
}  // namespace engine_test
