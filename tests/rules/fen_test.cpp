/*
 * Checks that a position survives the trip from FEN text to the board and back, and that refused
 * text changes nothing. The board tests load text through the fixture and compare the written FEN,
 * the stored FEN, the castling flags and the king squares. The remaining tests call static helpers
 * for square names and piece letters and need no fixture.
 */
#include <gtest/gtest.h>

#include "chess_fixture.h"
#include "platform/core/log.h"

using namespace chess;

namespace {

using ChessManagerFenTest = ChessFixture;

TEST_F(ChessManagerFenTest, ReadsTheStartPositionAndWritesItBack) {
  Setup();
  EXPECT_EQ(chess_->Board_to_Fen(), ChessManager::fen_initial);
  EXPECT_EQ(ChessManager::S().fen, ChessManager::fen_initial);
  EXPECT_EQ(PieceAt("e1"), "wK");
  EXPECT_EQ(PieceAt("d8"), "bQ");
  // Squares count from a1 = 0 as rank * 8 + file, so e1 is 4 and e8 is 7 * 8 + 4 = 60.
  EXPECT_EQ(chess_->wKing_sq, 4);
  EXPECT_EQ(chess_->bKing_sq, 60);
}

TEST_F(ChessManagerFenTest, CastlingFieldSetsAndClearsEveryFlag) {
  Setup();
  // Black's flags must be set first, or finding them false after the next load would prove
  // nothing.
  ASSERT_TRUE(chess_->castling_black_kingside && chess_->castling_black_queenside);
  ASSERT_TRUE(chess_->Fen_to_Board("r3k2r/8/8/8/8/8/8/R3K2R w KQ - 0 1"));
  EXPECT_TRUE(chess_->castling_white_kingside);
  EXPECT_TRUE(chess_->castling_white_queenside);
  EXPECT_FALSE(chess_->castling_black_kingside);
  EXPECT_FALSE(chess_->castling_black_queenside);
  ASSERT_TRUE(chess_->Fen_to_Board("r3k2r/8/8/8/8/8/8/R3K2R b - - 0 1"));
  EXPECT_FALSE(chess_->castling_white_kingside || chess_->castling_white_queenside ||
               chess_->castling_black_kingside || chess_->castling_black_queenside);
  EXPECT_EQ(chess_->active_side, -1);
}

TEST_F(ChessManagerFenTest, BadTextLeavesThePositionUnchangedAndIsLogged) {
  Setup("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  const std::string before = chess_->Board_to_Fen();
  platform::LogCapture log;
  // This text has six ranks instead of eight; the next has a full board but a word as its halfmove
  // counter, so an error in a late field must also leave the board alone.
  EXPECT_FALSE(chess_->Fen_to_Board("rnbqkbnr/pppppppp/8/8/8/8 w KQkq - 0 1"));
  EXPECT_FALSE(chess_->Fen_to_Board("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - zero 1"));
  EXPECT_EQ(log.Count("Fen_to_Board"), 2u);
  EXPECT_EQ(chess_->Board_to_Fen(), before);
  EXPECT_EQ(ChessManager::S().fen, before);
  EXPECT_EQ(chess_->enpassant_square, 20);
}

TEST(SquareNameTest, ConvertsBetweenNumbersAndNames) {
  EXPECT_EQ(ChessManager::Index_To_Num("E4"), 28);
  EXPECT_EQ(ChessManager::Index_To_Num("e4"), 28);
  EXPECT_EQ(ChessManager::Index_To_Num("a1"), 0);
  // Text after the first two characters is ignored.
  EXPECT_EQ(ChessManager::Index_To_Num("h8xyz"), 63);
  EXPECT_EQ(ChessManager::Num_to_Index(63), "h8");
  EXPECT_EQ(ChessManager::Num_to_Index(0), "a1");
  EXPECT_EQ(ChessManager::File_to_Digit('C'), 2);
  for (const char* bad : {"", "e", "i4", "e9", "e0", "4e", "  "}) EXPECT_EQ(ChessManager::Index_To_Num(bad), -1) << bad;
  EXPECT_EQ(ChessManager::Num_to_Index(64), "");
  EXPECT_EQ(ChessManager::Num_to_Index(-1), "");
}

TEST(SquareNameTest, CreatePieceTakesColourFromLetterCase) {
  const ChessManager::Piece white = ChessManager::CreatePiece('N');
  const ChessManager::Piece black = ChessManager::CreatePiece('q');
  EXPECT_EQ(white.type, "N");
  EXPECT_EQ(white.side, 1);
  EXPECT_EQ(black.type, "Q");
  EXPECT_EQ(black.side, -1);
  EXPECT_EQ(ChessManager::Piece{}.type, "");
  EXPECT_EQ(ChessManager::Piece{}.side, 1);
}

}  // namespace
