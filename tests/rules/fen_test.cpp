#include "chess/fen.h"

#include <gtest/gtest.h>

#include "chess_fixture.h"
#include "platform/core/log.h"

using namespace chess;

namespace {

TEST(FenTest, WritesBackWhatItReads) {
  const char* fens[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
      "4k3/8/8/8/8/8/8/4K3 b Kq - 49 120",
  };
  for (const char* fen : fens) {
    const FenReadResult read = ReadFen(fen);
    ASSERT_TRUE(read.position) << fen << ": " << read.error;
    EXPECT_EQ(WriteFen(*read.position), fen);
  }
}

TEST(FenTest, StartTextIsTheStartPosition) {
  const FenReadResult read = ReadFen(kStartFen);
  ASSERT_TRUE(read.position);
  EXPECT_EQ(*read.position, Position::Start());
}

TEST(FenTest, RefusesMalformedTextAsAWhole) {
  struct Case {
    const char* why;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"five fields", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0"},
      {"seven fields", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 x"},
      {"seven ranks", "rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"nine ranks", "rnbqkbnr/pppppppp/8/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"rank of nine", "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"rank of seven", "rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"digits over eight", "rnbqkbnr/pppppppp/54/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"trailing separator", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/ w KQkq - 0 1"},
      {"unknown letter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1"},
      {"digit zero", "rnbqkbnr/pppppppp/08/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"side W", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR W KQkq - 0 1"},
      {"side wb", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR wb KQkq - 0 1"},
      {"castling letter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkx - 0 1"},
      {"castling repeated", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KK - 0 1"},
      {"castling dash and letter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w -K - 0 1"},
      {"en passant rank 4", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e4 0 1"},
      {"en passant file i", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq i3 0 1"},
      {"en passant three chars", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e33 0 1"},
      {"negative counter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1"},
      {"letter counter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 x"},
      {"huge counter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 99999999999"},
      {"too long", std::string(300, '8')},
      {"white pawn on rank 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPP1/RNBQKBNP w KQkq - 0 1"},
      {"black pawn on rank 8", "rnbqkbnp/ppppppp1/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"control character", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR\t w KQkq - 0 1"},
  };
  for (const Case& c : cases) {
    const FenReadResult read = ReadFen(c.text);
    EXPECT_FALSE(read.position) << c.why;
    EXPECT_FALSE(read.error.empty()) << c.why;
  }
}

TEST(FenTest, PlacementFieldEndsAtTheFirstSpace) {
  EXPECT_EQ(PlacementField("8/8/8/8/8/8/8/K6k w - - 0 1"), "8/8/8/8/8/8/8/K6k");
  EXPECT_EQ(PlacementField("8/8/8/8/8/8/8/K6k"), "8/8/8/8/8/8/8/K6k");
}

using ChessManagerFenTest = ChessFixture;

TEST_F(ChessManagerFenTest, ReadsTheStartPositionAndWritesItBack) {
  Setup();
  EXPECT_EQ(chess_->Board_to_Fen(), ChessManager::fen_initial);
  EXPECT_EQ(ChessManager::S().fen, ChessManager::fen_initial);
  EXPECT_EQ(PieceAt("e1"), "wK");
  EXPECT_EQ(PieceAt("d8"), "bQ");
  EXPECT_EQ(chess_->wKing_sq, 4);
  EXPECT_EQ(chess_->bKing_sq, 60);
}

TEST_F(ChessManagerFenTest, CastlingFieldSetsAndClearsEveryFlag) {
  Setup();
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
