// Who answers the computer's move, by mode, level and server state; the checks
// on the answers of the server's engines and of the online opponent.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chess_fixture.h"
#include "game_scene_fixture.h"
#include "platform/core/log.h"
#include "platform/runtime/application.h"
#include "rules/orlek_manager.h"

namespace {

using Move = NetConnector::MoveTransmitt;

constexpr const char* kAfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";

struct ServerSetup {
  int level;
  bool use_ai_online;
  int ai_elo;
  int override_level;
  int orlek_ok;
  int use_echo;
};

struct DispatchCase {
  const char* name;
  ServerSetup setup;
  bool local_engine_answers;
  std::vector<int> engine_ids;  // of the moves queued after the player's first move
  int rating;                   // of the first queued move
};

// Names the case in listings and failure messages.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

const DispatchCase kDispatchCases[] = {
    {"LowLevelPlaysLocally", {3, false, 1500, 6, 1, 0}, true, {}, 0},
    {"LevelAtTheOverrideGoesToTheServer", {7, false, 1500, 6, 1, 0}, false, {3}, 7},
    {"UnusableServerFallsBackToTheLocalEngine", {7, false, 1500, 6, 0, 0}, true, {}, 0},
    {"UnusableServerWithEchoIsProbed", {7, false, 1500, 6, 0, -999}, true, {999}, 7},
    {"UsableServerIsNotProbed", {7, false, 1500, 6, 1, -999}, false, {3}, 7},
    {"NoOverrideLevelPlaysLocally", {9, false, 1500, -1, 1, 0}, true, {}, 0},
    {"RatingGoesToTheRatingEngine", {2, true, 1900, 6, 0, -999}, false, {2}, 1900},
};

// A one-player game as white, with the server's state as the registration
// answer left it.
class DispatchTest : public GameSceneTest {
 protected:
  void StartAgainstServer(const ServerSetup& setup) {
    StartGame(GameMode::OneP, [&](SessionManager::State& s) {
      s.opt_side = 1;
      s.defauilt_ai_level = setup.level;
      s.use_ai_online = setup.use_ai_online;
      s.ai_elo = setup.ai_elo;
      s.engine_default_overrideLevel = setup.override_level;
      s.engine_orlek_ok = setup.orlek_ok;
      s.engine_default_useEcho = setup.use_echo;
    });
  }
};

class DispatchTableTest : public DispatchTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTableTest, FirstReplyIsAskedOfTheRightEngine) {
  const DispatchCase& c = GetParam();
  StartAgainstServer(c.setup);
  WaitForLocalTurn();
  ASSERT_TRUE(queued_.empty());
  MakeMove("e2e4");
  host_->RunUntil([&] { return Settled() && chess_->move_num_avaiting != -1; }, 120);
  WaitSettled();

  EXPECT_EQ(chess_->move_num, c.local_engine_answers ? 2 : 1);
  std::vector<int> ids;
  for (const Move& m : queued_) ids.push_back(m.engine_id);
  EXPECT_EQ(ids, c.engine_ids);
  if (queued_.empty()) return;
  const Move& m = queued_.front();
  EXPECT_EQ(m.elo, c.rating);
  EXPECT_EQ(m.move, "");
  if (m.engine_id == NetConnector::kEngineEcho) {
    EXPECT_EQ(m.move_num, NetConnector::kEchoPly);
    EXPECT_EQ(m.fen_threefold, "");
  } else {
    EXPECT_EQ(m.move_num, 1);
    EXPECT_EQ(m.move_num, chess_->move_num_avaiting);
    EXPECT_EQ(m.fen, kAfterE4);
  }
}

INSTANTIATE_TEST_SUITE_P(ByLevelAndServer, DispatchTableTest, ::testing::ValuesIn(kDispatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

const ServerSetup kLevelEngine{7, false, 1500, 6, 1, 0};

TEST_F(DispatchTest, ServerAnswerIsMadeOnlyForTheAwaitedPly) {
  StartAgainstServer(kLevelEngine);
  WaitForLocalTurn();
  MakeMove("e2e4");
  WaitSettled();
  platform::LogCapture log;
  // The echo probe's answer only shows the server is there.
  SessionManager::S().engine_orlek_ok = 0;
  chess_->OnEngineOnlineAnswer(NetConnector::kEchoPly, "e7e5");
  EXPECT_TRUE(log.Contains("OnEngineOnlineAnswer ECHO LIVE"));
  EXPECT_EQ(SessionManager::S().engine_orlek_ok, 1);
  chess_->OnEngineOnlineAnswer(0, "e7e5");
  EXPECT_TRUE(log.Contains("OnEngineOnlineAnswer WRONG MUVE NUM"));
  EXPECT_EQ(chess_->move_num, 1);

  chess_->OnEngineOnlineAnswer(1, "e7e5");
  EXPECT_EQ(chess_->move_num, 2);
  EXPECT_EQ(chess_->move_num_avaiting, -1);
  WaitForLocalTurn();
  // A repeated answer finds the local side to move.
  chess_->OnEngineOnlineAnswer(1, "d7d5");
  EXPECT_TRUE(log.Contains("OnEngineOnlineAnswer WRONG SIDE"));
  EXPECT_EQ(chess_->move_num, 2);
}

TEST_F(DispatchTest, LateAnswerToARequestTakenBackIsIgnored) {
  StartAgainstServer(kLevelEngine);
  WaitForLocalTurn();
  MakeMove("e2e4");
  WaitSettled();
  chess_->OnEngineOnlineAnswer(1, "e7e5");
  WaitForLocalTurn();
  MakeMove("g1f3");
  WaitSettled();
  ASSERT_EQ(queued_.size(), 2u);
  const Move old_request = queued_.back();
  EXPECT_EQ(old_request.move_num, 3);

  // Taking back both plies while the server thinks asks again for the
  // position after 1.e4, under a number never used before.
  chess_->MoveUndo();
  ASSERT_TRUE(host_->RunUntil([&] { return queued_.size() == 3u && Settled(); }, 600));
  const Move new_request = queued_.back();
  EXPECT_EQ(new_request.engine_id, NetConnector::kEngineLevel);
  EXPECT_EQ(new_request.fen, kAfterE4);
  EXPECT_GT(new_request.move_num, old_request.move_num);

  platform::LogCapture log;
  chess_->OnEngineOnlineAnswer(old_request.move_num, "b8c6");
  EXPECT_TRUE(log.Contains("OnEngineOnlineAnswer WRONG MUVE NUM"));
  EXPECT_EQ(Fen(), kAfterE4);
  chess_->OnEngineOnlineAnswer(new_request.move_num, "c7c5");
  EXPECT_EQ(chess_->last_move, "c7c5");
}

TEST_F(DispatchTest, SilentLevelEngineFallsBackToTheLocalEngineOnce) {
  StartAgainstServer(kLevelEngine);
  WaitForLocalTurn();
  // Without an awaited request a failure report changes nothing.
  chess_->OnEngineRequestFail();
  EXPECT_EQ(SessionManager::S().engine_orlek_ok, 1);
  MakeMove("e2e4");
  WaitSettled();
  ASSERT_EQ(chess_->move_num, 1);
  chess_->OnEngineRequestFail();
  EXPECT_EQ(SessionManager::S().engine_orlek_ok, 0);
  EXPECT_EQ(chess_->move_num, 2);
  // The upkeep reports every frame while the request stays unanswered.
  chess_->OnEngineRequestFail();
  EXPECT_EQ(chess_->move_num, 2);
  // The server's late answer finds the computer's move made.
  platform::LogCapture log;
  WaitForLocalTurn();
  chess_->OnEngineOnlineAnswer(1, "d7d5");
  EXPECT_TRUE(log.Contains("WRONG SIDE"));
}

TEST_F(DispatchTest, RatingRequestKeepsWaitingForTheServer) {
  StartAgainstServer({2, true, 1900, 6, 1, 0});
  WaitForLocalTurn();
  MakeMove("e2e4");
  WaitSettled();
  chess_->OnEngineRequestFail();
  EXPECT_EQ(chess_->move_num, 1);
  EXPECT_EQ(SessionManager::S().engine_orlek_ok, 1);
  chess_->OnEngineOnlineAnswer(1, "e7e5");
  EXPECT_EQ(chess_->move_num, 2);
}

class OnlineDispatchTest : public GameSceneTest {
 protected:
  void StartOnline(int local_side) {
    StartGame(GameMode::Online, [&](SessionManager::State& s) { s.side = local_side; });
    WaitSettled();
  }
};

TEST_F(OnlineDispatchTest, LocalMoveGoesToTheOpponentWithItsPly) {
  StartOnline(+1);
  MakeMove("e2e4");
  WaitSettled();
  ASSERT_EQ(queued_.size(), 1u);
  const Move& m = queued_.front();
  EXPECT_EQ(m.engine_id, NetConnector::kEngineOpponent);
  EXPECT_EQ(m.elo, 0);
  EXPECT_EQ(m.move, "e2e4");
  EXPECT_EQ(m.move_num, 1);
  EXPECT_EQ(m.fen, kAfterE4);
  EXPECT_EQ(net_->mTransmitt->move_num, 1);
}

TEST_F(OnlineDispatchTest, OpponentMoveCountsOnlyForTheNextPlyAndWhenLegal) {
  StartOnline(-1);
  platform::LogCapture log;
  const struct {
    const char* move;
    int ply;
    bool made;
  } cases[] = {
      {"e2e4", 2, false},   // a ply too far
      {"e2e4", 0, false},   // an old ply
      {"e2e5", 1, false},   // not a legal move
      {"e7e5", 1, false},   // the local side's piece
      {"e2e4xx", 1, false}, // not move text
      {"e2e4", 1, true},
      {"d2d4", 2, false},   // the local side is to move now
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chess_->OnOnlineAnswer(c.move, c.ply), c.made) << c.move << " " << c.ply;
  }
  EXPECT_EQ(chess_->move_num, 1);
  EXPECT_EQ(Fen(), kAfterE4);
  EXPECT_EQ(log.Count("MOVE ERROR MOVE_NUM OnOnlineAnswer: "), 2u);
  EXPECT_EQ(log.Count("MOVE ERROR OnOnlineAnswer: "), 3u);
  // The opponent's move is not sent back.
  WaitSettled();
  EXPECT_TRUE(queued_.empty());
}

TEST_F(OnlineDispatchTest, QuittingDuringTheGameResignsOnce) {
  StartOnline(+1);
  Run([] { platform::Application::Quit(); });
  host_->Step();
  ASSERT_TRUE(host_->quit());
  EXPECT_EQ(net_->message_outbox, std::vector<std::string>{"draw_forced"});
}

// The answer checks of the local engine, on a rules core of its own.
class EngineAnswerTest : public ChessFixture {
 protected:
  EngineAnswerTest() {
    SessionManager::SetGameMode(GameMode::OneP);
    SessionManager::SetSide(-1);  // the computer has white
  }
};

TEST_F(EngineAnswerTest, PromotionLetterOfEitherCaseIsTaken) {
  for (const char* answer : {"e7e8n", "e7e8N"}) {
    Setup("k7/4P3/8/8/8/8/8/K7 w - - 0 1");
    chess_->OnEngineAnswer(answer);
    EXPECT_EQ(PieceAt("e8"), "wN") << answer;
  }
}

// The move is read as its four characters: a pawn reaching the last rank
// becomes a queen, any other move is made as it stands.
TEST_F(EngineAnswerTest, UnknownFifthLetterIsIgnored) {
  Setup("k7/4P3/8/8/8/8/8/K7 w - - 0 1");
  chess_->OnEngineAnswer("e7e8x");
  EXPECT_EQ(PieceAt("e8"), "wQ");
  Setup();
  chess_->OnEngineAnswer("e2e4k");
  EXPECT_EQ(PieceAt("e4"), "wP");
}

TEST_F(EngineAnswerTest, AnswerIsDroppedOrRefusedUnlessTheComputerIsToMove) {
  platform::LogCapture log;
  Setup();
  chess_->OnEngineAnswer("");
  chess_->OnEngineAnswer("e2e5");
  chess_->OnEngineAnswer("e7e5");
  EXPECT_EQ(log.Count("MOVE ERROR OnEngineAnswer: "), 3u);
  SessionManager::SetSide(1);
  chess_->OnEngineAnswer("e2e4");
  SessionManager::SetSide(-1);
  SessionManager::SetGameMode(GameMode::TwoP);
  chess_->OnEngineAnswer("e2e4");
  SessionManager::SetGameMode(GameMode::OneP);
  chess_->gameover = true;
  chess_->OnEngineAnswer("e2e4");
  EXPECT_EQ(chess_->moverec_index, 0);
  chess_->gameover = false;
  chess_->PauseGame();
  chess_->OnEngineAnswer("e2e4");
  EXPECT_FALSE(chess_->game_paused);
  EXPECT_EQ(PieceAt("e4"), "wP");
}

TEST_F(EngineAnswerTest, EngineWithoutAMoveIsAskedAgainAndThenTheFirstLegalMoveIsPlayed) {
  // An engine that has not been given a level gives no answer at all.
  OrlekManager& engine = platform::GameObject::Create("engine").AddComponent<OrlekManager>();
  engine.SetChessManager(chess_);
  chess_->orlekManager = engine;
  Setup();
  platform::LogCapture log;
  chess_->EngineRequest(false);
  EXPECT_EQ(log.Count("the local engine made no move"), 2u);
  EXPECT_TRUE(log.Contains("playing the first legal move b1a3"));
  EXPECT_EQ(chess_->last_move, "b1a3");
}

}  // namespace
