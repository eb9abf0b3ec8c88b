// A continued game whose saved position is already over ends at once with its
// outcome, instead of leaving nobody able to move.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game_scene_fixture.h"

namespace {

struct OverCase {
  const char* name;
  const char* mode;  // as the saved game stores it
  int side;          // the player's side in a one-player game
  const char* fen;
  GameCondition condition;
};

void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }

const OverCase kOverCases[] = {
    // The computer (black) to move, mated: it once answered nothing and the turn stayed open.
    {"ComputerMated", "OneP", 1, "6rk/5Npp/8/8/8/8/8/6K1 b - - 0 30", GameCondition::B_CHECKMATE},
    // The player to move, with no move: nothing could be pressed.
    {"PlayerStalemated", "OneP", -1, "7k/5Q2/6K1/8/8/8/8/8 b - - 0 30", GameCondition::STALEMATE_B},
    {"HalfmoveLimitReached", "OneP", 1, "4k3/8/8/8/8/8/8/R3K3 w - - 50 60", GameCondition::FIFTYMOVES},
    {"BareKingsWithTwoPlayers", "TwoP", 1, "4k3/8/8/8/8/8/8/4K3 b - - 3 40", GameCondition::INSUFFICIENT},
};

class ContinuedGameOverTest : public GameSceneTest, public ::testing::WithParamInterface<OverCase> {};

TEST_P(ContinuedGameOverTest, EndsOnLoadWithItsOutcome) {
  const OverCase& c = GetParam();
  platform::PrefStore& prefs = host_->prefs();
  prefs.SetString("savegame_mode", c.mode);
  prefs.SetString("savegame_fen", c.fen);
  prefs.SetInt("savegame_side", c.side);
  prefs.SetInt("savegame_defauilt_ai_level", 3);
  StartGame(GameMode::Loaded);
  host_->Step(240);
  EXPECT_TRUE(chess_->GetGameOver());
  EXPECT_EQ(ChessManager::GetGameConditions(), c.condition);
  EXPECT_EQ(Fen(), c.fen);
  EXPECT_EQ(chess_->move_num_avaiting, -1) << "no engine was asked";
}

INSTANTIATE_TEST_SUITE_P(SavedPositions, ContinuedGameOverTest, ::testing::ValuesIn(kOverCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSceneTest, ContinuedGameThatIsNotOverGoesOn) {
  platform::PrefStore& prefs = host_->prefs();
  prefs.SetString("savegame_mode", "OneP");
  prefs.SetString("savegame_fen", "4k3/8/8/8/8/8/8/R3K3 b - - 10 60");
  prefs.SetInt("savegame_side", 1);
  StartGame(GameMode::Loaded);
  WaitForLocalTurn();
  EXPECT_FALSE(chess_->GetGameOver());
  EXPECT_EQ(chess_->active_side, 1);
}

}  // namespace
