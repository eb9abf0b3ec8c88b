// The end of the game: the end-of-move check, ending from outside, the outcome.
#include "chess/game_end.h"

#include <gtest/gtest.h>

#include <vector>

#include "chess_fixture.h"
#include "platform/core/log.h"

using namespace chess;

namespace {

// One game for GameEndTest: the moves are played from fen, and condition must hold after the last
// of them and not before. An outcome is +1 for a win, -1 for a loss and 0 for a draw or a game
// still going on. In the checkmate conditions the letter names the mated side, so W_CHECKMATE is a
// loss for white.
struct EndCase {
  const char* name;
  const char* fen;
  std::vector<std::string_view> moves;
  GameCondition condition;
  // Outcome for a white and for a black local player.
  int white_outcome;
  int black_outcome;
  GameMode mode = GameMode::OneP;
  // The rows that set this are online games. With 2, neither repetition nor bare kings end the
  // game but mate does; with 4, repetition ends it sooner than with 5.
  int opponent_gamever = 0;
};

// Names the case in listings and failure messages.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

const char* const kStart = ChessManager::fen_initial;
// The start position stands at plies 0, 4 and 8, so the eighth ply completes the repetition. Under
// the old rule the game already ends at ply 6, when the position after 1...Nf6 stands for the
// second time, though not at ply 4 or 5.
const std::vector<std::string_view> kKnightShuffle = {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8"};

// Several rows meet two conditions at once and so fix their order. The halfmove limit is reached
// when the counter becomes 50: 49 plus Ra2 ends the game, 48 plus Ra2 does not. A mate on that
// same move is reported as FIFTYMOVES, while bare kings and repetition (42 + 8 = 50) come before
// the limit.
const EndCase kEndCases[] = {
    {"fools_mate", kStart, {"f3", "e5", "g4", "Qh4#"}, GameCondition::W_CHECKMATE, -1, +1},
    {"black_mated", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 10 60", {"Ra8#"}, GameCondition::B_CHECKMATE, +1, -1},
    {"black_stalemated", "k7/8/8/2Q5/8/8/8/7K w - - 0 1", {"Qb6"}, GameCondition::STALEMATE_B, 0, 0},
    {"white_stalemated", "7k/8/8/8/2q5/8/8/K7 b - - 0 1", {"Qb3"}, GameCondition::STALEMATE_W, 0, 0},
    {"halfmove_limit", "4k3/8/8/8/8/8/8/R3K3 w - - 49 60", {"Ra2"}, GameCondition::FIFTYMOVES, 0, 0},
    {"below_halfmove_limit", "4k3/8/8/8/8/8/8/R3K3 w - - 48 60", {"Ra2"}, GameCondition::OK, 0, 0},
    {"mate_at_halfmove_limit", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 49 60", {"Ra8#"}, GameCondition::FIFTYMOVES, 0, 0},
    {"bare_kings_after_capture", "4k3/8/8/8/8/8/3n4/4K3 w - - 0 1", {"Kxd2"}, GameCondition::INSUFFICIENT, 0, 0},
    {"king_and_bishop_go_on", "4k3/8/8/8/8/8/3n4/3BK3 w - - 0 1", {"Kxd2"}, GameCondition::OK, 0, 0},
    {"bare_kings_over_halfmove_limit", "4k3/8/8/8/8/8/8/4K3 w - - 49 70", {"Kd1"}, GameCondition::INSUFFICIENT, 0,
     0},
    {"threefold", kStart, kKnightShuffle, GameCondition::THREEFOLD, 0, 0},
    {"threefold_over_halfmove_limit", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 42 1", kKnightShuffle,
     GameCondition::THREEFOLD, 0, 0},
    {"twice_is_no_repetition", kStart, {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1"}, GameCondition::OK, 0, 0},
    {"old_rule_ends_earlier",
     kStart,
     {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6"},
     GameCondition::THREEFOLD,
     0,
     0,
     GameMode::Online,
     4},
    {"old_rule_not_before", kStart, {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3"}, GameCondition::OK, 0, 0, GameMode::Online, 4},
    {"current_rule_online", kStart, {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6"}, GameCondition::OK, 0, 0,
     GameMode::Online, 5},
    {"no_repetition_for_version_2", kStart, kKnightShuffle, GameCondition::OK, 0, 0, GameMode::Online, 2},
    {"no_bare_kings_for_version_2", "4k3/8/8/8/8/8/3n4/4K3 w - - 0 1", {"Kxd2"}, GameCondition::OK, 0, 0,
     GameMode::Online, 2},
    {"mate_for_version_2", kStart, {"f3", "e5", "g4", "Qh4#"}, GameCondition::W_CHECKMATE, -1, +1, GameMode::Online,
     2},
};

class GameEndTest : public ChessFixture, public ::testing::WithParamInterface<EndCase> {};

// Mode and opponent version are set before the position is loaded and the moves are made, because
// the end-of-move check after each move depends on them.
TEST_P(GameEndTest, ReachesItsConditionAndOutcome) {
  const EndCase& c = GetParam();
  SessionManager::SetGameMode(c.mode);
  SessionManager::S().opponent_gamever = c.opponent_gamever;
  Setup(c.fen);
  for (std::string_view san : c.moves) {
    ASSERT_FALSE(chess_->GetGameOver()) << "ended before " << san;
    Play(san);
  }
  EXPECT_EQ(ChessManager::GetGameConditions(), c.condition) << GameConditionName(ChessManager::GetGameConditions());
  EXPECT_EQ(chess_->GetGameOver(), c.condition != GameCondition::OK);
  EXPECT_EQ(menu_->gameOverTiemer, c.condition != GameCondition::OK);
  // The outcome depends on the local side, so it is worked out again for each side from the same
  // finished game.
  for (int side : {+1, -1}) {
    SessionManager::SetSide(side);
    chess_->GameOutcome();
    EXPECT_EQ(chess_->game_outcome, side > 0 ? c.white_outcome : c.black_outcome) << "side " << side;
  }
}

INSTANTIATE_TEST_SUITE_P(Conditions, GameEndTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

using GameEndFlowTest = ChessFixture;

TEST_F(GameEndFlowTest, MateIsLoggedAndItsSanMarked) {
  Setup();
  platform::LogCapture log;
  Play({"f3", "e5", "g4", "Qh4#"});
  EXPECT_TRUE(log.Contains("GameConditionsUpdate OK"));
  EXPECT_TRUE(log.Contains("W_CHECKMATE!!!!"));
  EXPECT_EQ(chess_->GetPGNRecord().back(), "Qh4#");
  EXPECT_TRUE(board_->king_check_shown);
  // Square 4 is e1, where the mated white king stands.
  EXPECT_EQ(board_->king_check_square, 4);
  // The check after the end does nothing more.
  log.Clear();
  chess_->GameConditionsUpdate();
  // A finished game logs its condition in place of OK, and the line announcing the mate is not
  // written again.
  EXPECT_TRUE(log.Contains("GameConditionsUpdate W_CHECKMATE"));
  EXPECT_FALSE(log.Contains("!!!!"));
}

TEST_F(GameEndFlowTest, RepetitionCandidateIsThePositionSeenTwice) {
  Setup();
  Play({"Nf3", "Nf6", "Ng1"});
  EXPECT_EQ(chess_->threefold_candidate, "");
  Play("Ng8");
  // The candidate carries the counters of the latest appearance, 4 and 3, although the start
  // position had 0 and 1. Counters therefore play no part in deciding that two positions are the
  // same.
  EXPECT_EQ(chess_->threefold_candidate, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 4 3");
}

TEST_F(GameEndFlowTest, EnPassantSquareMakesPositionsDiffer) {
  // After 1.e4 the FEN names e3; the same placement reached later without it
  // is another position, so its third appearance is only the second.
  Setup();
  // Plies 1, 5 and 9 share one placement, but only ply 1 has the en passant square, which leaves
  // two equal positions. Plies 2, 6 and 10 are equal in full, so the tenth ends the game.
  Play({"e4", "Nf6", "Nf3", "Ng8", "Ng1", "Nf6", "Nf3", "Ng8", "Ng1"});
  EXPECT_EQ(ChessManager::GetGameConditions(), GameCondition::OK);
  // The position after 1...Nf6 appears for the third time.
  Play("Nf6");
  EXPECT_EQ(ChessManager::GetGameConditions(), GameCondition::THREEFOLD);
}

TEST_F(GameEndFlowTest, TwoPlayerResultIsToldFromWhitesView) {
  SessionManager::SetGameMode(GameMode::TwoP);
  SessionManager::SetSide(-1);
  Setup();
  Play({"f3", "e5", "g4", "Qh4#"});
  // The side was black before the game, so the end must have put it back to white; white is mated,
  // hence -1.
  EXPECT_EQ(SessionManager::GetSide(), 1);
  EXPECT_EQ(chess_->game_outcome, -1);
}

// Each row ends the game through another entry point. The lambdas capture nothing, which lets them
// be stored as plain function pointers.
TEST_F(GameEndFlowTest, EndingFromOutsideHappensOnce) {
  const struct {
    void (*end)(ChessManager&);
    GameCondition condition;
    int outcome;
  } cases[] = {
      {[](ChessManager& c) { c.GameResign(false); }, GameCondition::PLAYER_RESIGNED, -1},
      {[](ChessManager& c) { c.GameResign(true); }, GameCondition::OPPONENT_RESIGNED, +1},
      {[](ChessManager& c) { c.GameDrawAgreement(); }, GameCondition::DRAW_AGREEMENT, 0},
      {[](ChessManager& c) { c.PlayerDisconnect(); }, GameCondition::PLAYER_DISCONNECTED, -1},
      {[](ChessManager& c) { c.OpponentDeisconnected(); }, GameCondition::OPPONENT_DISCONNECTED, +1},
      {[](ChessManager& c) { c.OnOnlineError(true); }, GameCondition::PLAYER_DISCONNECTED, -1},
      {[](ChessManager& c) { c.OnOnlineError(false); }, GameCondition::OPPONENT_DISCONNECTED, +1},
  };
  for (const auto& c : cases) {
    Setup();
    // One ChessManager serves all the rows, so the previous ending is cleared by hand and no row
    // depends on the one before it.
    chess_->gameover = false;
    ChessManager::S().game_condition = GameCondition::OK;
    menu_->gameOverTiemer = false;
    // With black as the local side, the outcomes show that the result is told from the local
    // player's view: GameResign(false) gives -1 here although white wins.
    SessionManager::SetSide(-1);
    c.end(*chess_);
    EXPECT_EQ(ChessManager::GetGameConditions(), c.condition);
    EXPECT_TRUE(chess_->GetGameOver());
    EXPECT_TRUE(menu_->gameOverTiemer);
    EXPECT_EQ(chess_->game_outcome, c.outcome);
    // Nothing after the end changes the result.
    chess_->OpponentDeisconnected();
    chess_->GameResign(false);
    chess_->OnOnlineError(true);
    chess_->SetGameConditions(GameCondition::W_TIMEOVER);
    EXPECT_EQ(ChessManager::GetGameConditions(), c.condition);
  }
}

// The condition has to be set before SetGameOver(true), since a condition given afterwards is
// ignored: B_TIMEOVER stays and W_TIMEOVER is dropped.
TEST_F(GameEndFlowTest, TimeOverIsSetFromOutsideUntilTheGameIsOver) {
  Setup();
  chess_->SetGameConditions(GameCondition::B_TIMEOVER);
  platform::LogCapture log;
  chess_->SetGameOver(true);
  EXPECT_TRUE(log.Contains("SetGameOver: True"));
  EXPECT_EQ(log.Lines().back().level, platform::LogLevel::Error);
  chess_->SetGameConditions(GameCondition::W_TIMEOVER);
  EXPECT_EQ(ChessManager::GetGameConditions(), GameCondition::B_TIMEOVER);
}

TEST_F(GameEndFlowTest, UndoReopensAFinishedGame) {
  Setup();
  Play({"f3", "e5", "g4", "Qh4#"});
  ASSERT_TRUE(chess_->GetGameOver());
  // In a two-player game an undo takes back one ply, against the computer two. Here only Qh4# must
  // go, leaving three plies and black to move, so that d6 can take its place in the record.
  SessionManager::SetGameMode(GameMode::TwoP);
  chess_->MoveUndo();
  EXPECT_FALSE(chess_->GetGameOver());
  EXPECT_EQ(ChessManager::GetGameConditions(), GameCondition::OK);
  Play("d6");
  EXPECT_EQ(ChessManager::GetGameConditions(), GameCondition::OK);
  EXPECT_EQ(chess_->GetPGNRecord(), (std::vector<std::string>{"f3", "e5", "g4", "d6"}));
}

}  // namespace
