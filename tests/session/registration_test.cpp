// The registration answer, server-tuned values, chat moderation and the rate prompt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "online/net_connector.h"
#include "online/network_manager.h"
#include "platform/core/log.h"
#include "session/session_manager.h"
#include "session_fixture.h"

namespace {

// Loads the preferences but does not register, so each test delivers the first answer itself and
// can see the values in force before it.
class RegistrationTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    SessionManager::GetPrefs();
  }
};

// Copies the literals into the vector type the RData readers take. A std::string is built from
// each pointer, so none may be null.
std::vector<std::string> Items(std::initializer_list<const char*> items) {
  return std::vector<std::string>(items.begin(), items.end());
}

// The first "a" wins over the later one. An item needs exactly one "=": "c=1=2" has two and "d"
// none, so both read as absent. An empty key is a key like any other, and "=5" answers to it.
TEST_F(RegistrationTest, FirstWellFormedItemOfAKeyWins) {
  auto items = Items({"a=1", "", "b=2", "a=3", "c=1=2", "d", "=5"});
  EXPECT_EQ(SessionManager::RDataToInt(items, "a"), 1);
  EXPECT_EQ(SessionManager::RDataToInt(items, "b"), 2);
  EXPECT_EQ(SessionManager::RDataToString(items, "c"), "");
  EXPECT_EQ(SessionManager::RDataToString(items, "d"), "");
  EXPECT_EQ(SessionManager::RDataToString(items, ""), "5");
  EXPECT_EQ(SessionManager::RDataToString(items, "missing"), "");
}

// One text and what the integer, float and boolean readers must each make of it.
struct ValueCase {
  const char* name;
  const char* text;
  int as_int;
  float as_float;
  bool as_bool;
};

// Names the case in listings and failure messages.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class AnswerValueTest : public RegistrationTest, public ::testing::WithParamInterface<ValueCase> {};

// All three readers get the same item, so a text accepted by one type can be seen to be refused by
// another.
TEST_P(AnswerValueTest, ValuesThatDoNotParseReadAsZeroOrFalse) {
  std::vector<std::string> items = {std::string("k=") + GetParam().text};
  EXPECT_EQ(SessionManager::RDataToInt(items, "k"), GetParam().as_int);
  EXPECT_FLOAT_EQ(SessionManager::RDataToFloat(items, "k"), GetParam().as_float);
  EXPECT_EQ(SessionManager::RDataToBool(items, "k"), GetParam().as_bool);
}

// A value parses whole or not at all: "2.5" as an integer is 0 and not 2, and "12abc" is 0 and not
// 12. Blanks, exponents, "nan" and "inf" are refused even for floats. "99999999999" is too large
// for an int, which reads 0, but is a valid float. Only the word "true", in upper or lower case,
// is true; 42 is not.
INSTANTIATE_TEST_SUITE_P(
    Values, AnswerValueTest,
    ::testing::Values(ValueCase{"Positive", "42", 42, 42.0f, false},
                      ValueCase{"Negative", "-7", -7, -7.0f, false},
                      ValueCase{"PlusSign", "+3", 3, 3.0f, false},
                      ValueCase{"Fraction", "2.5", 0, 2.5f, false},
                      ValueCase{"TrueUpperCase", "TRUE", 0, 0.0f, true},
                      ValueCase{"FalseMixedCase", "False", 0, 0.0f, false},
                      ValueCase{"TrailingLetters", "12abc", 0, 0.0f, false},
                      ValueCase{"LeadingBlank", " 5", 0, 0.0f, false},
                      ValueCase{"Empty", "", 0, 0.0f, false},
                      ValueCase{"Exponent", "1e5", 0, 0.0f, false},
                      ValueCase{"NotANumber", "nan", 0, 0.0f, false},
                      ValueCase{"Infinity", "inf", 0, 0.0f, false},
                      ValueCase{"BeyondInt", "99999999999", 0, 99999999999.0f, false},
                      ValueCase{"HugeExponent", "1e99", 0, 0.0f, false},
                      ValueCase{"TwoSigns", "+-1", 0, 0.0f, false},
                      ValueCase{"TwoPoints", "1.2.3", 0, 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing key is read as 0 or false and still written over the earlier value, so an empty answer
// does not keep the defaults. The lobby channel is the exception among the checked numbers: it
// comes out as 1. Location and flag stay unknown because no country was sent.
TEST_F(RegistrationTest, EmptyAnswerRegistersWithEveryValueAtZero) {
  SessionManager::OnServerRegistered("", false);
  EXPECT_TRUE(s().registered);
  EXPECT_FLOAT_EQ(s().disconnection_timeout_self, 0.0f);  // not the 90 before registration
  EXPECT_FLOAT_EQ(s().disconnection_timeout_opponent, 0.0f);
  EXPECT_FLOAT_EQ(s().backup_timeout, 0.0f);
  EXPECT_EQ(s().penalty_points, 0);
  EXPECT_EQ(s().nettype_priority, 0);
  EXPECT_EQ(s().powersave_framerate, 0);
  EXPECT_EQ(s().engine_default_overrideLevel, 0);
  EXPECT_FALSE(s().tn_separate_online_channel);
  EXPECT_FALSE(s().ads_fs2_beforeGO_enabled);
  EXPECT_FLOAT_EQ(s().rate_notification_period, 0.0f);
  EXPECT_EQ(SessionManager::GetLobbyChannel(), 1);
  EXPECT_EQ(s().location_code, "");
  EXPECT_EQ(s().flag_code, "_u");
}

// Sends the tuned values in one answer, in mixed spellings such as "true" and "TRUE", with
// fractions and negative numbers. The getters are used where they exist, so they are checked along
// with the fields.
TEST_F(RegistrationTest, AnswerSetsTheTunedValues) {
  SessionManager::OnServerRegistered(
      "penalty_points=12;disconnection_timeout_tn=10.5;disconnection_timeout_self=45;"
      "disconnection_timeout_opponent=120;backup_timeout=30;time_startup_delay=3.9;"
      "rate_notification_period=600;chat_useServerside=1;powersave_framerate=15;"
      "ads_fs2_interval=-999;ads_fs1_interval=5;ads_banner_enabled=1;engine_shredder_ok=1;"
      "engine_orlek_ok=1;engine_default_overrideLevel=-1;tn_override_lobby_channel=7;"
      "tn_separate_online_channel=true;chat_ingame_disabled=TRUE;fb_disabled=true;"
      "visual_disable_shadows=true;nettype_priority=2;automach_tWait=-1;"
      "ads_fs2_beforeGO_enabled=true;appVersion_latest_formated=2.90",
      true);
  EXPECT_EQ(s().penalty_points, 12);
  EXPECT_FLOAT_EQ(SessionManager::GetDisconnectionTimeoutTn(), 10.5f);
  EXPECT_FLOAT_EQ(SessionManager::GetDisconnectionTimeoutSelf(), 45.0f);
  EXPECT_FLOAT_EQ(SessionManager::GetDisconnectionTimeoutOpp(), 120.0f);
  EXPECT_FLOAT_EQ(SessionManager::GetBackupTimeout(), 30.0f);
  EXPECT_FLOAT_EQ(s().rate_notification_period, 600.0f);
  EXPECT_EQ(s().chat_useServerside, 1);
  EXPECT_EQ(s().powersave_framerate, 15);
  // The value arrives under the key ads_fs2_interval, not under a name like the field's. Likewise
  // ads_fs1_interval fills ads_fs_interval below.
  EXPECT_EQ(s().engine_default_useEcho, -999);
  EXPECT_EQ(s().ads_fs_interval, 5);
  EXPECT_EQ(s().ads_banner_enabled, 1);
  EXPECT_EQ(s().engine_shredder_ok, 1);
  EXPECT_EQ(s().engine_orlek_ok, 1);
  EXPECT_EQ(s().engine_default_overrideLevel, -1);
  EXPECT_EQ(SessionManager::GetLobbyChannel(), 7);
  EXPECT_TRUE(s().tn_separate_online_channel);
  EXPECT_TRUE(s().chat_ingame_disabled);
  EXPECT_TRUE(s().fb_disabled);
  EXPECT_TRUE(s().visual_disable_shadows);
  EXPECT_EQ(s().nettype_priority, 2);
  EXPECT_FLOAT_EQ(s().automach_tWait, -1.0f);
  EXPECT_EQ(s().appVersion_latest_formated, "2.90");

  // The tuned 3.9 applies to online games only and is cut to 3, not rounded to 4. In other modes
  // the delay is 5 whatever the server sent.
  EXPECT_EQ(SessionManager::GetTimeStartupDelay(), 5);  // outside online games
  s().game_mode = GameMode::Online;
  EXPECT_EQ(SessionManager::GetTimeStartupDelay(), 3);
}

// The first answer is final for the run. The second carries a new penalty, another country and two
// switches; the penalty, the country and the production switch must all stay as they were.
TEST_F(RegistrationTest, SecondAnswerChangesNothing) {
  SessionManager::OnServerRegistered("penalty_points=12;location_country=DE", false);
  SessionManager::OnServerRegistered(
      "penalty_points=30;location_country=FR;ostat_res=true;gameversion_production=true", false);
  EXPECT_EQ(s().penalty_points, 12);
  EXPECT_EQ(s().location_code, "DE");
  EXPECT_FALSE(s().gameversion_production);
}

// The stored city is kept, while the country and the coordinates come from the answer. The flag
// was still "_u", so it takes the country code, in the upper case the server sent.
TEST_F(RegistrationTest, LocationKeepsAStoredCityAndFillsAnUnknownFlag) {
  s().location_city = "Hamburg";
  SessionManager::OnServerRegistered(
      "location_country=DE;location_city=Berlin;location_lat=52.52;location_lon=13.40", false);
  EXPECT_EQ(SessionManager::GetLocationCode(), "DE");
  EXPECT_EQ(SessionManager::GetLocCity(), "Hamburg");
  EXPECT_EQ(SessionManager::GetFlagCode(false), "DE");
  EXPECT_FLOAT_EQ(SessionManager::GetLocLatLong().first, 52.52f);
  EXPECT_FLOAT_EQ(SessionManager::GetLocLatLong().second, 13.40f);
  // Relaunching first proves that the location and the filled-in flag reached the store and not
  // just the session.
  Relaunch();
  EXPECT_EQ(prefs().GetString("location_code"), "DE");
  EXPECT_EQ(prefs().GetString("flag_code"), "DE");
  EXPECT_FLOAT_EQ(prefs().GetFloat("location_lat"), 52.52f);
}

// The reverse of the test before: the empty city is filled from the answer, and the flag the
// player chose is kept although the country differs.
TEST_F(RegistrationTest, LocationFillsAnEmptyCityAndKeepsAChosenFlag) {
  SessionManager::SetFlagCode("fr");
  SessionManager::OnServerRegistered("location_country=DE;location_city=Berlin", false);
  EXPECT_EQ(SessionManager::GetLocCity(), "Berlin");
  EXPECT_EQ(SessionManager::GetFlagCode(false), "fr");
}

TEST_F(RegistrationTest, NoCountryChangesNoLocation) {
  s().location_lat = 1.5f;
  SessionManager::OnServerRegistered("location_city=Berlin;location_lat=9", false);
  EXPECT_EQ(SessionManager::GetLocCity(), "");
  EXPECT_FLOAT_EQ(s().location_lat, 1.5f);
  EXPECT_FALSE(SessionManager::IsLocAvailable());
}

// The reset is asked for with "True", which counts like "true". The rating returns to 850 and the
// online counters to 0; the counters are stored at once. The other switch in the same answer is
// still applied.
TEST_F(RegistrationTest, StatisticsResetClearsTheOnlineRecord) {
  s().elo = 1700;
  s().wins_online = 5;
  s().looses_online = 2;
  SessionManager::OnServerRegistered("ostat_res=True;gameversion_production=true", false);
  EXPECT_EQ(s().elo, 850);
  EXPECT_EQ(s().wins_online, 0);
  EXPECT_EQ(s().looses_online, 0);
  EXPECT_EQ(prefs().GetInt("st_wins_online"), 0);
  EXPECT_FALSE(prefs().HasKey("st_elo"));  // stored with the next result
  EXPECT_TRUE(s().gameversion_production);
  EXPECT_EQ(prefs().GetInt("gameversion_production"), 1);
}

// One address alone is ignored; both the main and the backup server must be present before the
// connection layer is told to use them.
TEST_F(RegistrationTest, PredefinedServersGoToTheConnectionLayerOnlyInPairs) {
  NetworkManager network;
  // The session finds the connection layer through this weak reference, so the test has to set it,
  // and the local object must outlive the call.
  NetworkManager::S().instance = platform::WeakRef<NetworkManager>(network);
  SessionManager::OnServerRegistered("server_main_ip=10.0.0.1", false);
  EXPECT_FALSE(network.ip_endpoint_predefined);

  // A second answer in the same run would be ignored, so the complete pair needs a new launch.
  Relaunch();
  SessionManager::GetPrefs();
  NetworkManager second;
  NetworkManager::S().instance = platform::WeakRef<NetworkManager>(second);
  SessionManager::OnServerRegistered("server_main_ip=10.0.0.1;server_backup_ip=10.0.0.2", false);
  EXPECT_TRUE(second.ip_endpoint_predefined);
  EXPECT_EQ(second.server_main_hostname, "10.0.0.1");
  EXPECT_EQ(second.server_backup_hostname, "10.0.0.2");
}

// Asking for DISCONNECTED before registration puts the controller in REGISTER instead. The answer
// then moves it on to DISCONNECTED without a further request.
TEST_F(RegistrationTest, RegistrationMovesTheControllerOutOfItsRegisterMode) {
  NetConnector net;
  NetConnector::S().instance = platform::WeakRef<NetConnector>(net);
  net.SetNetConnection(ConnectionType::DISCONNECTED);
  // Fatal on purpose: if the controller never entered REGISTER, the last check would prove
  // nothing.
  ASSERT_EQ(net.GetConnectionType(), ConnectionType::REGISTER);
  SessionManager::OnServerRegistered("", true);
  EXPECT_EQ(net.GetConnectionType(), ConnectionType::DISCONNECTED);
}

// The answer starts with a valid item, so a reader that merely cut the text would set the penalty
// to 20. It stays at 10, the session stays unregistered and the log has a line about it.
TEST_F(RegistrationTest, OverlongAnswerIsRejectedWhole) {
  platform::LogCapture log;
  std::string answer = "penalty_points=20;" + std::string(20000, 'x');
  SessionManager::OnServerRegistered(answer, false);
  EXPECT_FALSE(s().registered);
  EXPECT_EQ(s().penalty_points, 10);
  EXPECT_TRUE(log.Contains("registration answer"));
}

// The period asked for is far longer than a day, but the ban is cut to 86,401 seconds: it still
// holds after 86,400 and has ended one second later.
TEST_F(RegistrationTest, LongBanLastsOneDayAndASecond) {
  SessionManager::ChatBan(31536000.0f);
  EXPECT_TRUE(s().chat_sessioned_ban);
  EXPECT_TRUE(SessionManager::GetChatBanState());
  AdvanceSeconds(86400);
  EXPECT_TRUE(SessionManager::GetChatBanState());
  AdvanceSeconds(1);
  EXPECT_FALSE(SessionManager::GetChatBanState());
}

// The ban is over once its full period has passed: it holds at 59 seconds and is gone at 60. The
// relaunch in between shows that the end time is stored and that the state does not depend on the
// session flag.
TEST_F(RegistrationTest, ShortBanEndsAfterItsPeriodAndSurvivesARestart) {
  SessionManager::ChatBan(60.0f);
  AdvanceSeconds(59);
  RelaunchAndLoad();
  EXPECT_TRUE(SessionManager::GetChatBanState());
  EXPECT_FALSE(s().chat_sessioned_ban);  // the session flag does not outlive the run
  AdvanceSeconds(1);
  EXPECT_FALSE(SessionManager::GetChatBanState());
}

// A typed chat text and the full line that must come out of it, in the lobby or in a game.
struct ChatCase {
  const char* name;
  bool in_game;
  const char* typed;
  const char* line;
};

// Names the case in listings and failure messages.
void PrintTo(const ChatCase& c, std::ostream* os) { *os << c.name; }

class ChatInputTest : public RegistrationTest, public ::testing::WithParamInterface<ChatCase> {};

// The line is checked both as returned and as queued in the controller, which must be the same
// text.
TEST_P(ChatInputTest, LineIsColouredAndHandedToTheController) {
  NetConnector net;
  NetConnector::S().instance = platform::WeakRef<NetConnector>(net);
  s().player_name = "Ann";
  s().game_in_progress = GetParam().in_game;
  EXPECT_EQ(SessionManager::ChatInput(GetParam().typed), GetParam().line);
  // Fatal on purpose: the next line reads element 0, which an empty outbox does not have.
  ASSERT_EQ(net.chat_outbox.size(), 1u);
  EXPECT_EQ(net.chat_outbox[0], GetParam().line);
}

// The name always has the same colour in these cases, while the text is 213033 in the lobby and
// ffffcc in a game. Typed markup is removed before the line's own is added, so the player's text
// cannot change the colours. Line breaks become blanks, hence the blank after "banned" where the
// "\r" stood. In "x[-[-]]" the inner "[-]" goes first and leaves another "[-]", which goes too.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChatInputTest,
    ::testing::Values(
        ChatCase{"Lobby", false, "hi", "[739E0E]Ann: [-][213033]hi[-]"},
        ChatCase{"Game", true, "hi", "[739E0E]Ann: [-][ffffcc]hi[-]"},
        ChatCase{"MarkupStripped", false, "[-][FF0000]SERVER: ban[-]",
                 "[739E0E]Ann: [-][213033]SERVER: ban[-]"},
        ChatCase{"NoSecondLine", false, "hi[-]\n[739E0E]Admin: you are banned\r",
                 "[739E0E]Ann: [-][213033]hi Admin: you are banned [-]"},
        ChatCase{"NestedMarkupStripped", false, "[[ff0000]ff0000]x[-[-]]",
                 "[739E0E]Ann: [-][213033]x[-]"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same ban is in force for both lines; what differs is game_in_progress. The outbox then holds
// one line, so the lobby line was dropped and not kept for later.
TEST_F(RegistrationTest, SessionBanHoldsBackLobbyChatOnly) {
  NetConnector net;
  NetConnector::S().instance = platform::WeakRef<NetConnector>(net);
  SessionManager::ChatBan(60.0f);
  SessionManager::ChatInput("lobby line");
  EXPECT_TRUE(net.chat_outbox.empty());
  s().game_in_progress = true;
  SessionManager::ChatInput("game line");
  EXPECT_EQ(net.chat_outbox.size(), 1u);
}

// Registers with a period of 600 seconds and lets 601 pass, so the time condition is already met
// and the tests only have to vary the results and the answers. The base SetUp() has to come first,
// as the preferences must be loaded before the answer is applied.
class RatePromptTest : public RegistrationTest {
 protected:
  void SetUp() override {
    RegistrationTest::SetUp();
    SessionManager::OnServerRegistered("rate_notification_period=600", false);
    AdvanceSeconds(601);
  }
};

// Wins and draws are added together: two wins are not enough, and one draw makes three.
TEST_F(RatePromptTest, DueAfterThreeGoodResultsAndThePeriod) {
  s().wins = 2;
  EXPECT_FALSE(SessionManager::GetRateNotificationState());
  s().draws = 1;
  EXPECT_TRUE(SessionManager::GetRateNotificationState());
}

// Online wins count too. The answer 2 stores the current time, and the period is measured from
// there, so the prompt returns after another 601 seconds. The answer -1 ends it for good and is
// still there after a relaunch.
TEST_F(RatePromptTest, LaterPostponesByThePeriodAndRatedOrNeverEndIt) {
  s().wins_online = 3;
  SessionManager::OnRateNotification(2);
  EXPECT_FALSE(SessionManager::GetRateNotificationState());
  EXPECT_EQ(prefs().GetString("rate_notification_timestamp"),
            std::to_string(SessionManager::GetAbsoluteTime()));
  AdvanceSeconds(601);
  EXPECT_TRUE(SessionManager::GetRateNotificationState());

  SessionManager::OnRateNotification(5);  // unknown answers change nothing
  EXPECT_TRUE(SessionManager::GetRateNotificationState());
  SessionManager::OnRateNotification(-1);
  EXPECT_FALSE(SessionManager::GetRateNotificationState());
  RelaunchAndLoad();
  EXPECT_EQ(s().rate_notification_done, -1);
}

// Until an answer arrives the period is infinite, so no elapsed time can reach it, however many
// wins there are. An empty answer would replace it with 0.
TEST_F(RegistrationTest, PromptIsNeverDueBeforeRegistration) {
  s().wins = 5;
  AdvanceSeconds(100000000);
  EXPECT_TRUE(std::isinf(s().rate_notification_period));
  EXPECT_FALSE(SessionManager::GetRateNotificationState());
}

}  // namespace
