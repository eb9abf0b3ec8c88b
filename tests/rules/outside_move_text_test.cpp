// Move text from outside (engines, the server, saved replays) with blanks and
// line ends around it, and server answers that cannot be played.
#include <gtest/gtest.h>

#include <string>

#include "chess_fixture.h"
#include "game_scene_fixture.h"
#include "platform/core/log.h"

namespace {

// With the computer on the white side, an engine answer is due straight after Setup, without a
// move by the player first.
class TrimmedAnswerTest : public ChessFixture {
 protected:
  TrimmedAnswerTest() {
    SessionManager::SetGameMode(GameMode::OneP);
    SessionManager::SetSide(-1);  // the computer has white
  }
};

TEST_F(TrimmedAnswerTest, BlanksAndLineEndsAroundAnAnswerAreTrimmed) {
  for (const char* answer : {"e2e4\r\n", " e2e4", "e2e4 \t", "\ne2e4\n"}) {
    Setup();
    platform::LogCapture log;
    chess_->OnEngineAnswer(answer);
    EXPECT_EQ(PieceAt("e4"), "wP") << chess::LoggableText(answer);
    EXPECT_FALSE(log.Contains("MOVE ERROR")) << chess::LoggableText(answer);
  }
}

// Only the ends are trimmed. A line end on its own is trimmed down to empty text, which is refused
// as well.
TEST_F(TrimmedAnswerTest, BlanksInsideAnAnswerStillRefuseIt) {
  Setup();
  platform::LogCapture log;
  chess_->OnEngineAnswer("e2 e4");
  chess_->OnEngineAnswer("\r\n");
  EXPECT_EQ(log.Count("MOVE ERROR OnEngineAnswer: "), 2u);
  EXPECT_EQ(chess_->moverec_index, 0);
}

TEST_F(TrimmedAnswerTest, ReplayMovesAreReadWithoutTheirLineEnds) {
  Setup();
  // The SAN is only translated, not played, so white is still to move for the knight move below.
  EXPECT_EQ(chess_->PgnMoveToAnswer("e4\r"), "e2e4");
  EXPECT_EQ(chess_->PgnMoveToAnswer(" Nf3\n"), "g1f3");
}

// A one-player game as white against the server's engines.
class UnusableServerAnswerTest : public GameSceneTest {
 protected:
  // rating_engine selects between the two online settings: the rated engine with its Elo, or the
  // default engine at level 7. Either way the helper returns after white's first move, with the
  // server's answer outstanding.
  void StartAgainstServer(bool rating_engine) {
    StartGame(GameMode::OneP, [&](SessionManager::State& s) {
      s.opt_side = 1;
      s.defauilt_ai_level = rating_engine ? 2 : 7;
      s.use_ai_online = rating_engine;
      s.ai_elo = 1900;
      s.engine_default_overrideLevel = 6;
      s.engine_orlek_ok = 1;
      s.engine_default_useEcho = 0;
    });
    WaitForLocalTurn();
    MakeMove("e2e4");
    WaitSettled();
  }
};

TEST_F(UnusableServerAnswerTest, FallsBackToTheLocalEngineSoTheTurnNeverHangs) {
  for (bool rating_engine : {false, true}) {
    StartAgainstServer(rating_engine);
    ASSERT_EQ(chess_->move_num, 1);
    platform::LogCapture log;
    // The answer carries the awaited move number, so it is refused for its move and not as a late
    // one. The local engine then has to play black's ply: move_num goes from 1 to 2 and the turn
    // returns to white.
    chess_->OnEngineOnlineAnswer(chess_->move_num_avaiting, "e7e4");  // not a legal move
    EXPECT_TRUE(log.Contains("asking the local engine")) << rating_engine;
    EXPECT_EQ(chess_->move_num, 2) << rating_engine;
    EXPECT_EQ(chess_->active_side, 1) << rating_engine;
    RestartApp();
  }
}

// A line end alone must not count as unusable; the server's own move is played, with no fallback.
TEST_F(UnusableServerAnswerTest, AnAnswerWithALineEndIsPlayedAsItIs) {
  StartAgainstServer(false);
  platform::LogCapture log;
  chess_->OnEngineOnlineAnswer(chess_->move_num_avaiting, "e7e5\r\n");
  EXPECT_FALSE(log.Contains("asking the local engine"));
  EXPECT_EQ(chess_->last_move, "e7e5");
}

}  // namespace
