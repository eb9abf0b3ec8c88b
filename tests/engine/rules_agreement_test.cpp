// The engine and the rules core must agree on the legal moves of every position
// the rules core can reach: the engine reads the FEN the rules core writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine_test_support.h"
#include "chess/fen.h"
#include "chess/movegen.h"
#include "chess/position.h"
#include "seeded_random/random.h"

using namespace chess;

namespace engine_test {
namespace {

using RulesAgreementTest = EngineTest;

constexpr int kGames = 2000;
constexpr int kMaxPlies = 100;

// A move as one number, origin and target in the rules core's numbering (a1 = 0)
// and the promotion piece, so that whole move sets compare cheaply.
int Key(int from, int to, int promotion) { return (from * 64 + to) * 8 + promotion; }

int PromotionIndex(char letter) {
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'n': return 1;
    case 'b': return 2;
    case 'r': return 3;
    case 'q': return 4;
    default: return 0;
  }
}

std::vector<int> RulesMoveKeys(const MoveList& moves) {
  std::vector<int> keys;
  for (const ::Move& move : moves) keys.push_back(Key(move.from, move.to, PromotionIndex(move.promotion)));
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The engine counts rows from rank 8 and promotes to kinds 1..4 (knight .. queen).
std::vector<int> EngineMoveKeys(ChessEngine& engine) {
  auto rulesSquare = [](int square) { return (7 - square / 8) * 8 + square % 8; };
  std::vector<int> keys;
  for (const Move& move : engine.LegalMoves())
    keys.push_back(Key(rulesSquare(move.from), rulesSquare(move.to), move.promote));
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST_F(RulesAgreementTest, LegalMovesAgreeInEveryPositionOfRandomGames) {
  seeded_random::Random random(2024);
  ChessEngine engine = MakeEngine();
  int positions = 0;
  // How often the special moves were among the legal ones, so the games are known
  // to have tested them.
  int castlings = 0;
  int enPassants = 0;
  int promotions = 0;
  for (int game = 0; game < kGames; ++game) {
    Position position = Position::Start();
    for (int ply = 0; ply < kMaxPlies; ++ply) {
      MoveList legal;
      GenerateLegalMoves(position, legal);
      const std::string fen = WriteFen(position);
      ASSERT_TRUE(engine.Initialize(fen)) << fen;
      ASSERT_EQ(EngineMoveKeys(engine), RulesMoveKeys(legal))
          << "game " << game << " ply " << ply << ": " << fen;
      ++positions;
      for (const ::Move& move : legal) {
        castlings += move.code == kCastling;
        enPassants += position.IsEnPassantCapture(move.from, move.to);
        promotions += move.promotion != '\0';
      }
      if (legal.empty()) break;
      position.Make(legal[static_cast<size_t>(random.Range(0, static_cast<int>(legal.size())))]);
    }
  }
  EXPECT_GT(positions, kGames * 50);
  EXPECT_GT(castlings, 1000);
  EXPECT_GT(enPassants, 100);
  EXPECT_GT(promotions, 1000);
}

}  // namespace
}  // namespace engine_test
