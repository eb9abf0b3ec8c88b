// The rating rule, results applied once per game, and the two rings.
#include <gtest/gtest.h>

#include <string>

#include "rules/chess_manager.h"
#include "session/session_manager.h"
#include "session_fixture.h"

namespace {

// Loads the stored preferences before each test, so ratings, counters and rings start from the
// session's loaded values.
class RatingTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    SessionManager::GetPrefs();
  }
  // Puts the session in the state a result needs: mode, both ratings and an undisturbed game.
  // OnGameStart() comes last and opens the game for one result. A test that wants a resignation or
  // disconnection must set the condition after this call, which resets it to OK.
  void StartGame(GameMode mode, int elo, int opponent) {
    s().game_mode = mode;
    s().elo = elo;
    SessionManager::SetOpponentElo(opponent);
    ChessManager::S().game_condition = GameCondition::OK;
    SessionManager::OnGameStart();
  }
};

// `outcome` is 1 for a win, 0 for a draw and -1 for a loss. `penalty_points` count only when
// `penalty` is true.
struct RatingCase {
  const char* name;
  int elo;
  int opponent;
  float outcome;
  bool penalty;
  int penalty_points;
  int change;
};

// Names the case in listings and failure messages.
void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

class RatingStatsTest : public RatingTest, public ::testing::WithParamInterface<RatingCase> {};

// Sets the three inputs of the calculation directly; no game has to be started to ask for the
// change.
TEST_P(RatingStatsTest, ChangeFollowsTheEloRule) {
  const RatingCase& c = GetParam();
  s().elo = c.elo;
  s().elo_opponent = c.opponent;
  s().penalty_points = c.penalty_points;
  EXPECT_EQ(SessionManager::RatingStats(c.outcome, c.penalty), c.change);
  EXPECT_EQ(s().elo, c.elo);  // a preview changes nothing
}

// The numbers follow 15 * (score - expected score) on the usual 400-point Elo scale. At 850
// against 1400 the expected score is about 0.04, so a win gives 14.39, or 14, a draw 6.89, or 7,
// and a loss -0.61, or -1. Only an exact 0 is a draw: 0.5 scores as a loss. A resignation takes
// the penalty on top: -8 - 10 = -18, and -15 - 45 = -60, which no limit cuts short.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingStatsTest,
    ::testing::Values(
        // Equal ratings: 7.5 rounds to the even 8.
        RatingCase{"EqualWin", 1200, 1200, 1.0f, false, 10, 8},
        RatingCase{"EqualLoss", 1200, 1200, -1.0f, false, 10, -8},
        RatingCase{"EqualDraw", 1200, 1200, 0.0f, false, 10, 0},
        RatingCase{"UnderdogWin", 850, 1400, 1.0f, false, 10, 14},
        RatingCase{"UnderdogDraw", 850, 1400, 0.0f, false, 10, 7},
        RatingCase{"UnderdogLoss", 850, 1400, -1.0f, false, 10, -1},
        RatingCase{"TopBeatsBottom", 2800, 850, 1.0f, false, 10, 0},
        RatingCase{"TopLosesToBottom", 2800, 850, -1.0f, false, 10, -15},
        RatingCase{"OtherOutcomeScoresAsLoss", 1200, 1200, 0.5f, false, 10, -8},
        RatingCase{"ResignationEqual", 1200, 1200, -1.0f, true, 10, -18},
        RatingCase{"ResignationPastTheClamp", 2800, 850, -1.0f, true, 45, -60}),
    [](const auto& info) { return std::string(info.param.name); });

// A draw at 850 against 1400 adds 7. The second report names a win, so a repeated application
// would show in the rating, in wins and in the store.
TEST_F(RatingTest, ResultIsAppliedOncePerGame) {
  StartGame(GameMode::OneP, 850, 1400);
  SessionManager::OnGameDone(0.0f);
  EXPECT_EQ(s().elo, 857);
  EXPECT_EQ(s().elo_delta, 7);
  EXPECT_EQ(s().draws, 1);
  SessionManager::OnGameDone(1.0f);  // a second report for the same game
  EXPECT_EQ(s().elo, 857);
  EXPECT_EQ(s().draws, 1);
  EXPECT_EQ(s().wins, 0);
  EXPECT_EQ(prefs().GetInt("st_elo"), 857);
  EXPECT_EQ(prefs().GetInt("st_draws"), 1);

  // OnGameStart() inside StartGame() makes results count again. Equal ratings of 857 give a win
  // worth 8, hence 865.
  StartGame(GameMode::OneP, s().elo, 857);  // the next game counts again
  SessionManager::OnGameDone(1.0f);
  EXPECT_EQ(s().wins, 1);
  EXPECT_EQ(s().elo, 865);
}

// Unbounded, the win would give 2808 and the loss 842; both stop at the limit. The loss is still
// counted although the rating does not move.
TEST_F(RatingTest, RatingStaysWithinItsBounds) {
  StartGame(GameMode::OneP, 2800, 2800);
  SessionManager::OnGameDone(1.0f);
  EXPECT_EQ(s().elo, 2800);
  StartGame(GameMode::OneP, 850, 850);
  SessionManager::OnGameDone(-1.0f);
  EXPECT_EQ(s().elo, 850);
  EXPECT_EQ(s().looses, 1);
}

// The outcome is marked as saved even though nothing is counted, unlike in the replay and menu
// modes, where the mark stays false.
TEST_F(RatingTest, TwoPlayerGameChangesNoRatingAndNoCounter) {
  StartGame(GameMode::TwoP, 1500, 1500);
  SessionManager::OnGameDone(1.0f);
  EXPECT_EQ(s().elo, 1500);
  EXPECT_EQ(s().wins + s().draws + s().looses, 0);
  EXPECT_EQ(s().wins_online + s().draws_online + s().looses_online, 0);
  EXPECT_TRUE(s().gmaeOutcome_saved);
}

// The usual 8 points for an equal win are added, while the win counter stays at 0.
TEST_F(RatingTest, ContinuedGameChangesTheRatingButCountsNothing) {
  StartGame(GameMode::Loaded, 1200, 1200);
  SessionManager::OnGameDone(1.0f);
  EXPECT_EQ(s().elo, 1208);
  EXPECT_EQ(s().wins, 0);
}

TEST_F(RatingTest, ReplayAndMenuModesCarryNoResult) {
  for (GameMode mode : {GameMode::PGN_Viewer, GameMode::PGN_replay, GameMode::PGNPLAYER,
                        GameMode::Settings, GameMode::EXIT}) {
    StartGame(mode, 1200, 1200);
    SessionManager::OnGameDone(1.0f);
    EXPECT_EQ(s().elo, 1200) << static_cast<int>(mode);
    EXPECT_EQ(s().wins, 0);
    EXPECT_FALSE(s().gmaeOutcome_saved);
  }
  // Checked after all the modes: none of them may have written a rating, not even an unchanged
  // one.
  EXPECT_FALSE(prefs().HasKey("st_elo"));
}

// The loss costs 8 and the penalty 10. Both rings get an entry in slot 0 with opposite signs,
// because one records whether the connection held and the other whether the player stayed in the
// game.
TEST_F(RatingTest, OnlineResignationTakesThePenaltyAndMarksBothRings) {
  StartGame(GameMode::Online, 1200, 1200);
  // Must follow StartGame(), which sets the condition back to OK.
  ChessManager::S().game_condition = GameCondition::PLAYER_RESIGNED;
  EXPECT_TRUE(SessionManager::PaneltyCondition());
  SessionManager::OnGameDone(-1.0f);
  EXPECT_EQ(s().elo, 1200 - 18);
  EXPECT_EQ(s().looses_online, 1);
  EXPECT_EQ(prefs().GetInt("st_looses_online"), 1);
  EXPECT_EQ(prefs().GetInt("record_onlineEnded"), 1);
  EXPECT_EQ(s().lanP_record[0], 1);   // the connection held
  EXPECT_EQ(s().resP_record[0], -1);  // but the player resigned
  EXPECT_EQ(prefs().GetInt("resP_record2_0"), -1);
}

// Mirror image of the resignation: the loss costs the plain 8 points, the connection ring takes -1
// and the resignation ring 1.
TEST_F(RatingTest, OnlineDisconnectionMarksTheStabilityRing) {
  StartGame(GameMode::Online, 1200, 1200);
  ChessManager::S().game_condition = GameCondition::PLAYER_DISCONNECTED;
  EXPECT_FALSE(SessionManager::PaneltyCondition());
  SessionManager::OnGameDone(-1.0f);
  EXPECT_EQ(s().elo, 1192);
  EXPECT_EQ(s().lanP_record[0], -1);
  EXPECT_EQ(s().resP_record[0], 1);
}

// The same condition that is penalised online has no penalty against the engine, so the mode has
// to be part of the test for it.
TEST_F(RatingTest, ResignationOutsideOnlinePlayIsNoPenalty) {
  StartGame(GameMode::OneP, 1200, 1200);
  ChessManager::S().game_condition = GameCondition::PLAYER_RESIGNED;
  EXPECT_FALSE(SessionManager::PaneltyCondition());
}

// How many games to record with and without a held connection, and the percentage then expected.
struct LanpCase {
  const char* name;
  int kept;
  int lost;
  int percent;
};

// Names the case in listings and failure messages.
void PrintTo(const LanpCase& c, std::ostream* os) { *os << c.name; }

class LanpTest : public RatingTest, public ::testing::WithParamInterface<LanpCase> {};

// The cases record 20 games at most, which fills the ring without overwriting an entry. Rounding
// is upward: one of three is 33.3 and reads 34. An empty ring reads 100, so a new player does not
// look unreliable.
TEST_P(LanpTest, PercentageOfGamesWithoutDisconnectionRoundedUp) {
  for (int i = 0; i < GetParam().kept; ++i) SessionManager::SetLanpRecord(true);
  for (int i = 0; i < GetParam().lost; ++i) SessionManager::SetLanpRecord(false);
  EXPECT_EQ(SessionManager::GetLanp(), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Rings, LanpTest,
                         ::testing::Values(LanpCase{"NoGames", 0, 0, 100},
                                           LanpCase{"ThreeKeptOneLost", 3, 1, 75},
                                           LanpCase{"OneKeptTwoLost", 1, 2, 34},
                                           LanpCase{"AllLost", 0, 5, 0},
                                           LanpCase{"FullRing", 19, 1, 95}),
    [](const auto& info) { return std::string(info.param.name); });

// The single loss goes into slot 0 and nineteen good games fill slots 1 to 19, which brings the
// write position back to 0 and the value to 19 of 20, or 95. The next entry replaces that loss,
// giving 100.
TEST_F(RatingTest, TwentyFirstEntryOverwritesTheOldestAndSurvivesARestart) {
  SessionManager::SetLanpRecord(false);
  for (int i = 0; i < 19; ++i) SessionManager::SetLanpRecord(true);
  EXPECT_EQ(s().lanP_id, 0);
  EXPECT_EQ(SessionManager::GetLanp(), 95);
  SessionManager::SetLanpRecord(true);
  EXPECT_EQ(s().lanP_id, 1);
  EXPECT_EQ(prefs().GetInt("lanP_id"), 1);
  EXPECT_EQ(SessionManager::GetLanp(), 100);

  // The write position must be restored along with the entries; starting again at 0 would
  // overwrite the newest entry instead of the oldest.
  RelaunchAndLoad();
  EXPECT_EQ(s().lanP_id, 1);
  EXPECT_EQ(s().lanP_record[0], 1);
  EXPECT_EQ(SessionManager::GetLanp(), 100);
}

// Levels 0 to 3 share 800, then the values climb to 1400 at level 10. The table is not held to the
// 850 floor of a player's rating. Levels outside 0 to 10 give 0, so a caller must not take the
// result as a rating without checking the level.
TEST_F(RatingTest, LevelTable) {
  const int expected[] = {800, 800, 800, 800, 850, 900, 1000, 1100, 1200, 1300, 1400};
  for (int level = 0; level <= 10; ++level) {
    EXPECT_EQ(SessionManager::OrlekLevelToElo(level), expected[level]) << level;
  }
  EXPECT_EQ(SessionManager::OrlekLevelToElo(-1), 0);
  EXPECT_EQ(SessionManager::OrlekLevelToElo(11), 0);
}

}  // namespace
