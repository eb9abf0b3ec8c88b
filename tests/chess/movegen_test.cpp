#include "chess/movegen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/fen.h"
#include "shuffler.h"

using namespace chess;

namespace {

// The legal moves by the definition: every target of every piece of the side,
// in square order, kept when making it leaves the own king unattacked, with the
// four promotion letters.
std::vector<Move> TriedMoves(const Position& pos) {
  std::vector<Move> moves;
  Position scratch = pos;
  for (int from = 0; from < 64; ++from) {
    if (SideOf(pos.At(from)) != pos.active_side) continue;
    MoveList targets;
    GeneratePieceTargets(pos, from, targets);
    for (const Move& move : targets) {
      if (!KeepsKingSafe(scratch, move)) continue;
      const int rank = move.to >> 3;
      if (TypeOf(pos.At(from)) != kPawn || (rank != 0 && rank != 7)) {
        moves.push_back(move);
        continue;
      }
      for (char letter : {'Q', 'R', 'B', 'N'}) {
        Move promotion = move;
        promotion.promotion = letter;
        moves.push_back(promotion);
      }
    }
  }
  return moves;
}

void ExpectSameMoves(const Position& pos) {
  MoveList legal;
  GenerateLegalMoves(pos, legal);
  const std::vector<Move> generated(legal.begin(), legal.end());
  ASSERT_EQ(generated, TriedMoves(pos)) << WriteFen(pos);
  ASSERT_EQ(CountLegalMoves(pos), legal.size()) << WriteFen(pos);
  ASSERT_EQ(HasLegalMove(pos, pos.active_side), !legal.empty()) << WriteFen(pos);
}

Position Read(const char* fen) {
  const FenReadResult read = ReadFen(fen);
  EXPECT_TRUE(read.position) << fen << ": " << read.error;
  return read.position.value_or(Position{});
}

// Pins, checks, double checks, en-passant captures that expose the king along
// a rank, castling through attacked squares and promotions all come up in
// random play from these.
const char* const kGameStarts[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "8/8/8/8/k2pP2R/8/8/4K3 b - e3 0 1",
};

TEST(MovegenTest, LegalMovesAreTheTargetsThatKeepTheKingSafeInTheSameOrder) {
  Shuffler random(4242);
  for (int game = 0; game < 60; ++game) {
    Position pos = Read(kGameStarts[game % std::size(kGameStarts)]);
    for (int ply = 0; ply < 80; ++ply) {
      ExpectSameMoves(pos);
      if (HasFatalFailure()) return;
      MoveList legal;
      GenerateLegalMoves(pos, legal);
      if (legal.empty()) break;
      pos.Make(legal[random.Below(legal.size())]);
    }
  }
}

// Positions no game reaches, set up square by square: a side with two kings
// or none still gets the moves that leave its last king, if any, unattacked.
TEST(MovegenTest, SidesWithoutOneKingFollowTheSameRule) {
  Position two_kings;
  two_kings.Put(0, MakePiece(kKing, kWhite));   // a1
  two_kings.Put(7, MakePiece(kKing, kWhite));   // h1, the one that counts
  two_kings.Put(56, MakePiece(kRook, kBlack));  // a8 attacks a1 only
  two_kings.Put(62, MakePiece(kKing, kBlack));
  two_kings.Put(14, MakePiece(kPawn, kWhite));  // g2
  ExpectSameMoves(two_kings);

  Position no_king;
  no_king.Put(27, MakePiece(kQueen, kWhite));
  no_king.Put(60, MakePiece(kKing, kBlack));
  ExpectSameMoves(no_king);
  EXPECT_EQ(CountLegalMoves(no_king), 27u);
}

}  // namespace
