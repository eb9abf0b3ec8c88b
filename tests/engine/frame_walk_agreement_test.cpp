// The engine finds moves and attacks through sets of squares and remembers pawn
// terms between evaluations; all of it must give exactly what walking the 10 x 12
// frame square by square gives, in the same order, on every position a game
// reaches through Make and TakeBack.
#include <gtest/gtest.h>

#include <vector>

#include "engine/board_tables.h"
#include "engine_test_support.h"
#include "seeded_random/random.h"

namespace engine_test {
namespace {

namespace Tables = Orlek::Chess::Engine::Tables;

using FrameWalkAgreementTest = EngineTest;

// Openings, castling, en passant, promotions and endings.
constexpr const char* kStarts[] = {
    kStartFen,
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
};
constexpr int kGamesPerStart = 12;
constexpr int kPliesPerGame = 30;  // within the ply capacity of a full engine

struct Generated {
  int from, to, promote, bits;
  bool operator==(const Generated&) const = default;
};

void PrintTo(const Generated& g, std::ostream* out) {
  *out << Move{static_cast<uint8_t>(g.from), static_cast<uint8_t>(g.to), static_cast<uint8_t>(g.promote), 0}.ToString()
       << " bits " << g.bits;
}

void Add(std::vector<Generated>& out, int side, int from, int to, int bits) {
  const bool lastRank = side == ChessEngine::LIGHT ? to < 8 : to > 55;
  if ((bits & Move::PAWN_MOVE) && lastRank) {
    for (int kind = 1; kind <= 4; ++kind) out.push_back({from, to, kind, bits | Move::PROMOTION});
  } else {
    out.push_back({from, to, 0, bits});
  }
}

// The pieces' moves as the frame walk finds them: squares upwards from a8, each
// piece's steps in table order, near to far (castling and en passant, added after
// them, are left out).
std::vector<Generated> FrameWalkMoves(const ChessEngine& e, bool capturesOnly) {
  std::vector<Generated> out;
  const int side = e.Side();
  const int xside = e.XSide();
  for (int s = 0; s < 64; ++s) {
    if (e.ColorAt(s) != side) continue;
    const int kind = e.PieceAt(s);
    if (kind == ChessEngine::PAWN) {
      const int forward = side == ChessEngine::LIGHT ? -8 : 8;
      const int left = side == ChessEngine::LIGHT ? -9 : 7;
      const int right = side == ChessEngine::LIGHT ? -7 : 9;
      if (s % 8 != 0 && e.ColorAt(s + left) == xside) Add(out, side, s, s + left, Move::CAPTURE | Move::PAWN_MOVE);
      if (s % 8 != 7 && e.ColorAt(s + right) == xside) Add(out, side, s, s + right, Move::CAPTURE | Move::PAWN_MOVE);
      if (e.ColorAt(s + forward) != ChessEngine::EMPTY) continue;
      const bool promotes = side == ChessEngine::LIGHT ? s <= 15 : s >= 48;
      if (capturesOnly) {
        if (promotes) Add(out, side, s, s + forward, Move::PAWN_MOVE);
        continue;
      }
      Add(out, side, s, s + forward, Move::PAWN_MOVE);
      const bool home = side == ChessEngine::LIGHT ? s >= 48 : s <= 15;
      if (home && e.ColorAt(s + 2 * forward) == ChessEngine::EMPTY) {
        Add(out, side, s, s + 2 * forward, Move::PAWN_MOVE | Move::DOUBLE_STEP);
      }
      continue;
    }
    for (int d = 0; d < Tables::offsets[kind]; ++d) {
      for (int at = s;;) {
        at = Tables::mailbox[Tables::mailbox64[at] + Tables::offset[kind][d]];
        if (at == -1) break;
        if (e.ColorAt(at) != ChessEngine::EMPTY) {
          if (e.ColorAt(at) == xside) Add(out, side, s, at, Move::CAPTURE);
          break;
        }
        if (!capturesOnly) Add(out, side, s, at, 0);
        if (!Tables::slide[kind]) break;
      }
    }
  }
  return out;
}

// Every square a piece of the side attacks, found by walking each of its pieces.
std::vector<bool> FrameWalkAttacks(const ChessEngine& e, int side) {
  std::vector<bool> attacked(64, false);
  for (int s = 0; s < 64; ++s) {
    if (e.ColorAt(s) != side) continue;
    const int kind = e.PieceAt(s);
    if (kind == ChessEngine::PAWN) {
      const int left = side == ChessEngine::LIGHT ? s - 9 : s + 7;
      const int right = side == ChessEngine::LIGHT ? s - 7 : s + 9;
      if (s % 8 != 0 && left >= 0 && left < 64) attacked[left] = true;
      if (s % 8 != 7 && right >= 0 && right < 64) attacked[right] = true;
      continue;
    }
    for (int d = 0; d < Tables::offsets[kind]; ++d) {
      for (int at = s;;) {
        at = Tables::mailbox[Tables::mailbox64[at] + Tables::offset[kind][d]];
        if (at == -1) break;
        attacked[at] = true;
        if (e.ColorAt(at) != ChessEngine::EMPTY || !Tables::slide[kind]) break;
      }
    }
  }
  return attacked;
}

std::vector<Generated> EngineMoves(ChessEngine& e, bool capturesOnly) {
  capturesOnly ? e.GeneratePlyCaptureMoves() : e.GeneratePlyMoves();
  std::vector<Generated> out;
  for (const auto& entry : e.PlyMoves()) {
    out.push_back({entry.move.from, entry.move.to, entry.move.promote, entry.move.bits});
  }
  return out;
}

// Plays seeded random games from every start, calling `check` on each position
// reached (after a TakeBack of a tried move as well as after Make).
template <typename Check>
void ForEachPositionOfRandomGames(Check check) {
  seeded_random::Random random(2023);
  for (const char* start : kStarts) {
    for (int game = 0; game < kGamesPerStart; ++game) {
      ChessEngine engine(AssetFileBook(), 1);
      ASSERT_TRUE(engine.Initialize(start));
      for (int ply = 0; ply < kPliesPerGame; ++ply) {
        check(engine);
        const std::vector<Move> legal = engine.LegalMoves();
        if (legal.empty()) break;
        // Try a move and take it back, so the position is met again after TakeBack.
        ASSERT_TRUE(engine.Make(legal[static_cast<size_t>(random.Range(0, static_cast<int>(legal.size())))]));
        engine.TakeBack();
        check(engine);
        ASSERT_TRUE(engine.Make(legal[static_cast<size_t>(random.Range(0, static_cast<int>(legal.size())))]));
      }
    }
  }
}

TEST_F(FrameWalkAgreementTest, GenerationTakesSquaresUpwardsAndEachPiecesStepsInTableOrder) {
  ForEachPositionOfRandomGames([](ChessEngine& engine) {
    for (bool capturesOnly : {false, true}) {
      const std::vector<Generated> walked = FrameWalkMoves(engine, capturesOnly);
      const std::vector<Generated> generated = EngineMoves(engine, capturesOnly);
      ASSERT_GE(generated.size(), walked.size());
      EXPECT_EQ(std::vector<Generated>(generated.begin(), generated.begin() + static_cast<long>(walked.size())),
                walked)
          << (capturesOnly ? "captures" : "all moves");
      for (size_t i = walked.size(); i < generated.size(); ++i) {
        EXPECT_NE(generated[i].bits & (Move::CASTLE | Move::EN_PASSANT), 0) << "only castling and en passant follow";
      }
    }
  });
}

TEST_F(FrameWalkAgreementTest, AttacksAndCheckAgreeWithWalkingEveryPieceOfTheSide) {
  ForEachPositionOfRandomGames([](ChessEngine& engine) {
    for (int side : {ChessEngine::LIGHT, ChessEngine::DARK}) {
      const std::vector<bool> attacked = FrameWalkAttacks(engine, side);
      for (int square = 0; square < 64; ++square) {
        ASSERT_EQ(engine.Attacks(square, side), attacked[static_cast<size_t>(square)])
            << "square " << square << ", side " << side;
        if (engine.PieceAt(square) == ChessEngine::KING && engine.ColorAt(square) == (side ^ 1)) {
          EXPECT_EQ(engine.InCheck(side ^ 1), attacked[static_cast<size_t>(square)]);
        }
      }
    }
  });
}

// The pawn terms and king shelters remembered from earlier positions never change
// a score: every position of a game and every move tried from it, evaluated on one
// engine, scores as on an engine that has evaluated nothing before.
TEST_F(FrameWalkAgreementTest, EvaluationAfterManyPositionsEqualsAFreshEngines) {
  seeded_random::Random random(77);
  auto freshScore = [](const char* start, const std::vector<Move>& line) {
    ChessEngine fresh(AssetFileBook(), 1);
    EXPECT_TRUE(fresh.Initialize(start));
    for (const Move& move : line) EXPECT_TRUE(fresh.Make(move));
    return fresh.Evaluate();
  };
  for (const char* start : kStarts) {
    for (int game = 0; game < kGamesPerStart / 3; ++game) {
      ChessEngine playing(AssetFileBook(), 1);
      ASSERT_TRUE(playing.Initialize(start));
      std::vector<Move> line;
      for (int ply = 0; ply < kPliesPerGame; ++ply) {
        ASSERT_EQ(playing.Evaluate(), freshScore(start, line)) << start << " after " << line.size() << " moves";
        const std::vector<Move> legal = playing.LegalMoves();
        if (legal.empty()) break;
        for (const Move& tried : legal) {
          ASSERT_TRUE(playing.Make(tried));
          line.push_back(tried);
          ASSERT_EQ(playing.Evaluate(), freshScore(start, line)) << start << " after " << line.size() << " moves";
          line.pop_back();
          playing.TakeBack();
        }
        line.push_back(legal[static_cast<size_t>(random.Range(0, static_cast<int>(legal.size())))]);
        ASSERT_TRUE(playing.Make(line.back()));
      }
    }
  }
}

}  // namespace
}  // namespace engine_test
