// The string-square library against the rules core over random games: the same
// legal moves, the same position text, the same SAN, read back as the same move.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "chess/fen.h"
#include "chess/movegen.h"
#include "chess/san.h"
#include "chess/square.h"
#include "chess_strings/ss_converted.h"
#include "../chess/shuffler.h"

namespace {

using string_square::ss_converted;

std::string FromTo(const chess::Move& move) { return chess::square::Name(move.from) + chess::square::Name(move.to); }

std::set<std::string> RulesCoreMoves(const chess::MoveList& moves) {
  std::set<std::string> out;
  for (const chess::Move& move : moves) out.insert(FromTo(move));
  return out;
}

std::set<std::string> LibraryMoves(const ss_converted& board) {
  std::set<std::string> out;
  const std::string list = board.ss_get_next_moves();
  for (size_t i = 0; i + 5 <= list.size(); i += 5) out.insert(list.substr(i, 4));
  return out;
}

// The library's coordinate form of a rules-core move: "e7e8[N]" on promotion.
std::string LibraryMove(const chess::Move& move) {
  return FromTo(move) + (move.promotion ? std::string("[") + move.promotion + "]" : "");
}

struct Counts {
  int positions = 0;
  int castlings = 0;
  int en_passants = 0;
  int promotions = 0;
};

void PlayRandomGame(uint64_t seed, int max_plies, bool check_san, Counts& counts) {
  Shuffler shuffler(seed);
  chess::Position pos = chess::Position::Start();
  ss_converted board;
  for (int ply = 0; ply < max_plies; ++ply) {
    chess::MoveList moves;
    chess::GenerateLegalMoves(pos, moves);
    const std::string fen = chess::WriteFen(pos);
    ASSERT_EQ(board.ss_get_FEN(), fen) << "seed " << seed << " ply " << ply;
    ASSERT_EQ(LibraryMoves(board), RulesCoreMoves(moves)) << fen;
    ++counts.positions;
    if (moves.empty()) return;
    const char* side = pos.active_side == chess::kWhite ? "w" : "b";
    if (check_san) {
      for (const chess::Move& move : moves) {
        ss_converted trial = board;
        const std::string san = trial.ss_to_Crafty_standard(LibraryMove(move), side);
        EXPECT_EQ(san, chess::WriteSan(pos, move)) << fen << " " << LibraryMove(move);
        EXPECT_EQ(board.ss_from_Crafty_standard(san, side), LibraryMove(move)) << fen << " " << san;
      }
    }
    chess::Move move = moves[shuffler.Below(moves.size())];
    // Uniform play rarely takes en passant: take it whenever it is there.
    for (const chess::Move& m : moves) {
      if (pos.IsEnPassantCapture(m.from, m.to)) move = m;
    }
    counts.castlings += move.code == chess::kCastling;
    counts.en_passants += pos.IsEnPassantCapture(move.from, move.to);
    counts.promotions += move.promotion != '\0';
    pos.Make(move);
    board.ss_become = move.promotion ? std::string(1, move.promotion) : "";
    ASSERT_TRUE(board.ss_move_to(chess::square::Name(move.from), chess::square::Name(move.to))) << fen;
    board.ss_become.clear();
  }
}

TEST(StringSquareAgreementTest, LegalMovesAndPositionTextAgreeOverRandomGames) {
  Counts counts;
  for (uint64_t seed = 1; seed <= 25; ++seed) PlayRandomGame(seed, 300, false, counts);
  // The games went through every special move.
  EXPECT_GT(counts.positions, 2500);
  EXPECT_GT(counts.castlings, 0);
  EXPECT_GT(counts.en_passants, 0);
  EXPECT_GT(counts.promotions, 0);
}

TEST(StringSquareAgreementTest, SanOfEveryLegalMoveAgreesAndReadsBack) {
  Counts counts;
  for (uint64_t seed = 101; seed <= 106; ++seed) PlayRandomGame(seed, 160, true, counts);
  EXPECT_GT(counts.positions, 500);
}

}  // namespace
