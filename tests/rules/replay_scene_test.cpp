// Watching a finished game ply by ply: the game just played, and a saved replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_scene_fixture.h"
#include "game_screen/replay_manager.h"
#include "platform/core/log.h"

namespace {

using Strings = std::vector<std::string>;

// The expected final positions are written out because a record holds the position before its ply,
// so no fen_record shows the board after the last move.
constexpr const char* kAfterFoolsMate = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
constexpr const char* kAfterRuyLopezA6 = "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4";

// The buttons are passed as member pointers, and each press waits for the board to settle, so that
// the next one does not fall into a running animation.
class ReplaySceneTest : public GameSceneTest {
 protected:
  // Steps the replay by one button press and waits for its slide.
  void Press(void (ChessManager::*button)()) {
    (chess_->*button)();
    WaitSettled();
  }
};

TEST_F(ReplaySceneTest, FinishedGameIsSteppedBothWaysAndPlayedToItsEnd) {
  StartGame(GameMode::TwoP, [](SessionManager::State& s) { s.opt_side = 1; });
  WaitSettled();
  const Strings moves{"f3", "e5", "g4", "Qh4#"};
  for (const std::string& san : moves) {
    PlaySan(san);
    host_->Step(150);  // the slide and the view turned to the other player
    WaitSettled();
  }
  ASSERT_EQ(ChessManager::GetGameConditions(), GameCondition::W_CHECKMATE);
  // Entry i is the position before ply i, which is also the position with i plies played. After
  // two steps forward the board must therefore match fens[2], and after one back fens[1].
  std::vector<std::string> fens;
  for (const ChessManager::BoardMove& r : chess_->moverec) fens.push_back(r.fen_record);

  // The game-over panel's replay button.
  chess_->PGN_Replay_Start();
  WaitSettled();
  EXPECT_EQ(SessionManager::GetGameMode(), GameMode::PGN_replay);
  EXPECT_TRUE(chess_->terminate_user_interaction);
  EXPECT_FALSE(chess_->GetGameOver());
  EXPECT_EQ(Fen(), ChessManager::fen_initial);
  // The replay starts by winding the whole record back: index 0, with all four plies waiting as
  // redo. The next and back buttons then move this split by one.
  EXPECT_EQ(chess_->moverec_index, 0);
  EXPECT_EQ(chess_->moverec_redo_available, 4);

  platform::LogCapture log;
  Press(&ChessManager::OnButtonPgnNext);
  Press(&ChessManager::OnButtonPgnNext);
  EXPECT_EQ(chess_->moverec_index, 2);
  EXPECT_EQ(Fen(), fens[2]);
  Press(&ChessManager::OnButtonPgnBack);
  EXPECT_EQ(chess_->moverec_index, 1);
  EXPECT_EQ(Fen(), fens[1]);

  chess_->OnButtonPgnAutoPlay();
  EXPECT_TRUE(chess_->pgn_autoplay);
  EXPECT_TRUE(hud::Shown(menu_->pgnPlayer_icon_pause));
  // The redo count alone is not enough, as it can reach 0 while the last piece is still sliding.
  ASSERT_TRUE(host_->RunUntil([&] { return chess_->moverec_redo_available == 0 && Settled(); }, 600));
  EXPECT_EQ(chess_->moverec_index, 4);
  EXPECT_EQ(Fen(), kAfterFoolsMate);
  EXPECT_EQ(chess_->GetPGNRecord(), moves);
  // Replays neither end the game again nor run the clocks.
  EXPECT_FALSE(log.Contains("GameConditionsUpdate"));
  EXPECT_FALSE(chess_->GetGameOver());
  // Read twice, 60 frames apart, to show that the clock stands still.
  const float clock = clocks_->GetPlayerTime(0);
  host_->Step(60);
  EXPECT_FLOAT_EQ(clocks_->GetPlayerTime(0), clock);
}

// The replay has to be in ReplayManager before the scene loads, since loading reads it: the mode
// changes from PGNPLAYER to PGN_replay, and the side, name and place come from the replay. The
// back button is absent in this mode.
TEST_F(ReplaySceneTest, SavedReplayPlaysForwardOnlyAndAutoplayStopsAtItsEnd) {
  Run([] {
    ReplayManager::PgnReplay replay;
    replay.pgn_moves = {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"};
    replay.player_side = -1;
    replay.p2_name = "Rival";
    replay.p2_loc = "Springfield";
    ReplayManager::S().pgnReplay_loaded = replay;
  });
  StartGame(GameMode::PGNPLAYER);
  host_->Step();
  EXPECT_FALSE(Run([] { return platform::GameObject::Find("UI Root/pgn_Player/btn_back") != nullptr; }));
  EXPECT_EQ(SessionManager::GetGameMode(), GameMode::PGN_replay);
  EXPECT_EQ(SessionManager::GetSide(), -1);
  EXPECT_EQ(SessionManager::S().p2_player_name, "Rival");
  EXPECT_EQ(SessionManager::S().opponent_loc, "Springfield");
  EXPECT_TRUE(hud::Shown(menu_->pgn_Player));
  EXPECT_EQ(chess_->moverec_index, 0);
  EXPECT_EQ(chess_->moverec_redo_available, 6);
  WaitSettled();

  chess_->OnButtonPgnAutoPlay();
  ASSERT_TRUE(host_->RunUntil([&] { return chess_->moverec_redo_available == 0 && Settled(); }, 600));
  EXPECT_EQ(Fen(), kAfterRuyLopezA6);
  EXPECT_TRUE(chess_->pgn_autoplay);
  // The autoplay flag is still set at the end, so further frames are stepped to show that it makes
  // no move past the sixth.
  host_->Step(30);
  EXPECT_EQ(chess_->moverec_index, 6);
}

// After e4 and e5 the queen on d1 cannot reach h6. Two plies are played, the third fails, and
// autoplay must switch itself off; otherwise the same move would be tried again and log more than
// the one error expected over the 200 frames.
TEST_F(ReplaySceneTest, AutoplayStopsAtAMoveThatCannotBeMade) {
  Run([] {
    ReplayManager::PgnReplay replay;
    replay.pgn_moves = {"e4", "e5", "Qh6", "Nc6"};
    replay.player_side = 1;
    ReplayManager::S().pgnReplay_loaded = replay;
  });
  StartGame(GameMode::PGNPLAYER);
  WaitSettled();
  platform::LogCapture log;
  chess_->OnButtonPgnAutoPlay();
  host_->Step(200);
  EXPECT_EQ(chess_->moverec_index, 2);
  EXPECT_FALSE(chess_->pgn_autoplay);
  EXPECT_FALSE(hud::Shown(menu_->pgnPlayer_icon_pause));
  EXPECT_EQ(log.Count("MOVE ERROR OnEngineAnswer: "), 1u);
}

// The 150 rounds of four plies give 600 redo records on loading; one step forward leaves 599,
// which shows that the list was not cut short.
TEST_F(ReplaySceneTest, LongSavedReplayIsKeptWhole) {
  // 600 plies of knights going out and back: every one stays in the record.
  constexpr int kRounds = 150;
  Run([] {
    ReplayManager::PgnReplay replay;
    for (int i = 0; i < kRounds; ++i) {
      for (const char* san : {"Nf3", "Nf6", "Ng1", "Ng8"}) replay.pgn_moves.push_back(san);
    }
    replay.player_side = 1;
    ReplayManager::S().pgnReplay_loaded = replay;
  });
  StartGame(GameMode::PGNPLAYER);
  WaitSettled();
  EXPECT_EQ(chess_->moverec_index, 0);
  EXPECT_EQ(chess_->moverec_redo_available, 4 * kRounds);
  Press(&ChessManager::OnButtonPgnNext);
  EXPECT_EQ(chess_->moverec_index, 1);
  EXPECT_EQ(chess_->moverec_redo_available, 4 * kRounds - 1);
}

}  // namespace
