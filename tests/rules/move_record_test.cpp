// Making moves through ChessManager: the record, SAN, undo and redo.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chess_fixture.h"
#include "platform/core/log.h"

using namespace chess;

namespace {

using MoveRecordTest = ChessFixture;
using Strings = std::vector<std::string>;

// Squares are numbered from a1 = 0 along the ranks, so e2 is 12 and e4 is 28; the numbers in the
// tests below follow this.
TEST_F(MoveRecordTest, RecordsTheSanOfEveryPly) {
  Setup();
  Play({"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"});
  EXPECT_EQ(chess_->GetPGNRecord(), (Strings{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"}));
  // moverec_index is the slot the next ply will be written to, so six plies in slots 0 to 5 leave
  // it at 6. move_num agrees here because nothing was undone.
  EXPECT_EQ(chess_->moverec_index, 6);
  EXPECT_EQ(chess_->move_num, 6);
  EXPECT_EQ(chess_->last_move, "a7a6");
  // The halfmove clock had reached 3 with Bb5 and the pawn move a6 put it back to 0; three black
  // moves raise the fullmove number from 1 to 4.
  EXPECT_EQ(ChessManager::S().fen, "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4");
}

// A record is a snapshot taken before the ply, which is what undo restores: fen_record holds the
// start position while the live FEN already shows the pawn on e4.
TEST_F(MoveRecordTest, RecordHoldsThePositionBeforeTheMove) {
  Setup();
  // The clock values and the player side are set before the move so that the record can pick them
  // up. Side -1 differs from the active side 1, which shows that playerSide and active_side are
  // stored separately.
  clocks_->OverridePlayersTime(12.5f, 30.0f, false, true);
  SessionManager::SetSide(-1);
  chess_->MakeBoardMove(12, 28, "");
  EXPECT_EQ(ChessManager::S().fen, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  // The double step sets the en passant square behind the pawn, e3 = 2 * 8 + 4 = 20, although no
  // black pawn could take there. The record below still has -1, the value for no such square.
  EXPECT_EQ(chess_->enpassant_square, 20);
  const ChessManager::BoardMove& r = chess_->moverec.at(0);
  EXPECT_EQ(r.fen_record, ChessManager::fen_initial);
  EXPECT_EQ(r.fen_pieces, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
  EXPECT_EQ(r.active_side, 1);
  EXPECT_EQ(r.sq_from1, 12);
  EXPECT_EQ(r.sq_to1, 28);
  // The second pair of squares is for the rook in castling; -1 says that no second piece moves.
  EXPECT_EQ(r.sq_from2, -1);
  EXPECT_EQ(r.castling_type, 0);
  EXPECT_EQ(r.enpassant_square, -1);
  EXPECT_EQ(r.fullmove, 1);
  EXPECT_TRUE(r.castling_white_kingside && r.castling_black_queenside);
  EXPECT_EQ(r.playerSide, -1);
  EXPECT_FLOAT_EQ(r.player1_time, 12.5f);
  EXPECT_FLOAT_EQ(r.player2_time, 30.0f);
  // The board view is handed the move with the side now to move.
  EXPECT_FALSE(board_->move_undo);
  EXPECT_EQ(board_->square_from, 12);
  EXPECT_EQ(board_->square_trg[0], 28);
  EXPECT_EQ(board_->side_current, -1);
}

// The captured pawn does not stand on the target square: white goes from d5 (35) to e6 (44) and
// the victim is on e5 (36). The record has to carry that extra square, or undo would put the pawn
// back on e6.
TEST_F(MoveRecordTest, EnPassantIsRecordedAndTakenBack) {
  Setup("4k3/8/8/3Pp3/8/8/8/4K3 w - e6 0 1");
  chess_->MakeBoardMove(35, 44, "");  // d5xe6
  const ChessManager::BoardMove& r = chess_->moverec.at(0);
  EXPECT_EQ(r.pgn_record, "dxe6");
  EXPECT_EQ(r.piece_captured_type, "P");
  EXPECT_EQ(r.enpassant_capture_host, 36);
  EXPECT_EQ(PieceAt("e5"), "");
  EXPECT_EQ(PieceAt("e6"), "wP");
  // Index 0 counts the black pieces lost and index 1 the white ones.
  EXPECT_EQ(chess_->pCaptured_Pawn[0], 1);
  EXPECT_EQ(chess_->halfmove, 0);

  chess_->MoveUndo();
  EXPECT_EQ(PieceAt("e5"), "bP");
  EXPECT_EQ(PieceAt("e6"), "");
  EXPECT_EQ(PieceAt("d5"), "wP");
  // The right to take on e6 comes back too, so the same capture is open again after the undo.
  EXPECT_EQ(chess_->enpassant_square, 44);
  EXPECT_EQ(chess_->pCaptured_Pawn[0], 0);
  EXPECT_EQ(chess_->Board_to_Fen(), "4k3/8/8/3Pp3/8/8/8/4K3 w - e6 0 1");
}

// An empty, unknown or lower-case letter falls back to a queen; only the capitals N, R and B give
// another piece. No piece on e8 attacks the king on a2, so the SAN has no check sign.
TEST_F(MoveRecordTest, PromotionLetterDecidesThePiece) {
  const struct {
    const char* letter;
    const char* piece;
    const char* san;
  } cases[] = {
      {"", "wQ", "e8=Q"}, {"X", "wQ", "e8=Q"}, {"q", "wQ", "e8=Q"}, {"Q", "wQ", "e8=Q"},
      {"N", "wN", "e8=N"}, {"R", "wR", "e8=R"}, {"B", "wB", "e8=B"},
  };
  for (const auto& c : cases) {
    Setup("8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
    // Each round reads record 0, so the index has to stand at 0 before the move is written.
    chess_->moverec_index = 0;
    chess_->MakeBoardMove(52, 60, c.letter);
    EXPECT_EQ(PieceAt("e8"), c.piece) << "'" << c.letter << "'";
    EXPECT_EQ(chess_->moverec.at(0).pgn_record, c.san) << "'" << c.letter << "'";
    // The text after "e8=" is the piece letter, so a request of "X" must be recorded as "Q", the
    // piece really placed, and not as it was asked.
    EXPECT_EQ(chess_->moverec.at(0).pawn_promotion, std::string(c.san).substr(3)) << "'" << c.letter << "'";
  }
  // A letter on a move that is no promotion is ignored.
  Setup();
  chess_->MakeBoardMove(12, 28, "Q");
  EXPECT_EQ(PieceAt("e4"), "wP");
  EXPECT_EQ(chess_->last_move, "e2e4");
}

// Undo has three things to put right at once: the queen on d8 (59) becomes a pawn on e7 (52)
// again, the captured rook returns to d8, and the count of captured rooks drops to 0.
TEST_F(MoveRecordTest, UndoingAPromotionBringsThePawnBack) {
  Setup("3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1");
  chess_->MakeBoardMove(52, 59, "Q");
  EXPECT_EQ(chess_->moverec.at(0).pgn_record, "exd8=Q+");
  EXPECT_EQ(chess_->pCaptured_Rook[0], 1);
  chess_->MoveUndo();
  EXPECT_EQ(PieceAt("e7"), "wP");
  EXPECT_EQ(PieceAt("d8"), "bR");
  EXPECT_EQ(chess_->pCaptured_Rook[0], 0);
  // The view is given the move backwards, from 59 to 52, with move_undo set.
  EXPECT_TRUE(board_->move_undo);
  EXPECT_EQ(board_->square_from, 59);
  EXPECT_EQ(board_->square_trg[0], 52);
}

// Kingside castling moves the rook from h1 (7) to f1 (5), where it checks the king on f8 along the
// open file; hence "O-O+".
TEST_F(MoveRecordTest, CastlingIsUndoneWithRightsAndRedoneAsCastling) {
  Setup("5k2/8/8/8/8/8/8/R3K2R w KQ - 0 1");
  chess_->MakeBoardMove(4, 6, "");
  // This is a copy, not a reference, so the checks below read the record as it was first written.
  const ChessManager::BoardMove castled = chess_->moverec.at(0);
  EXPECT_EQ(castled.pgn_record, "O-O+");
  EXPECT_EQ(castled.castling_type, 1);
  EXPECT_EQ(castled.sq_from2, 7);
  EXPECT_EQ(castled.sq_to2, 5);
  EXPECT_EQ(board_->move_castling, 1);
  EXPECT_EQ(board_->square_trg[1], 5);
  EXPECT_EQ(PieceAt("f1"), "wR");
  // A king move costs both rights, so the queenside one goes although the a1 rook never moved.
  EXPECT_FALSE(chess_->castling_white_queenside);

  chess_->MoveUndo();
  EXPECT_EQ(PieceAt("e1"), "wK");
  EXPECT_EQ(PieceAt("h1"), "wR");
  EXPECT_EQ(PieceAt("f1"), "");
  EXPECT_TRUE(chess_->castling_white_kingside && chess_->castling_white_queenside);
  // Undo has to rebuild the move tables as well as the pieces and rights; otherwise the king could
  // not castle again from the restored position.
  EXPECT_EQ(chess_->board[4]->moves[6], kCastling);

  // Redo has to bring the rook along too and use up the record it replays, leaving slot 0 filled
  // and nothing more to redo.
  chess_->MoveRedo();
  EXPECT_EQ(PieceAt("g1"), "wK");
  EXPECT_EQ(PieceAt("f1"), "wR");
  EXPECT_EQ(chess_->moverec_index, 1);
  EXPECT_EQ(chess_->moverec_redo_available, 0);
  EXPECT_EQ(chess_->moverec.at(0).pgn_record, "O-O+");
}

// The rook lands on g1, the same square a castling king would reach, with its own king on e1.
// Castling must be told by the move made, not by the target square, so there is no rook pair in
// the record.
TEST_F(MoveRecordTest, OnlyCastlingMovesAreRecordedAsCastling) {
  // A rook reaching g1 is an ordinary rook move.
  Setup("4k3/8/8/8/8/8/8/4K1R1 w - - 0 1");
  Play("Rg2");
  Play("Kd7");
  Play("Rg1");
  const ChessManager::BoardMove& r = chess_->moverec.at(2);
  EXPECT_EQ(r.pgn_record, "Rg1");
  EXPECT_EQ(r.castling_type, 0);
  EXPECT_EQ(r.sq_from2, -1);
  EXPECT_EQ(PieceAt("h1"), "");
}

// The stored SAN already ends in "+". If redo added the sign to the stored text again, three
// rounds would give "Qh5++++", so the loop makes such growth show.
TEST_F(MoveRecordTest, UndoAndRedoKeepOneCheckMark) {
  Setup();
  Play({"e4", "f5", "Qh5+"});
  for (int round = 0; round < 3; ++round) {
    SessionManager::SetGameMode(GameMode::TwoP);
    chess_->MoveUndo();
    chess_->MoveRedo();
  }
  EXPECT_EQ(chess_->GetPGNRecord(), (Strings{"e4", "f5", "Qh5+"}));
  EXPECT_TRUE(chess_->bKing_check);
}

// Against the computer, one undo takes back two plies, the reply and the player's own move. The
// first call takes the index from 4 to 3 and leaves undo_move_pending set; the second finishes the
// pair at 2. Redo works the same way, from 2 up to 4.
TEST_F(MoveRecordTest, OnePlayerUndoAndRedoPairPlies) {
  Setup();
  Play({"e4", "e5", "Nf3", "Nc6"});
  chess_->MoveUndo();
  EXPECT_EQ(chess_->moverec_index, 3);
  EXPECT_TRUE(chess_->undo_move_pending);
  chess_->MoveUndo();  // chained when the first animation ends
  EXPECT_EQ(chess_->moverec_index, 2);
  EXPECT_FALSE(chess_->undo_move_pending);
  EXPECT_EQ(chess_->moverec_redo_available, 2);

  chess_->MoveRedo();
  EXPECT_TRUE(chess_->redo_move_pending);
  chess_->MoveRedo();
  EXPECT_FALSE(chess_->redo_move_pending);
  EXPECT_EQ(chess_->moverec_index, 4);
  EXPECT_EQ(chess_->GetPGNRecord(), (Strings{"e4", "e5", "Nf3", "Nc6"}));
  EXPECT_EQ(chess_->move_num, 6);  // redone moves count, undone ones are not taken off
}

TEST_F(MoveRecordTest, TwoPlayerUndoGoesOnePlyAndHandsTheSideBack) {
  SessionManager::SetGameMode(GameMode::TwoP);
  Setup();
  Play({"e4", "e5"});
  chess_->MoveUndo();
  // With two players no second ply is due, so the pending flag stays clear and the index goes from
  // 2 to 1 only.
  EXPECT_FALSE(chess_->undo_move_pending);
  EXPECT_EQ(chess_->moverec_index, 1);
  EXPECT_EQ(chess_->active_side, -1);
  // The turn change after the animation flips it back to black.
  EXPECT_EQ(SessionManager::GetSide(), 1);
}

TEST_F(MoveRecordTest, ANewMoveAfterUndoDropsTheRedoLine) {
  Setup();
  Play({"e4", "e5", "Nf3"});
  // The mode is changed just before the undo so that it takes back Nf3 alone and not a pair.
  SessionManager::SetGameMode(GameMode::TwoP);
  chess_->MoveUndo();
  Play("Nc3");
  // Nc3 is written to slot 2 over the undone Nf3. The record therefore keeps three entries rather
  // than four, and the redo that follows finds nothing to play.
  EXPECT_EQ(chess_->moverec_redo_available, 0);
  chess_->MoveRedo();
  EXPECT_EQ(chess_->GetPGNRecord(), (Strings{"e4", "e5", "Nc3"}));
  EXPECT_EQ(chess_->moverec.size(), 3u);
}

// Undo on an empty record still leaves the game-over state, and neither the index nor the redo
// count may slip below zero.
TEST_F(MoveRecordTest, UndoWithNothingRecordedOnlyClearsGameOver) {
  Setup();
  chess_->gameover = true;
  chess_->MoveUndo();
  EXPECT_FALSE(chess_->GetGameOver());
  EXPECT_EQ(chess_->moverec_redo_available, 0);
  EXPECT_EQ(chess_->Board_to_Fen(), ChessManager::fen_initial);
}

// Either flag alone is enough to refuse the undo: a piece that is moving, or an animation that is
// still due. They are set one after the other to test both.
TEST_F(MoveRecordTest, UndoWaitsForTheBoardView) {
  Setup();
  Play("e4");
  board_->piece_movement = true;
  chess_->MoveUndo();
  EXPECT_EQ(chess_->moverec_index, 1);
  board_->piece_movement = false;
  board_->piece_animation_pending = true;
  chess_->MoveUndo();
  EXPECT_EQ(chess_->moverec_index, 1);
}

TEST_F(MoveRecordTest, UndoOfTheFirstPlyRestartsClocksWithoutStoredTime) {
  SessionManager::S().opt_time_limit = 5;
  Setup();
  // The record of e4 stores times of 0. On undo of the first ply these are not taken over; the
  // clocks start from the limit instead, 5 * 60 = 300.
  clocks_->OverridePlayersTime(0.0f, 0.0f, false, true);
  Play("e4");
  clocks_->OverridePlayersTime(250.0f, 280.0f, false, true);
  chess_->MoveUndo();
  EXPECT_FLOAT_EQ(clocks_->GetPlayerTime(0), 300.0f);
  EXPECT_FLOAT_EQ(clocks_->GetPlayerTime(1), 300.0f);
}

TEST_F(MoveRecordTest, UndoSetsTheClocksOfTheRecord) {
  Setup();
  // The move time shown for the side to move.
  platform::GameObject& movemax = platform::GameObject::Create("element_MoveMax");
  menu_->element_MoveMax[1] = movemax;
  Play("e4");
  // These times are in force when e5 is made, so the record of e5 holds 40 and 41. The later 90
  // and 95 are running values that the undo must replace.
  clocks_->OverridePlayersTime(40.0f, 41.0f, false, true);
  Play("e5");
  clocks_->OverridePlayersTime(90.0f, 95.0f, false, true);
  SessionManager::SetGameMode(GameMode::TwoP);
  chess_->MoveUndo();
  EXPECT_FLOAT_EQ(clocks_->GetPlayerTime(0), 40.0f);
  EXPECT_FLOAT_EQ(clocks_->GetPlayerTime(1), 41.0f);
  EXPECT_FALSE(movemax.activeSelf());
}

TEST_F(MoveRecordTest, RedoOfAnUnplayableRecordChangesNothing) {
  Setup();
  Play({"e4", "e5"});
  chess_->MoveUndo();
  chess_->MoveUndo();
  // The queen cannot reach h5 from the start position because e2 blocks her. Redo plays the stored
  // SAN, so changing the text is enough to make it fail.
  chess_->moverec.at(0).pgn_record = "Qh5";
  platform::LogCapture log;
  chess_->MoveRedo();
  EXPECT_TRUE(log.Contains("MOVE ERROR OnEngineAnswer: "));
  EXPECT_EQ(chess_->moverec_index, 0);
  // Both records stay available, and the two redo flags are cleared again, so the failed redo
  // leaves no half-finished state behind.
  EXPECT_EQ(chess_->moverec_redo_available, 2);
  EXPECT_FALSE(chess_->moverec_redo_move);
  EXPECT_FALSE(chess_->redo_move_pending);
  EXPECT_EQ(chess_->Board_to_Fen(), ChessManager::fen_initial);
}

TEST_F(MoveRecordTest, OnPgnAnswerResumesAndChecksTheText) {
  Setup();
  chess_->PauseGame();
  chess_->OnPgnAnswer("e2e4");
  EXPECT_FALSE(chess_->game_paused);
  EXPECT_EQ(PieceAt("e4"), "wP");
  platform::LogCapture log;
  // The texts are empty, too long, too short, off the board or with surplus letters; the last two
  // are well formed but illegal, as e2 is empty by now and e7 blocks the queen's way to h4. Each
  // must log one error and leave the index at 1.
  for (const char* bad : {"", "e7e5xx", "e7", "z9e5", "e7e5e4", "e2e3", "d8h4"}) chess_->OnPgnAnswer(bad);
  EXPECT_EQ(log.Count("MOVE ERROR OnEngineAnswer: "), 7u);
  EXPECT_EQ(chess_->moverec_index, 1);
}

TEST_F(MoveRecordTest, IllegalMakeBoardMoveIsRefused) {
  Setup();
  platform::LogCapture log;
  chess_->MakeBoardMove(12, 36, "");  // e2-e5
  chess_->MakeBoardMove(52, 36, "");  // black pawn, white to move
  // Square 70 is outside 0 to 63 and must be refused before it is used to look up a piece.
  chess_->MakeBoardMove(70, 0, "");
  EXPECT_EQ(log.Count("MakeBoardMove"), 3u);
  EXPECT_EQ(chess_->moverec_index, 0);
  EXPECT_EQ(chess_->move_num, 0);
  EXPECT_EQ(chess_->Board_to_Fen(), ChessManager::fen_initial);
}

// The side passed is that of the captured piece: -1 counts in slot 0, 1 in slot 1. The flag true
// takes one off, so the queens give 1 + 1 - 1 = 1. A king or an empty type is not counted.
TEST_F(MoveRecordTest, CapturedCountsFollowTheCapturedSide) {
  chess_->CapturedPiecesUpdate("N", -1, false);
  chess_->CapturedPiecesUpdate("Q", 1, false);
  chess_->CapturedPiecesUpdate("Q", 1, false);
  chess_->CapturedPiecesUpdate("Q", 1, true);
  chess_->CapturedPiecesUpdate("K", 1, false);
  chess_->CapturedPiecesUpdate("", 1, false);
  EXPECT_EQ(chess_->pCaptured_Knight, (std::array<int, 2>{1, 0}));
  EXPECT_EQ(chess_->pCaptured_Queen, (std::array<int, 2>{0, 1}));
}

TEST_F(MoveRecordTest, RecordGrowsPastFiveHundredPlies) {
  Setup();
  const char* shuffle[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
  // Four knight moves bring the position back, so the shuffle can go on without a pawn move or
  // capture; the halfmove clock therefore equals the number of plies, 600, and 599 after the undo.
  for (int ply = 0; ply < 600; ++ply) MakeOnly(shuffle[ply % 4]);
  EXPECT_EQ(chess_->moverec_index, 600);
  EXPECT_EQ(chess_->GetPGNRecord().size(), 600u);
  chess_->MoveUndo();
  EXPECT_EQ(chess_->moverec_index, 599);
  EXPECT_EQ(chess_->halfmove, 599);
}

}  // namespace
