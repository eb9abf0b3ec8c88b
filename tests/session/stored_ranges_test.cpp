// Stored values and the server's answer stay within the ranges the game can use:
// a hand-edited or damaged store, or a forged answer, loads as something playable.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "rules/chess_manager.h"
#include "session/session_manager.h"
#include "session_fixture.h"

namespace {

// A store that has seen an earlier launch, so the first-launch rules stay out.
class StoredRangeTest : public SessionTest {
 protected:
  // Loading and then relaunching leaves the session waiting for its next load. Tests write their
  // entries after this and call GetPrefs themselves, since a value stored after that call would go
  // unread.
  void SetUp() override {
    SessionTest::SetUp();
    SessionManager::GetPrefs();
    Relaunch();
  }
};

// Streams keep six significant digits by default, so 0.25f gives "0.25" and -45.5f gives "-45.5",
// which the expected strings below rely on.
template <class T>
std::string Text(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// One row of the table: store damages a single entry, and loaded turns the matching state field
// into text, so ints, floats and strings can share one comparison.
struct RangeCase {
  const char* name;
  std::function<void(platform::PrefStore&)> store;
  std::function<std::string(const SessionManager::State&)> loaded;
  std::string expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RangeCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class StoredValueRangeTest : public StoredRangeTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(StoredValueRangeTest, LoadsWithinItsRange) {
  GetParam().store(prefs());
  SessionManager::GetPrefs();
  EXPECT_EQ(GetParam().loaded(s()), GetParam().expected);
}

using State = SessionManager::State;
// The returned lambda runs long after this function has returned, so it captures by copy. Of the
// key only the pointer is copied, so pass string literals.
auto Int(const char* key, int v) {
  return [=](platform::PrefStore& p) { p.SetInt(key, v); };
}
auto Float(const char* key, float v) {
  return [=](platform::PrefStore& p) { p.SetFloat(key, v); };
}
// The string itself is copied into the lambda, so temporaries such as Text(kNow + 3600) may be
// passed.
auto String(const char* key, std::string v) {
  return [=](platform::PrefStore& p) { p.SetString(key, v); };
}
// NaN compares false with every number, so a check made only of < and > lets it through. Its case
// expects 0.5, which is neither end of the range.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The fixture's clock: 2024-01-01 00:00 local time, in seconds since 0001-01-01.
constexpr int64_t kNow = 63839664000;

// Out-of-range values don't all end alike. Some move to the nearest end (speed 16 gives 1, colour
// set 99 gives 2), others reset (latitude 91 and language 1000 give 0). In the city, colour tags
// vanish while ';' and '=' each become a space, hence the trailing space in "Ber lin ". A rate
// stamp an hour ahead stands, but 86401 seconds, one more than a day, gives 0. The last argument
// makes the test names, so row names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueRangeTest,
    ::testing::Values(
        RangeCase{"PiecesSpeedNegative", Float("pref_pieces_speed", -3.0f),
                  [](const State& s) { return Text(s.pref_pieces_speed); }, "0"},
        RangeCase{"PiecesSpeedAboveTheSlider", Float("pref_pieces_speed", 16.0f),
                  [](const State& s) { return Text(s.pref_pieces_speed); }, "1"},
        RangeCase{"PiecesSpeedNotANumber", Float("pref_pieces_speed", kNaN),
                  [](const State& s) { return Text(s.pref_pieces_speed); }, "0.5"},
        RangeCase{"PiecesSpeedInRange", Float("pref_pieces_speed", 0.25f),
                  [](const State& s) { return Text(s.pref_pieces_speed); }, "0.25"},
        RangeCase{"TimeLimitNegative", Int("opt_time_limit", -5),
                  [](const State& s) { return Text(s.opt_time_limit); }, "0"},
        RangeCase{"MoveTimeNegative", Int("opt_time_movemax", -1),
                  [](const State& s) { return Text(s.opt_time_movemax); }, "0"},
        RangeCase{"IncrementNegative", Int("opt_time_incr", INT_MIN),
                  [](const State& s) { return Text(s.opt_time_move_incr); }, "0"},
        RangeCase{"TimeLimitKept", Int("opt_time_limit", 15),
                  [](const State& s) { return Text(s.opt_time_limit); }, "15"},
        RangeCase{"ColourSetTooLarge", Int("st_style", 99),
                  [](const State& s) { return Text(s.style); }, "2"},
        RangeCase{"BoardStyleTooLarge", Int("style_board", 5),
                  [](const State& s) { return Text(s.style_board); }, "1"},
        RangeCase{"PiecesStyleNegative", Int("style_pieces", -1),
                  [](const State& s) { return Text(s.style_pieces); }, "0"},
        RangeCase{"LanguageOutOfRange", Int("lang_selected2", 1000),
                  [](const State& s) { return Text(s.lang_selected); }, "0"},
        RangeCase{"LanguageLastOne", Int("lang_selected2", 3),
                  [](const State& s) { return Text(s.lang_selected); }, "3"},
        RangeCase{"FlagWithSeparatorsAndMarkup", String("flag_code", ";=[ff0000]XX"),
                  [](const State& s) { return s.flag_code; }, "_u"},
        RangeCase{"FlagOfThreeLetters", String("flag_code", "deu"),
                  [](const State& s) { return s.flag_code; }, "_u"},
        RangeCase{"FlagOfTwoLetters", String("flag_code", "de"),
                  [](const State& s) { return s.flag_code; }, "de"},
        RangeCase{"LatitudeOffTheGlobe", Float("location_lat", 91.0f),
                  [](const State& s) { return Text(s.location_lat); }, "0"},
        RangeCase{"LongitudeOffTheGlobe", Float("location_lon", -180.5f),
                  [](const State& s) { return Text(s.location_lon); }, "0"},
        RangeCase{"LatitudeKept", Float("location_lat", -45.5f),
                  [](const State& s) { return Text(s.location_lat); }, "-45.5"},
        RangeCase{"CityWithMarkupAndSeparators", String("location_city", "[ff0000]Ber;lin=[-]"),
                  [](const State& s) { return s.location_city; }, "Ber lin "},
        RangeCase{"WinsNegative", Int("st_wins", -4), [](const State& s) { return Text(s.wins); }, "0"},
        RangeCase{"DrawsAtTheTop", Int("st_draws", INT_MAX),
                  [](const State& s) { return Text(s.draws); }, Text(INT_MAX - 1)},
        RangeCase{"LaunchesAtTheTop", Int("game_start", INT_MAX),
                  [](const State& s) { return Text(s.game_total_starts); }, Text(INT_MAX)},
        RangeCase{"ChatBanStampFarAhead", String("chat_ban_timestamp_string", "99999999999"),
                  [](const State& s) { return Text(s.chat_ban_timestamp); }, "0"},
        RangeCase{"RateStampWithinADay",
                  String("rate_notification_timestamp", Text(kNow + 3600)),
                  [](const State& s) { return Text(s.rate_notification_timestamp); },
                  Text(kNow + 3600)},
        RangeCase{"RateStampMoreThanADayAhead",
                  String("rate_notification_timestamp", Text(kNow + 86401)),
                  [](const State& s) { return Text(s.rate_notification_timestamp); }, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredRangeTest, StampsAndCountersAtTheLimitsNeitherOverflowNorBan) {
  prefs().SetFloat("chat_ban_period", 100.0f);
  // This is the lowest int64, so the current time minus this stamp has no int64 result.
  prefs().SetString("chat_ban_timestamp_string", "-9223372036854775808");
  prefs().SetString("rate_notification_timestamp", "-9223372036854775808");
  // Adding any two of these counters as ints would pass INT_MAX.
  for (const char* key : {"st_wins", "st_draws", "st_wins_online", "st_draws_online"}) {
    prefs().SetInt(key, INT_MAX);
  }
  SessionManager::GetPrefs();
  EXPECT_FALSE(SessionManager::GetChatBanState());
  SessionManager::OnServerRegistered("rate_notification_period=600", false);
  EXPECT_TRUE(SessionManager::GetRateNotificationState());  // long ago, many good results
  // One more result at the top of a counter stays there.
  s().game_mode = GameMode::OneP;
  SessionManager::OnGameStart();
  SessionManager::OnGameDone(1.0f);
  // Loading brings a counter down to INT_MAX - 1, as the DrawsAtTheTop row shows, and the win just
  // played must not raise it.
  EXPECT_EQ(s().wins, INT_MAX - 1);
}

// The whole profile survives one bad entry of each kind in the file itself.
TEST_F(StoredRangeTest, AFileWithBadEntriesKeepsTheProfile) {
  SessionManager::S().elo = 1700;
  prefs().SetInt("st_elo", 1700);
  prefs().SetInt("st_wins", 12);
  // The test edits the file on disk, so without a successful save there is nothing to go on with.
  ASSERT_TRUE(prefs().Save());
  // Both are read before the relaunch. The same id and a launch count exactly one higher then show
  // that the old profile was loaded, not a new one made.
  const std::string id = prefs().GetString("st_id_uniq");
  const int launches = prefs().GetInt("game_start");
  std::ifstream in(prefs().path());
  std::string file((std::istreambuf_iterator<char>(in)), {});
  // In turn: text that is no number, a number too large for a 32-bit int, three other element
  // types, an int without a name, and a NaN float.
  const std::string bad =
      R"(<int name="st_draws" value="abc" /><int name="st_looses" value="99999999999" />)"
      R"(<boolean name="b" value="true" /><long name="l" value="5" /><set name="s" />)"
      R"(<int value="3" /><float name="pref_pieces_speed" value="nan" />)";
  // Puts the entries last inside the map element. If the closing tag were not found, insert would
  // throw std::out_of_range.
  file.insert(file.rfind("</map>"), bad);
  { std::ofstream(prefs().path()) << file; }
  // The temporary stream was destroyed at the end of its statement, so the file is fully written
  // before it is loaded.
  RelaunchAndLoad();
  EXPECT_EQ(s().elo, 1700);
  EXPECT_EQ(s().wins, 12);
  EXPECT_EQ(s().id_uniq, id);
  EXPECT_EQ(s().game_total_starts, launches + 1);
  // The two unreadable counters load as 0, while the good entries around them keep their values.
  EXPECT_EQ(s().draws, 0);
  EXPECT_EQ(s().looses, 0);
}

class AnswerRangeTest : public SessionTest {
 protected:
  // Unlike StoredRangeTest this does not relaunch, so the answers arrive during the first launch.
  void SetUp() override {
    SessionTest::SetUp();
    SessionManager::GetPrefs();
  }
  // Resigns an online game between equal ratings after the given answer.
  int RatingAfterResigning(const std::string& answer) {
    // The answer comes first so that its penalty is in force when the game ends. The condition is
    // OK at the start and turns to PLAYER_RESIGNED only before OnGameDone, as in a real
    // resignation.
    SessionManager::OnServerRegistered(answer, false);
    s().game_mode = GameMode::Online;
    s().elo = 1500;
    SessionManager::SetOpponentElo(1500);
    ChessManager::S().game_condition = GameCondition::OK;
    SessionManager::OnGameStart();
    ChessManager::S().game_condition = GameCondition::PLAYER_RESIGNED;
    SessionManager::OnGameDone(-1.0f);
    return s().elo;
  }
};

TEST_F(AnswerRangeTest, AForgedNegativePenaltyDoesNotMakeResigningPay) {
  // Between equal ratings the loss alone costs 8. Subtracting a penalty of -100 as given would
  // lift 1500 to 1592; taken as 0 it leaves 1492.
  EXPECT_EQ(RatingAfterResigning("penalty_points=-100"), 1500 - 8);
  EXPECT_EQ(s().penalty_points, 0);
}

TEST_F(AnswerRangeTest, AHugePenaltyStopsAtTheRatingRange) {
  // Even the capped penalty of 1950 is more than the whole rating of 1500, so the result rests on
  // the lower bound.
  EXPECT_EQ(RatingAfterResigning("penalty_points=2147483647"), SessionManager::kEloMin);
  EXPECT_EQ(s().penalty_points, 1950);
}

TEST_F(AnswerRangeTest, FrameRatesAndChannelsAreNeverNegative) {
  SessionManager::OnServerRegistered("powersave_framerate=-5;tn_override_lobby_channel=-7", false);
  EXPECT_EQ(s().powersave_framerate, 0);
  EXPECT_EQ(s().tn_override_lobby_channel, 0);
  // An override of 0 leaves the lobby on channel 1.
  EXPECT_EQ(SessionManager::GetLobbyChannel(), 1);
}

TEST_F(AnswerRangeTest, TimeOutsOutsideZeroToAnHourFallBackToTheirDefaults) {
  // The huge number still fits a float, so the range has to reject it, not a test for infinity.
  // 3601 is one second too long. The opponent's 180 is the default, not -180 without its sign.
  SessionManager::OnServerRegistered(
      "disconnection_timeout_tn=-3;disconnection_timeout_self=340000000000000000000000000000000000000;"
      "disconnection_timeout_opponent=-180;backup_timeout=3601",
      false);
  EXPECT_FLOAT_EQ(SessionManager::GetDisconnectionTimeoutTn(), 0.0f);
  EXPECT_FLOAT_EQ(SessionManager::GetDisconnectionTimeoutSelf(), 90.0f);
  EXPECT_FLOAT_EQ(SessionManager::GetDisconnectionTimeoutOpp(), 180.0f);
  EXPECT_FLOAT_EQ(SessionManager::GetBackupTimeout(), 60.0f);
}

TEST_F(AnswerRangeTest, TimeOutsAtTheEdgesOfTheRangeStand) {
  // Both ends belong to the range. The 0 for self must stand and not be taken for a missing value,
  // which would give 90.
  SessionManager::OnServerRegistered(
      "disconnection_timeout_tn=3600;disconnection_timeout_self=0;disconnection_timeout_opponent=0.5", false);
  EXPECT_FLOAT_EQ(SessionManager::GetDisconnectionTimeoutTn(), 3600.0f);
  EXPECT_FLOAT_EQ(SessionManager::GetDisconnectionTimeoutSelf(), 0.0f);
  EXPECT_FLOAT_EQ(SessionManager::GetDisconnectionTimeoutOpp(), 0.5f);
}

TEST_F(AnswerRangeTest, OnlyATwoLetterCountryIsTaken) {
  // "DEU" is too long, and "D\x01" has the right length but holds a control character. The ';' in
  // "D;" also separates entries, so that country arrives as a lone D.
  for (const char* country : {"DEU", "D\x01", "[ff0000]X", "D;"}) {
    SCOPED_TRACE(country);
    // Each country starts from a fresh session, so nothing left by the one before can affect the
    // checks.
    Relaunch();
    SessionManager::GetPrefs();
    SessionManager::OnServerRegistered(std::string("location_country=") + country + ";location_city=Bonn",
                                       false);
    EXPECT_EQ(s().location_code, "");
    EXPECT_EQ(s().flag_code, "_u");
    // Refusing the country drops the city sent with it, although Bonn is a valid name.
    EXPECT_EQ(s().location_city, "");
  }
}

TEST_F(AnswerRangeTest, TheCityIsCleanedAndCutToTheRecordWidth) {
  // The literal is split after \xff because the C of City is a hex digit and would be read as part
  // of the escape.
  SessionManager::OnServerRegistered(
      "location_country=DE;location_city=[ff0000]Fake[-] \xff"
      "City With A Long Name;location_lat=91;location_lon=13.4",
      false);
  EXPECT_EQ(s().location_code, "DE");
  // The tags go, the stray byte, invalid in UTF-8, becomes U+FFFD (EF BF BD), and the rest is cut
  // after "With": 15 characters in 17 bytes.
  EXPECT_EQ(s().location_city, "Fake \xEF\xBF\xBD" "City With");
  // The store must hold the cleaned text too, not the text as received.
  EXPECT_EQ(prefs().GetString("location_city"), s().location_city);
  // The coordinates are judged separately: latitude 91 falls to 0 while the valid longitude stays.
  EXPECT_FLOAT_EQ(s().location_lat, 0.0f);
  EXPECT_FLOAT_EQ(s().location_lon, 13.4f);
}

}  // namespace
