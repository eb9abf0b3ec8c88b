#include "chess/move_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "chess/fen.h"
#include "chess/movegen.h"
#include "chess/square.h"
#include "shuffler.h"

using namespace chess;

namespace {

Position Read(const char* fen) {
  const FenReadResult read = ReadFen(fen);
  EXPECT_TRUE(read.position) << fen << ": " << read.error;
  return read.position.value_or(Position{});
}

int Code(const MoveCodeTable& table, const char* from, const char* to) {
  return table.At(square::FromName(from), square::FromName(to));
}

TEST(MoveCodesTest, StartPositionGivesTwentyQuietMovesASide) {
  const MoveCodeTable table = ComputeMoveCodes(Position::Start(), true);
  int white_quiet = 0, black_quiet = 0, other_positive = 0;
  for (int from = 0; from < 64; ++from) {
    for (int to = 0; to < 64; ++to) {
      const int code = table.At(from, to);
      if (code == kQuiet) ++(from < 32 ? white_quiet : black_quiet);
      else if (code != kNoMove) ++other_positive;
    }
  }
  EXPECT_EQ(white_quiet, 20);
  EXPECT_EQ(black_quiet, 20);
  EXPECT_EQ(other_positive, 0);
  EXPECT_TRUE(table.white_has_moves && table.black_has_moves);
}

TEST(MoveCodesTest, PinnedPiecesMoveOnlyAlongThePin) {
  // The rook on e2 is pinned by the rook on e7: it may slide along the e-file
  // and take the pinner, nothing else.
  const MoveCodeTable rook = ComputeMoveCodes(Read("4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1"), true);
  EXPECT_EQ(Code(rook, "e2", "e5"), kQuiet);
  EXPECT_EQ(Code(rook, "e2", "e7"), kCapture);
  EXPECT_EQ(Code(rook, "e2", "a2"), kKingExposed);
  EXPECT_EQ(Code(rook, "e2", "h2"), kKingExposed);
  EXPECT_EQ(Code(rook, "e2", "e8"), kNoMove);
  // A pinned knight has no square on the pin line: every target is dimmed.
  const MoveCodeTable knight = ComputeMoveCodes(Read("4k3/8/8/8/8/4r3/4N3/4K3 w - - 0 1"), true);
  for (const char* to : {"c1", "c3", "d4", "f4", "g3", "g1"}) EXPECT_EQ(Code(knight, "e2", to), kKingExposed) << to;
  // The pinning rook of the other side keeps its own codes; the side not to
  // move is generated too.
  EXPECT_EQ(Code(knight, "e3", "e2"), kCapture);
  EXPECT_EQ(Code(knight, "e3", "a3"), kQuiet);
}

TEST(MoveCodesTest, WithoutTheKingTestNoMoveIsDimmed) {
  const MoveCodeTable table = ComputeMoveCodes(Read("4k3/8/8/8/8/4r3/4N3/4K3 w - - 0 1"), false);
  EXPECT_EQ(Code(table, "e2", "c3"), kQuiet);
  EXPECT_EQ(Code(table, "e1", "e2"), kNoMove);
}

TEST(MoveCodesTest, CastlingNeedsRightsHomeSquaresAndUnattackedPath) {
  struct Case {
    const char* why;
    const char* fen;
    int short_code;
    int long_code;
  };
  const Case cases[] = {
      {"free path", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", kCastling, kCastling},
      {"pawn on e2 covers d1 and f1", "4k3/8/8/8/8/8/4p3/R3K2R w KQ - 0 1", kNoMove, kNoMove},
      {"pawn on g2 covers f1", "4k3/8/8/8/8/8/6p1/R3K2R w KQ - 0 1", kNoMove, kCastling},
      {"knight covers g1", "4k3/8/8/8/8/7n/8/R3K2R w KQ - 0 1", kNoMove, kCastling},
      {"king in check", "k3r3/p7/8/8/8/8/8/R3K2R w KQ - 0 1", kNoMove, kNoMove},
      {"b1 attacked is no obstacle", "1r2k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", kCastling, kCastling},
      {"b1 occupied", "4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", kCastling, kNoMove},
      {"no rights", "4k3/8/8/8/8/8/8/R3K2R w - - 0 1", kNoMove, kNoMove},
      {"rook not at home", "4k3/8/8/8/8/8/8/1R2K1R1 w KQ - 0 1", kNoMove, kNoMove},
  };
  for (const Case& c : cases) {
    const MoveCodeTable table = ComputeMoveCodes(Read(c.fen), true);
    EXPECT_EQ(Code(table, "e1", "g1"), c.short_code) << c.why;
    EXPECT_EQ(Code(table, "e1", "c1"), c.long_code) << c.why;
  }
}

TEST(MoveCodesTest, KingAwayFromHomeCannotCastle) {
  const MoveCodeTable table = ComputeMoveCodes(Read("4k3/8/8/8/8/8/8/R2K3R w KQ - 0 1"), true);
  EXPECT_EQ(Code(table, "d1", "b1"), kNoMove);
  EXPECT_EQ(Code(table, "d1", "f1"), kNoMove);
}

TEST(MoveCodesTest, BlackCastlesOnItsOwnRank) {
  const MoveCodeTable table = ComputeMoveCodes(Read("r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1"), true);
  EXPECT_EQ(Code(table, "e8", "g8"), kCastling);
  EXPECT_EQ(Code(table, "e8", "c8"), kCastling);
}

TEST(MoveCodesTest, EnPassantCaptureAndItsKingTest) {
  const MoveCodeTable plain = ComputeMoveCodes(Read("4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1"), true);
  EXPECT_EQ(Code(plain, "d4", "e3"), kCapture);
  EXPECT_EQ(Code(plain, "d4", "d3"), kQuiet);
  // Taking en passant takes both pawns off rank 4 and opens it for the rook.
  const MoveCodeTable exposed = ComputeMoveCodes(Read("8/8/8/8/k2pP2R/8/8/4K3 b - e3 0 1"), true);
  EXPECT_EQ(Code(exposed, "d4", "e3"), kKingExposed);
  EXPECT_EQ(Code(exposed, "d4", "d3"), kQuiet);
  // No pawn to take on the host square: no capture.
  const MoveCodeTable no_host = ComputeMoveCodes(Read("4k3/8/8/8/3p4/8/8/4K3 b - e3 0 1"), true);
  EXPECT_EQ(Code(no_host, "d4", "e3"), kNoMove);
  // A set-up position naming the square on the mover's own side gives no capture.
  const MoveCodeTable wrong_rank = ComputeMoveCodes(Read("4k3/8/8/8/4p3/8/3P4/K7 w - e3 0 1"), true);
  EXPECT_EQ(Code(wrong_rank, "d2", "e3"), kNoMove);
}

TEST(MoveCodesTest, PawnsMoveForwardOnlyAndCaptureDiagonally) {
  const MoveCodeTable table = ComputeMoveCodes(Read("4k3/8/8/8/8/3b4/P3P3/4K3 w - - 0 1"), true);
  EXPECT_EQ(Code(table, "a2", "a3"), kQuiet);
  EXPECT_EQ(Code(table, "a2", "a4"), kQuiet);
  EXPECT_EQ(Code(table, "a2", "a5"), kNoMove);
  EXPECT_EQ(Code(table, "a2", "b3"), kNoMove);
  EXPECT_EQ(Code(table, "e2", "d3"), kCapture);
  EXPECT_EQ(Code(table, "a2", "h3"), kNoMove);  // no wrap around the edge
  const MoveCodeTable blocked = ComputeMoveCodes(Read("4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1"), true);
  EXPECT_EQ(Code(blocked, "e2", "e3"), kQuiet);
  EXPECT_EQ(Code(blocked, "e2", "e4"), kNoMove);
}

// The tables and the move list come from the same rules: over many positions of
// random games the legal codes of the side to move are exactly the legal moves.
TEST(MoveCodesTest, LegalCodesMatchTheLegalMovesOverRandomGames) {
  Shuffler random(20240611);
  for (int game = 0; game < 40; ++game) {
    Position pos = Read(game % 2 == 0 ? kStartFen.data()
                                      : "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    for (int ply = 0; ply < 120; ++ply) {
      MoveList legal;
      GenerateLegalMoves(pos, legal);
      std::set<std::pair<int, int>> from_moves;
      for (const Move& move : legal) from_moves.insert({move.from, move.to});
      const MoveCodeTable table = ComputeMoveCodes(pos, true);
      std::set<std::pair<int, int>> from_codes;
      for (int from = 0; from < 64; ++from) {
        if (SideOf(pos.At(from)) != pos.active_side) continue;
        for (int to = 0; to < 64; ++to) {
          if (IsLegalCode(table.At(from, to))) from_codes.insert({from, to});
        }
      }
      ASSERT_EQ(from_moves, from_codes) << WriteFen(pos);
      ASSERT_EQ(table.HasMoves(pos.active_side), !legal.empty());
      if (legal.empty()) break;
      pos.Make(legal[random.Below(legal.size())]);
    }
  }
}

}  // namespace
