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

std::set<std::string> LibraryMoves(const ss_converted& board) {
  std::set<std::string> out;
  const std::string list = board.ss_get_next_moves();
  for (size_t i = 0; i + 5 <= list.size(); i += 5) out.insert(list.substr(i, 4));
  return out;
}

// The library's coordinate form of a rules-core move: "e7e8[N]" on promotion;
// in Chess960 mode castling is "000*" or "00**".
std::string LibraryMove(const chess::Move& move, bool fischer) {
  if (fischer && move.code == chess::kCastling) {
    return std::string(move.to % 8 == 6 ? ss_converted::kFischerKingSide : ss_converted::kFischerQueenSide);
  }
  return FromTo(move) + (move.promotion ? std::string("[") + move.promotion + "]" : "");
}

std::set<std::string> RulesCoreMoves(const chess::MoveList& moves, bool fischer) {
  std::set<std::string> out;
  for (const chess::Move& move : moves) out.insert(LibraryMove(move, fischer).substr(0, 4));
  return out;
}

// The SAN reader answers castling with "[0]" after the king's move.
std::string SanReaderAnswer(const chess::Move& move, bool fischer) {
  return LibraryMove(move, fischer) + (move.code == chess::kCastling ? "[0]" : "");
}

// Chess960 mode writes castling with zeros: "0-0" for "O-O".
std::string ReplaceCastlingLetters(std::string san) {
  for (char& c : san) {
    if (c == 'O') c = '0';
  }
  return san;
}

struct Counts {
  int positions = 0;
  int castlings = 0;
  int en_passants = 0;
  int promotions = 0;
};

// Chess960 mode from the standard start plays standard chess with castling
// written as the mode writes it, so the rules core checks that mode too.
void PlayRandomGame(uint64_t seed, int max_plies, bool check_san, bool fischer, Counts& counts) {
  Shuffler shuffler(seed);
  chess::Position pos = chess::Position::Start();
  ss_converted board;
  board.ss_fischer = fischer;
  for (int ply = 0; ply < max_plies; ++ply) {
    chess::MoveList moves;
    chess::GenerateLegalMoves(pos, moves);
    const std::string fen = chess::WriteFen(pos);
    ASSERT_EQ(board.ss_get_FEN(), fen) << "seed " << seed << " ply " << ply;
    ASSERT_EQ(LibraryMoves(board), RulesCoreMoves(moves, fischer)) << fen;
    ++counts.positions;
    if (moves.empty()) return;
    const char* side = pos.active_side == chess::kWhite ? "w" : "b";
    if (check_san) {
      for (const chess::Move& move : moves) {
        ss_converted trial = board;
        const std::string san = trial.ss_to_Crafty_standard(LibraryMove(move, fischer), side);
        const std::string expected = chess::WriteSan(pos, move);
        EXPECT_EQ(san, fischer ? ReplaceCastlingLetters(expected) : expected) << fen << " " << LibraryMove(move, fischer);
        EXPECT_EQ(board.ss_from_Crafty_standard(san, side), SanReaderAnswer(move, fischer)) << fen << " " << san;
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
    const std::string played = LibraryMove(move, fischer);
    ASSERT_TRUE(board.ss_move_to(played.substr(0, 2), played.substr(2, 2))) << fen;
    board.ss_become.clear();
  }
}

// The rules core plays standard chess only, so Chess960 mode is checked from
// the standard start, where both must agree.
class StringSquareAgreementTest : public ::testing::TestWithParam<bool> {};

TEST_P(StringSquareAgreementTest, LegalMovesAndPositionTextAgreeOverRandomGames) {
  Counts counts;
  for (uint64_t seed = 1; seed <= 25; ++seed) PlayRandomGame(seed, 300, false, GetParam(), counts);
  // The games went through every special move.
  EXPECT_GT(counts.positions, 2500);
  EXPECT_GT(counts.castlings, 0);
  EXPECT_GT(counts.en_passants, 0);
  EXPECT_GT(counts.promotions, 0);
}

TEST_P(StringSquareAgreementTest, SanOfEveryLegalMoveAgreesAndReadsBack) {
  Counts counts;
  for (uint64_t seed = 101; seed <= 106; ++seed) PlayRandomGame(seed, 160, true, GetParam(), counts);
  EXPECT_GT(counts.positions, 500);
}

INSTANTIATE_TEST_SUITE_P(Modes, StringSquareAgreementTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Chess960Mode") : std::string("Standard");
                         });

}  // namespace
