// Options of the next game, the game start and the main menu, and the log queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/net_connector.h"
#include "platform/core/log.h"
#include "session/session_manager.h"
#include "session_fixture.h"

namespace {

// Covers the SessionManager calls around a game: choosing options, starting a game, going back to
// the main menu, and the queue of log lines for the screen. The manager's state is shared and
// static, so a test sets fields through s(), makes one call and reads back the fields, the stored
// preferences or the connection mode. Preferences are checked in memory, and after Relaunch where
// it matters that they were really written out. Parameterised tests cover the rules that depend on
// the game mode.
class GameOptionsTest : public SessionTest {
 protected:
  // Every test starts with the preferences read and a session id made. A derived fixture that
  // overrides SetUp has to call this one first, as the connection tests do.
  void SetUp() override {
    SessionTest::SetUp();
    SessionManager::GetPrefs();
    SessionManager::GenSessionID();
  }
};

TEST_F(GameOptionsTest, RandomSideIsWhiteOrBlackAboutHalfEach) {
  // 0 asks for a random side, while 1 and -1 are fixed choices.
  s().opt_side = 0;
  int white = 0;
  for (int i = 0; i < 400; ++i) {
    SessionManager::ApplyGameOptions();
    ASSERT_TRUE(s().side == 1 || s().side == -1);
    if (s().side == 1) ++white;
  }
  // 400 fair draws give 200 on average with a standard deviation of 10. The bounds lie five
  // deviations away, so a fair choice practically never fails, while one that always gives the
  // same side fails at once.
  EXPECT_GT(white, 150);
  EXPECT_LT(white, 250);
}

TEST_F(GameOptionsTest, ChosenSideIsKept) {
  for (int side : {-1, 1}) {
    s().opt_side = side;
    SessionManager::ApplyGameOptions();
    EXPECT_EQ(s().side, side);
  }
}

struct OpponentCase {
  const char* name;
  GameMode mode;
  // True takes the opponent from ai_elo, false from the level.
  bool by_rating;
  int level;
  int ai_elo;
  // The player's own rating, which the second player of a two-player game is given as well.
  int own_elo;
  const char* opponent_name;
  int opponent_elo;
};

// Names the case in listings and failure messages.
void PrintTo(const OpponentCase& c, std::ostream* os) { *os << c.name; }

class OpponentTest : public GameOptionsTest, public ::testing::WithParamInterface<OpponentCase> {};

TEST_P(OpponentTest, NamesAndRatesTheOpponent) {
  const OpponentCase& c = GetParam();
  s().game_mode = c.mode;
  s().use_ai_online = c.by_rating;
  s().defauilt_ai_level = c.level;
  s().ai_elo = c.ai_elo;
  s().elo = c.own_elo;
  // The three style values are set only to check that applying the options also stores them. The
  // style goes under the key "st_style", which is not the name of its field.
  s().style = 2;
  s().style_board = 1;
  s().style_pieces = 1;
  SessionManager::ApplyGameOptions();
  EXPECT_EQ(s().p2_player_name, c.opponent_name);
  EXPECT_EQ(s().elo_opponent, c.opponent_elo);
  EXPECT_EQ(prefs().GetInt("st_style"), 2);
  EXPECT_EQ(prefs().GetInt("style_board"), 1);
  EXPECT_EQ(prefs().GetInt("style_pieces"), 1);
}

// A level gives its own rating: level 7 plays at 1100 although ai_elo is 850, and level 2 comes
// out at 850. By rating, 2300 is used as it stands and appears in the name, and the level 7 has no
// effect.
INSTANTIATE_TEST_SUITE_P(
    Modes, OpponentTest,
    ::testing::Values(
        OpponentCase{"Level7", GameMode::OneP, false, 7, 850, 1000, "AI 7 level", 1100},
        OpponentCase{"Level2IsRaisedTo850", GameMode::OneP, false, 2, 850, 1000, "AI 2 level", 850},
        OpponentCase{"ByRating", GameMode::OneP, true, 7, 2300, 1000, "AI 2300 elo", 2300},
        OpponentCase{"TwoPlayers", GameMode::TwoP, false, 7, 2300, 1234, "Player 2", 1234}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameOptionsTest, SaveGameOptionsKeepsTheSideOutOfOnlineGames) {
  s().opt_side = -1;
  s().opt_time_limit = 10;
  s().opt_time_movemax = 2;
  s().opt_time_move_incr = 5;
  s().defauilt_ai_level = 4;
  s().ai_elo = 1500;
  s().use_ai_online = true;
  s().game_mode = GameMode::Online;
  SessionManager::SaveGameOptions(false);
  // An online save stores the computer opponent's settings but neither the side nor the time
  // limit, so an online game does not overwrite what was chosen for local games.
  EXPECT_FALSE(prefs().HasKey("opt_side"));
  EXPECT_FALSE(prefs().HasKey("opt_time_limit"));
  EXPECT_EQ(prefs().GetInt("defauilt_ai_level"), 4);
  EXPECT_EQ(prefs().GetInt("ai_elo"), 1500);
  EXPECT_EQ(prefs().GetInt("use_ai_online"), 1);

  s().game_mode = GameMode::OneP;
  SessionManager::SaveGameOptions(true);
  EXPECT_EQ(prefs().GetInt("opt_side"), -1);
  EXPECT_EQ(prefs().GetInt("opt_time_limit"), 10);
  EXPECT_EQ(prefs().GetInt("opt_time_movemax"), 2);
  // The stored key is "opt_time_incr", shorter than the field opt_time_move_incr. Code that reads
  // the value back has to use the key.
  EXPECT_EQ(prefs().GetInt("opt_time_incr"), 5);
}

TEST_F(GameOptionsTest, SaveOptSideWaitsForTheNextFlush) {
  s().opt_side = 1;
  SessionManager::SaveOptSide();
  EXPECT_EQ(prefs().GetInt("opt_side"), 1);
  // The value was readable a line earlier but only in memory. The relaunch comes before any flush,
  // so the key is gone.
  Relaunch();
  EXPECT_FALSE(prefs().HasKey("opt_side"));
}

TEST_F(GameOptionsTest, SetTimerSetsTheThreeFieldsWithoutStoring) {
  // The arguments are the limit, the maximum for a move and the increment, in that order. All
  // three are plain integers, so a swapped pair would still compile.
  SessionManager::SetTimer(15, 3, 10);
  EXPECT_EQ(s().opt_time_limit, 15);
  EXPECT_EQ(SessionManager::GetTimeMoveMax(), 3);
  EXPECT_EQ(s().opt_time_move_incr, 10);
  EXPECT_FALSE(prefs().HasKey("opt_time_limit"));
}

struct TimeLimitCase {
  const char* name;
  GameMode mode;
  // The limit after a start with 10 set: 10 where the mode keeps it, 0 where it is cleared.
  int limit_after_start;
};

// Names the case in listings and failure messages.
void PrintTo(const TimeLimitCase& c, std::ostream* os) { *os << c.name; }

class GameStartTimeLimitTest : public GameOptionsTest,
                               public ::testing::WithParamInterface<TimeLimitCase> {};

TEST_P(GameStartTimeLimitTest, OnlyTimedModesKeepTheLimit) {
  s().game_mode = GetParam().mode;
  s().opt_time_limit = 10;
  // Starting a game changes the option itself and not a copy, so a limit cleared here is also gone
  // for whatever reads the field next.
  SessionManager::OnGameStart();
  EXPECT_EQ(s().opt_time_limit, GetParam().limit_after_start);
}

// Games against the computer and replays run without a clock. Loaded games keep the limit, like
// two-player and online ones.
INSTANTIATE_TEST_SUITE_P(Modes, GameStartTimeLimitTest,
                         ::testing::Values(TimeLimitCase{"OneP", GameMode::OneP, 0},
                                           TimeLimitCase{"Replay", GameMode::PGN_replay, 0},
                                           TimeLimitCase{"TwoP", GameMode::TwoP, 10},
                                           TimeLimitCase{"Online", GameMode::Online, 10},
                                           TimeLimitCase{"Loaded", GameMode::Loaded, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// The connection mode a game start asks for, against a live controller whose
// player is registered (so DISCONNECTED is not turned into REGISTER).
struct ConnectionCase {
  const char* name;
  GameMode mode;
  bool by_rating;
  int level;
  // The lowest level that the server engine plays. At -1 it plays no level.
  int override_level;
  ConnectionType expected;
};

// Names the case in listings and failure messages.
void PrintTo(const ConnectionCase& c, std::ostream* os) { *os << c.name; }

class GameStartConnectionTest : public GameOptionsTest,
                                public ::testing::WithParamInterface<ConnectionCase> {
 protected:
  void SetUp() override {
    GameOptionsTest::SetUp();
    // Made on the test's device, so it lends the hub its calls there.
    net_holder_ = std::make_unique<NetConnector>();
    // The shared instance is only a weak reference, so net_holder_ has to keep the connector alive
    // for the whole test.
    NetConnector::S().instance = platform::WeakRef<NetConnector>(net());
    s().registered = true;
    // A starting mode that no other row expects, so a row that still reads Lobby afterwards proves
    // that the start left the connection alone.
    net().connection_current = ConnectionType::Lobby;
  }
  NetConnector& net() { return *net_holder_; }
  std::unique_ptr<NetConnector> net_holder_;
};

TEST_P(GameStartConnectionTest, AsksForTheServerEngineOnlyWhenItPlays) {
  const ConnectionCase& c = GetParam();
  s().game_mode = c.mode;
  s().use_ai_online = c.by_rating;
  s().defauilt_ai_level = c.level;
  s().engine_default_overrideLevel = c.override_level;
  SessionManager::OnGameStart();
  EXPECT_EQ(net().GetConnectionType(), c.expected);
}

// With a threshold of 6, level 6 goes to the server and level 5 does not. The threshold -1 needs
// its own check, because 9 is above -1 and a plain comparison would ask for the server. Playing by
// rating asks for it whatever the level and threshold are. The two-player row has level 9 over
// threshold 0 and still changes nothing, because no engine plays there.
INSTANTIATE_TEST_SUITE_P(
    Modes, GameStartConnectionTest,
    ::testing::Values(
        ConnectionCase{"LevelAtThreshold", GameMode::OneP, false, 6, 6, ConnectionType::AICLOUD},
        ConnectionCase{"LevelBelowThreshold", GameMode::OneP, false, 5, 6,
                       ConnectionType::DISCONNECTED},
        ConnectionCase{"NoServerLevels", GameMode::OneP, false, 9, -1, ConnectionType::DISCONNECTED},
        ConnectionCase{"ByRatingWithoutLevels", GameMode::OneP, true, 0, -1,
                       ConnectionType::AICLOUD},
        ConnectionCase{"LoadedAboveThreshold", GameMode::Loaded, false, 8, 6,
                       ConnectionType::AICLOUD},
        ConnectionCase{"Online", GameMode::Online, false, 0, 6, ConnectionType::Online},
        ConnectionCase{"TwoPlayersLeaveItAlone", GameMode::TwoP, false, 9, 0,
                       ConnectionType::Lobby}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameOptionsTest, GameStartResetsThePerGameState) {
  s().game_mode = GameMode::TwoP;
  // Every field is first given a value that differs from the one expected after the start, so a
  // reset that is left out shows up.
  s().draw_offer_income = 2;
  SessionManager::AddDrawOffer(false);
  s().gmaeOutcome_saved = true;
  s().elo_delta = 12;
  SessionManager::OnGameStart();
  EXPECT_EQ(SessionManager::GetDrawOfferCount(true), 0);
  EXPECT_EQ(SessionManager::GetDrawOfferCount(false), 0);
  EXPECT_TRUE(s().game_in_progress);
  EXPECT_FALSE(s().gmaeOutcome_saved);
  EXPECT_EQ(s().elo_delta, 0);
  // The player record has a fixed length of 88 characters, and its first eight are the player's
  // unique id.
  EXPECT_EQ(s().player_raw.size(), 88u);
  EXPECT_EQ(s().player_raw.substr(0, 8), SessionManager::GetPlayerUniq());
}

TEST_F(GameOptionsTest, GameStartKeepsTheOwnPlayerRecord) {
  s().game_mode = GameMode::TwoP;
  // Deliberately too large for the four columns of the rating. The record holds 9999 instead,
  // because a fifth digit would move every later field by one.
  s().elo = 12000;
  s().wins_online = 7;
  s().side = -1;
  s().opt_time_limit = 5;
  s().opt_time_move_incr = 3;
  s().opt_time_movemax = 2;
  s().player_name = "Ann";
  s().location_city = "Moscow";
  s().location_lat = 55.75f;
  s().location_lon = -122.42f;
  s().player_gender = -1;
  SessionManager::OnGameStart();
  // The record is cut by position and has no separators, so each check names a start and a length.
  // Changing the width of one field moves all that follow, and the total of 88 with them.
  const std::string& r = s().player_raw;
  ASSERT_EQ(r.size(), 88u);
  EXPECT_EQ(r.substr(8, 4), "9999");
  // Numbers are filled with zeros on the left: 7 wins become "0007".
  EXPECT_EQ(r.substr(12, 4), "0007");
  EXPECT_EQ(r.substr(24, 1), "0");
  // Two digits each for the limit and the increment, so 5 and 3 become "0503".
  EXPECT_EQ(r.substr(25, 4), "0503");
  EXPECT_EQ(r.substr(29, 3), "ENG");
  EXPECT_EQ(r.substr(32, 3), "100");
  // Texts are filled with spaces on the right: "Ann" takes 3 of its 20 columns and 17 spaces
  // follow.
  EXPECT_EQ(r.substr(35, 20), "Ann" + std::string(17, ' '));
  EXPECT_EQ(r.substr(55, 15), "Moscow" + std::string(9, ' '));  // "show_city" is 1
  EXPECT_EQ(r.substr(70, 3), "_u ");
  EXPECT_EQ(r.substr(73, 6), "55.75 ");
  // The coordinates have six columns each. 55.75 is shorter and gets a space, while -122.42 has
  // seven characters and loses its last digit.
  EXPECT_EQ(r.substr(79, 6), "-122.4");
  EXPECT_EQ(r.substr(85, 3), "002");
}

TEST_F(GameOptionsTest, MainMenuEndsTheGameAndStoresTheViewKeys) {
  NetConnector net;
  NetConnector::S().instance = platform::WeakRef<NetConnector>(net);
  net.connection_current = ConnectionType::Lobby;
  s().game_in_progress = true;
  s().pref_cam_3dMode = 0;
  s().pref_cam_portraitMode = 1;
  s().pref_lobby_chatmode = 3;
  // Power saving lowers the target frame rate to 10. The main menu has to lift that again, which
  // reads as 0 below.
  SessionManager::SetGamePowersaving(true);
  ASSERT_EQ(platform::DeviceContext::Current().application().target_frame_rate, 10);

  SessionManager::OnMainMenu();
  EXPECT_FALSE(s().game_in_progress);
  EXPECT_EQ(platform::DeviceContext::Current().application().target_frame_rate, 0);
  // The main menu asks to disconnect, but for a player who is not registered that request is
  // turned into REGISTER.
  EXPECT_EQ(net.GetConnectionType(), ConnectionType::REGISTER);  // not registered yet
  // The relaunch drops whatever was not flushed, so the three keys below prove that the main menu
  // wrote them out.
  Relaunch();
  EXPECT_EQ(prefs().GetInt("pref_cam_3dMode"), 0);
  EXPECT_EQ(prefs().GetInt("pref_cam_portraitMode"), 1);
  EXPECT_EQ(prefs().GetInt("pref_lobby_chatmode"), 3);
}

TEST_F(GameOptionsTest, OnlineGameInfoCopiesTheOpponentDetails) {
  Marrowick::OnlineGameInfo info;
  info.player_opponent.loc_city = "Berlin";
  info.player_opponent.gameversion = 8;
  info.player_opponent.flagCode = "de";
  info.player_opponent.lang = "GER";
  info.player_opponent.raw = "RAW";
  info.player_opponent.id_uniq = "ABCDX812";
  info.ph_room_id = "ABCDX812";
  SessionManager::SetOnlineGameInfo(info);
  EXPECT_EQ(s().opponent_loc, "Berlin");
  EXPECT_EQ(s().opponent_gamever, 8);
  EXPECT_EQ(s().opponent_flagCode, "de");
  EXPECT_EQ(s().opponent_lang, "GER");
  EXPECT_EQ(s().opponent_raw, "RAW");
  EXPECT_EQ(SessionManager::GetOtherUniq(), "ABCDX812");
  EXPECT_EQ(SessionManager::GetOnlineGameInfo().ph_room_id, "ABCDX812");
}

TEST_F(GameOptionsTest, ColourSetOutsideItsRangeReadsAsZero) {
  // Styles 0 and 2 are their own ids. 3 and -1 lie just outside the range on either side and fall
  // back to 0, so a damaged stored value still gives a usable set.
  for (auto [style, id] : {std::pair{0, 0}, {2, 2}, {3, 0}, {-1, 0}}) {
    s().style = style;
    EXPECT_EQ(SessionManager::GetGameSetColorsId(), id) << style;
  }
}

TEST_F(GameOptionsTest, AbsoluteTimeIsWholeLocalSecondsSinceYearOne) {
  EXPECT_EQ(SessionManager::GetAbsoluteTime(), kStartSeconds);
  // The added ticks stay below one full second, so the result must not change. Rounding to the
  // nearest second would give one more.
  clock_.SetLocalTicks(kStartSeconds * platform::kTicksPerSecond + 9'999'999);
  EXPECT_EQ(SessionManager::GetAbsoluteTime(), kStartSeconds);
}

using LogQueueTest = GameOptionsTest;

TEST_F(LogQueueTest, EleventhLineIsDroppedAndFreedSlotsFillFirst) {
  for (int i = 0; i < 11; ++i) SessionManager::SetLogScreen("line " + std::to_string(i));
  EXPECT_EQ(SessionManager::GetLogScreen(), "line 0");
  SessionManager::SetLogScreen("late");
  EXPECT_EQ(SessionManager::GetLogScreen(), "late");  // slot 0 before the older lines
  for (int i = 1; i < 10; ++i) EXPECT_EQ(SessionManager::GetLogScreen(), "line " + std::to_string(i));
  EXPECT_EQ(SessionManager::GetLogScreen(), std::nullopt);  // line 10 was dropped
}

TEST_F(LogQueueTest, TakingFromAnEmptyQueueChangesNothing) {
  EXPECT_EQ(SessionManager::GetLogScreen(), std::nullopt);
  // An empty text marks a free slot. Taking from an empty queue must leave all slots that way, or
  // a later line would find fewer free ones.
  for (const std::string& slot : s().logStrings.Slots()) EXPECT_TRUE(slot.empty());
}

}  // namespace
