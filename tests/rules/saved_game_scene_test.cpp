// Saving the game in progress, restarting the app on the same preference file
// and continuing the game.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game_scene_fixture.h"
#include "platform/core/log.h"

namespace {

// Plays a game to a chosen point, saves it, restarts the app on the same preferences and starts
// again with GameMode::Loaded to compare what came back. SavedState is the yardstick: Snapshot
// fills it with values from the live board, chess and clock objects, so a snapshot taken before
// RestartApp can be held against one taken after it. The last two tests play no game first; they
// write the savegame_ keys by hand before the start, to feed the loader values that a normal save
// would not leave.
struct SavedState {
  std::string fen;
  float clock0 = 0.0f;
  float clock1 = 0.0f;
  std::string captured_rows;
  std::array<int, 2> pawns{};
};

class SavedGameTest : public GameSceneTest {
 protected:
  // The braces fill SavedState by position, so the order here must follow its fields. The two
  // clocks are both floats, and the compiler would not notice them swapped.
  SavedState Snapshot() {
    return {Fen(), clocks_->GetPlayerTime(0), clocks_->GetPlayerTime(1), board_->GetCapturedPieces(),
            chess_->pCaptured_Pawn};
  }
  // The menus of the new run hold other options than the saved game.
  static void OtherOptions(SessionManager::State& s) {
    // These values must differ from those of the game being saved (level 4, Elo 1700, offline, no
    // time limit). If they matched, the checks after the restart would pass even when the load
    // restored nothing.
    s.defauilt_ai_level = 0;
    s.ai_elo = 2200;
    s.use_ai_online = true;
    s.opt_time_limit = 15;
  }
};

TEST_F(SavedGameTest, GameAgainstTheComputerContinuesAfterARestart) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) {
    s.opt_side = -1;
    s.defauilt_ai_level = 4;
    s.ai_elo = 1700;
    s.use_ai_online = false;
  });
  WaitForLocalTurn();
  // Play on, with some thinking time, until pieces have been taken.
  for (int i = 0; i < 30 && board_->GetCapturedPieces().find_first_not_of('X') == std::string::npos; ++i) {
    // The steps before the move let the clock run, which the later check on clock0 relies on.
    host_->Step(30);
    MakeMove(ScriptedMove());
    WaitForLocalTurn();
  }
  ASSERT_FALSE(chess_->GetGameOver());
  host_->Step(90);
  // No step may come between this snapshot and SaveGame, or the clocks would move on and the exact
  // comparison after the restart would fail.
  const SavedState saved = Snapshot();
  // The loop also ends after 30 rounds without a capture, and comparing empty rows would then
  // prove nothing.
  ASSERT_NE(saved.captured_rows.find_first_not_of('X'), std::string::npos);
  ASSERT_GT(saved.clock0, 1.5f);
  ASSERT_EQ(chess_->active_side, -1);
  ASSERT_TRUE(chess_->SaveGame());
  EXPECT_EQ(host_->prefs().GetString("savegame_mode"), "OneP");

  RestartApp();
  // Capturing starts before the load, so the later check that the computer has not moved covers
  // the start of the game too.
  platform::LogCapture log;
  StartGame(GameMode::Loaded, OtherOptions);
  host_->Step();
  // The game was started as Loaded, but from here on the session reports the mode that was stored.
  EXPECT_EQ(SessionManager::GetGameMode(), GameMode::OneP);
  EXPECT_EQ(SessionManager::GetSide(), -1);
  EXPECT_EQ(camera_->viewside_current, -1);
  EXPECT_TRUE(ChessManager::S().isGameContinued);
  const SavedState continued = Snapshot();
  EXPECT_EQ(continued.fen, saved.fen);
  EXPECT_EQ(chess_->fen_loaded, saved.fen);
  EXPECT_FLOAT_EQ(continued.clock0, saved.clock0);
  EXPECT_FLOAT_EQ(continued.clock1, saved.clock1);
  EXPECT_EQ(continued.captured_rows, saved.captured_rows);
  EXPECT_EQ(continued.pawns, saved.pawns);
  const SessionManager::State& s = SessionManager::S();
  EXPECT_EQ(s.defauilt_ai_level, 4);
  EXPECT_EQ(s.ai_elo, 1700);
  EXPECT_FALSE(s.use_ai_online);
  EXPECT_EQ(s.opt_time_limit, 0);
  EXPECT_EQ(s.elo_opponent, SessionManager::CheckStatsElo(SessionManager::OrlekLevelToElo(4)));
  EXPECT_EQ(s.p2_player_name, "AI 4 level");
  EXPECT_EQ(host_->prefs().GetString("savegame_mode"), "");

  // Black is to move: the computer waits for the player, then answers once.
  WaitForLocalTurn();
  // Moves made before the save are not in the new record, so it counts from 0; the player's move
  // and the computer's answer then bring it to 2.
  EXPECT_EQ(chess_->moverec_index, 0);
  EXPECT_FALSE(log.Contains("O LOCAL"));
  MakeMove(ScriptedMove());
  WaitForLocalTurn();
  EXPECT_EQ(log.Count("O LOCAL"), 1u);
  EXPECT_EQ(chess_->moverec_index, 2);
  // The record starts at the continued position.
  chess_->MoveUndo();
  WaitForLocalTurn();
  chess_->MoveUndo();
  WaitForLocalTurn();
  // Two undos, each given time to finish, end at the saved position and cannot go behind it.
  EXPECT_EQ(Fen(), saved.fen);

  // The saved game is continued once.
  RestartApp();
  EXPECT_EQ(host_->prefs().GetString("savegame_mode"), "");
}

TEST_F(SavedGameTest, ComputerToMoveInTheSavedGameMovesAtOnce) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) {
    s.opt_side = -1;
    s.defauilt_ai_level = 3;
  });
  WaitForLocalTurn();
  // Saved while the player's move slides, before the computer was asked.
  MakeMove(ScriptedMove());
  // MakeMove has passed the turn, but no step has run since, so the save catches the game with the
  // computer's answer still owed.
  ASSERT_EQ(chess_->active_side, +1);
  ASSERT_TRUE(chess_->SaveGame());
  const std::string saved_fen = Fen();

  RestartApp();
  platform::LogCapture log;
  StartGame(GameMode::Loaded);
  host_->Step();
  EXPECT_TRUE(camera_->camera_intro);
  // One step after the load the camera intro is still running, yet the computer has already moved:
  // its move does not wait for the intro.
  EXPECT_EQ(log.Count("O LOCAL"), 1u);
  EXPECT_EQ(chess_->moverec_index, 1);
  // The first entry keeps the position its move was made from, here the saved one.
  EXPECT_EQ(chess_->moverec.front().fen_record, saved_fen);
}

TEST_F(SavedGameTest, TwoPlayerGameContinuesWithBlackToMove) {
  StartGame(GameMode::TwoP, [](SessionManager::State& s) { s.opt_side = 1; });
  WaitSettled();
  PlaySan("e4");
  // In this mode the session's side follows the turn, but not at once after the move. The save has
  // to wait for it, so that it is black's turn that gets stored.
  ASSERT_TRUE(host_->RunUntil([&] { return SessionManager::GetSide() == -1; }, 600));
  ASSERT_TRUE(chess_->SaveGame());
  EXPECT_EQ(host_->prefs().GetString("savegame_mode"), "TwoP");

  RestartApp();
  StartGame(GameMode::Loaded);
  host_->Step();
  EXPECT_EQ(SessionManager::GetGameMode(), GameMode::TwoP);
  // The continued game starts on white's side and hands black the move.
  EXPECT_EQ(SessionManager::GetSide(), -1);
  ASSERT_TRUE(host_->RunUntil([&] { return Settled() && camera_->viewside_current == -1; }, 600));
  EXPECT_EQ(chess_->active_side, -1);
  PlaySan("e5");
  WaitSettled();
  EXPECT_EQ(chess_->GetPGNRecord(), std::vector<std::string>{"e5"});
}

TEST_F(SavedGameTest, CapturedCountsAreStoredAsSingleDigits) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) { s.opt_side = 1; });
  WaitSettled();
  chess_->pCaptured_Pawn = {3, 1};
  chess_->pCaptured_Bishop = {0, 2};
  // A count must fit one digit, or the digits after it would shift. 12 is stored as 9 and -1 as 0,
  // so index 0 gives 3,0,0,9,1 and index 1 gives 1,2,0,0,0.
  chess_->pCaptured_Queen = {12, -1};
  chess_->pCaptured_Rook = {1, 0};
  ASSERT_TRUE(chess_->SaveGame());
  // pawn, bishop, knight, queen, rook
  EXPECT_EQ(host_->prefs().GetString("savegame_pCap_w"), "30091");
  EXPECT_EQ(host_->prefs().GetString("savegame_pCap_b"), "12000");
}

TEST_F(SavedGameTest, DamagedSavedKeysAreReadTolerantly) {
  platform::PrefStore& prefs = host_->prefs();
  prefs.SetString("savegame_mode", "OneP");
  prefs.SetString("savegame_fen", "4k3/8/8/8/8/8/8/4K2R w K - 0 30");
  // Out-of-range numbers do not stop the load: side 7 becomes 1, level 40 becomes 9 and Elo -5
  // becomes kEloMin.
  prefs.SetInt("savegame_side", 7);
  prefs.SetInt("savegame_defauilt_ai_level", 40);
  prefs.SetInt("savegame_ai_elo", -5);
  // Counts are read by place: "7x" gives 7 pawns and 0 for the unreadable or absent rest, while
  // "123456789" gives 1,2,3,4,5 and its last four digits are ignored.
  prefs.SetString("savegame_pCap_w", "7x");
  prefs.SetString("savegame_pCap_b", "123456789");
  // Four characters cannot fill the 64 places of the captured rows, so the string is refused whole
  // and the rows stay empty.
  prefs.SetString("savegame_pCap_board", "P0N0");
  platform::LogCapture log;
  StartGame(GameMode::Loaded);
  host_->Step();
  EXPECT_EQ(SessionManager::GetSide(), 1);
  EXPECT_EQ(SessionManager::S().defauilt_ai_level, 9);
  EXPECT_EQ(SessionManager::S().ai_elo, SessionManager::kEloMin);
  EXPECT_EQ(chess_->pCaptured_Pawn, (std::array<int, 2>{7, 1}));
  EXPECT_EQ(chess_->pCaptured_Bishop, (std::array<int, 2>{0, 2}));
  EXPECT_EQ(chess_->pCaptured_Rook, (std::array<int, 2>{0, 5}));
  EXPECT_TRUE(log.Contains("SetCapruredPieces: refused"));
  EXPECT_EQ(board_->GetCapturedPieces(), std::string(64, 'X'));
  EXPECT_EQ(Fen(), "4k3/8/8/8/8/8/8/4K2R w K - 0 30");
}

TEST_F(SavedGameTest, SavedGameThatDoesNotReadIsDiscardedForANewGame) {
  platform::PrefStore& prefs = host_->prefs();
  prefs.SetString("savegame_mode", "OneP");
  // The board part has four ranks instead of eight, so the position cannot be read.
  prefs.SetString("savegame_fen", "rnbqkbnr/pppppppp/8/8 w KQkq - 0 1");
  prefs.SetInt("savegame_side", 1);
  platform::LogCapture log;
  StartGame(GameMode::Loaded);
  host_->Step();
  EXPECT_TRUE(log.Contains("LoadGame: the saved position does not read, starting a new game"));
  EXPECT_EQ(Fen(), ChessManager::fen_initial);
  EXPECT_EQ(SessionManager::GetGameMode(), GameMode::OneP);
  EXPECT_FALSE(ChessManager::S().isGameContinued);
  EXPECT_EQ(chess_->fen_loaded, "");
  // The key is emptied after a failed load as well, so the same bad save is not tried again at the
  // next start.
  EXPECT_EQ(prefs.GetString("savegame_mode"), "");
  WaitForLocalTurn();
  PlaySan("e4");
  WaitForLocalTurn();
  EXPECT_EQ(chess_->moverec_index, 2);
}

}  // namespace
