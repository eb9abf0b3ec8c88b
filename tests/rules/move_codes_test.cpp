#include <gtest/gtest.h>

#include "chess_fixture.h"

using namespace chess;

namespace {

using ChessManagerMovesTest = ChessFixture;

TEST_F(ChessManagerMovesTest, FillsEveryPieceTableAndTheFlags) {
  Setup();
  EXPECT_EQ(chess_->board[12]->moves[28], kQuiet);  // e2-e4
  EXPECT_EQ(chess_->board[62]->moves[45], kQuiet);  // Ng8-f6
  EXPECT_TRUE(chess_->w_has_moves);
  EXPECT_TRUE(chess_->b_has_moves);
  EXPECT_FALSE(chess_->wKing_check || chess_->bKing_check);
}

TEST_F(ChessManagerMovesTest, CheckLegalMoveTakesOnlyLegalMovesOfTheSideToMove) {
  Setup("4k3/8/8/8/8/4r3/4N3/4K3 w - - 0 1");
  EXPECT_TRUE(chess_->CheckLegalMove(4, 3));     // Ke1-d1
  EXPECT_FALSE(chess_->CheckLegalMove(12, 18));  // pinned knight: code 3
  EXPECT_FALSE(chess_->CheckLegalMove(4, 20));   // king two squares: code 0
  EXPECT_FALSE(chess_->CheckLegalMove(0, 8));    // empty square
  EXPECT_FALSE(chess_->CheckLegalMove(20, 16));  // the black rook, black not to move
  EXPECT_FALSE(chess_->CheckLegalMove(-1, 3));
  EXPECT_FALSE(chess_->CheckLegalMove(4, 64));
}

TEST_F(ChessManagerMovesTest, PinnedBishopStillGivesCheck) {
  // The bishop blocks the rook's check on its king's rank and from there
  // checks the black king; the rook, pinned in turn, cannot take it: mate.
  Setup("5RRR/8/8/4B3/K5r1/8/8/4N1k1 w - - 0 1");
  ASSERT_TRUE(chess_->wKing_check);
  Play("Bd4");
  EXPECT_TRUE(chess_->bKing_check);
  EXPECT_FALSE(chess_->b_has_moves);
  EXPECT_EQ(ChessManager::GetGameConditions(), GameCondition::B_CHECKMATE);
  EXPECT_EQ(chess_->GetPGNRecord().back(), "Bd4#");
  EXPECT_TRUE(board_->king_check_shown);
  EXPECT_EQ(board_->king_check_square, 6);
}

}  // namespace
