// Loading the stored session: first launch, migrations, load rules and the
// unfinished online game.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/log.h"
#include "session/session_manager.h"
#include "session_fixture.h"

namespace {

using PrefsLoadTest = SessionTest;

// An empty string is refused, so a true result means at least one letter. Bytes outside A..Z fail
// too, which covers digits, separators and the bytes of non-Latin text. Length is left to the
// caller, which checks size() separately.
bool IsUpperLetters(const std::string& text) {
  for (char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  return !text.empty();
}

// The fixture deletes the preference folder before each test, so this load sees no keys at all and
// the six markers and defaults below come from the migrations and the load together.
TEST_F(PrefsLoadTest, CleanFirstLaunchGivesTheFirstRunValues) {
  SessionManager::GetPrefs();

  EXPECT_EQ(prefs().GetString("appVersion"), "2.0");
  EXPECT_EQ(prefs().GetInt("appVersion_upgreaded"), 6);
  EXPECT_EQ(prefs().GetInt("game_start"), 1);
  EXPECT_EQ(s().game_total_starts, 1);
  EXPECT_EQ(s().elo, 850);
  EXPECT_EQ(s().ai_elo, 850);
  EXPECT_EQ(s().flag_code, "_u");
  EXPECT_EQ(s().player_gender, 1);
  EXPECT_EQ(s().pref_cam_3dMode, 1);
  EXPECT_EQ(s().pref_cam_portraitMode, 0);
  EXPECT_EQ(s().pref_lobby_chatmode, 1);
  EXPECT_FLOAT_EQ(s().pref_pieces_speed, 0.5f);
  EXPECT_EQ(s().pref_pieces_showMoves, 1);
  EXPECT_FLOAT_EQ(s().pref_soundVolume, 1.0f);
  EXPECT_FALSE(s().use_ai_online);
  EXPECT_FALSE(s().gameversion_production);
  EXPECT_EQ(s().lang, "ENG");
  EXPECT_EQ(prefs().GetInt("show_city"), 1);
  // The window is the rating plus and minus 250, held inside 850..2800. For 850 the upper end is
  // 850 + 250 = 1100, while the lower end would be 600 and is raised to 850.
  EXPECT_EQ(prefs().GetInt("opt_automatch_tElo_min"), 850);
  EXPECT_EQ(prefs().GetInt("opt_automatch_tElo_max"), 1100);
  EXPECT_EQ(s().player_name.substr(0, 6), "Player");
  // ASSERT rather than EXPECT, because the next line parses what follows the six letters of
  // "Player". With a shorter name substr or stoi would throw instead of giving a readable failure.
  ASSERT_EQ(s().player_name.size(), 9u);
  int number = std::stoi(s().player_name.substr(6));
  EXPECT_GE(number, 100);
  EXPECT_LE(number, 998);
  EXPECT_EQ(s().id_uniq.size(), 4u);
  EXPECT_TRUE(IsUpperLetters(s().id_uniq));
  EXPECT_EQ(prefs().GetString("st_id_uniq"), s().id_uniq);
  EXPECT_EQ(s().engine_default_overrideLevel, 6);
  // Server choices are checked as ranges, not exact values, so the test does not depend on the
  // order in which the load draws from the seeded random generator.
  EXPECT_GE(s().server_id_tnet, 1);
  EXPECT_LE(s().server_id_tnet, 5);
  EXPECT_GE(s().server_port_photon, 0);
  EXPECT_LE(s().server_port_photon, 4);
}

TEST_F(PrefsLoadTest, CleanFirstLaunchWritesExactlyTheMigrationAndLoadKeys) {
  SessionManager::GetPrefs();

  // The full list of keys a first launch may leave behind, 27 in all. A new key written by a
  // migration or by the load has to be added here, or the size comparison below fails.
  const std::set<std::string> expected = {
      // migration 2
      "appVersion", "pref_pieces_speed", "pref_pieces_showMoves", "pref_soundVolume",
      // migration 3
      "appVersion_upgreaded", "show_city", "pref_cam_3dMode", "pref_cam_portraitMode",
      // migration 4
      "location_city", "pref_lobby_chatmode",
      // migration 5
      "lang_selected2", "country_lang_exist", "location_request_tried", "userInfo_done",
      "location_code",
      // migration 6
      "opt_automatch_tMovemax_min", "opt_automatch_tMovemax_max", "opt_automatch_tLimit_max",
      "opt_automatch_tElo_max", "opt_automatch_tElo_min", "opt_automatch_tLanStability",
      "chat_ban_period",
      // the load
      "game_start", "flag_code", "st_id_uniq", "Player_Name", "player_gender"};
  for (const std::string& key : expected) EXPECT_TRUE(prefs().HasKey(key)) << key;
  // Together with the HasKey loop this proves equality: each expected key is present, and an equal
  // count leaves no room for an extra one.
  EXPECT_EQ(prefs().size(), expected.size());
  // The ratings of 850 exist in memory after a first launch but are not stored by the load.
  EXPECT_FALSE(prefs().HasKey("st_elo"));
  EXPECT_FALSE(prefs().HasKey("ai_elo"));

  // Everything was flushed: a restart sees the same store.
  Relaunch();
  // Relaunch does not run the load, so game_start is still 1 and the keys counted here were read
  // back from the folder.
  EXPECT_EQ(prefs().size(), expected.size());
  EXPECT_EQ(prefs().GetInt("game_start"), 1);
}

// Which migrations run for a store's two version markers. Each migration leaves a
// trace on a key that the test first sets to a value the migration overwrites.
struct MigrationCase {
  const char* name;
  const char* app_version;  // nullptr: key missing
  int upgraded;             // -1: key missing
  // Index 0 stands for migration 2, so migration n is found at runs[n - 2].
  bool runs[5];             // migrations 2..6
};

// Names the case in listings and failure messages.
void PrintTo(const MigrationCase& c, std::ostream* os) { *os << c.name; }

class MigrationGatingTest : public SessionTest,
                            public ::testing::WithParamInterface<MigrationCase> {};

// Both directions are checked: a due migration that is skipped fails, and so does one that runs
// when it is not due.
TEST_P(MigrationGatingTest, RunsExactlyTheDueMigrations) {
  const MigrationCase& c = GetParam();
  if (c.app_version) prefs().SetString("appVersion", c.app_version);
  // Zero is a real stored value here and differs from a missing key, which is why the table uses
  // -1 for "do not write it".
  if (c.upgraded >= 0) prefs().SetInt("appVersion_upgreaded", c.upgraded);
  // Each preset differs from what its migration writes, so the value after the load tells whether
  // that migration ran. A preset equal to the written value would make the check pass either way.
  prefs().SetInt("pref_pieces_showMoves", 0);         // migration 2 writes 1
  prefs().SetInt("pref_cam_portraitMode", 1);         // migration 3 writes 0
  prefs().SetInt("pref_lobby_chatmode", 7);           // migration 4 writes 1
  prefs().SetInt("userInfo_done", 1);                 // migration 5 writes 0
  prefs().SetInt("opt_automatch_tLanStability", 9);   // migration 6 writes 0
  // Makes the store look like one from an earlier launch instead of a first launch.
  prefs().SetInt("game_start", 3);

  SessionManager::GetPrefs();

  EXPECT_EQ(prefs().GetInt("pref_pieces_showMoves") == 1, c.runs[0]) << "migration 2";
  EXPECT_EQ(prefs().GetInt("pref_cam_portraitMode") == 0, c.runs[1]) << "migration 3";
  EXPECT_EQ(prefs().GetInt("pref_lobby_chatmode") == 1, c.runs[2]) << "migration 4";
  EXPECT_EQ(prefs().GetInt("userInfo_done") == 0, c.runs[3]) << "migration 5";
  EXPECT_EQ(prefs().GetInt("opt_automatch_tLanStability") == 0, c.runs[4]) << "migration 6";
}

// The two markers act independently. Migration 2 depends on the text of appVersion alone: anything
// but exactly "2.0" runs it, even "2.00". Migrations 3 to 6 run when appVersion_upgreaded is below
// their own number, so a stored 3 runs 4, 5 and 6, a missing key runs all four, and 9 runs none.
// The case names become test names, so they must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Markers, MigrationGatingTest,
    ::testing::Values(
        MigrationCase{"CleanStore", nullptr, -1, {true, true, true, true, true}},
        MigrationCase{"UpToDate", "2.0", 6, {false, false, false, false, false}},
        MigrationCase{"OnlySixDue", "2.0", 5, {false, false, false, false, true}},
        MigrationCase{"FromThree", "2.0", 3, {false, false, true, true, true}},
        MigrationCase{"FromZero", "2.0", 0, {false, true, true, true, true}},
        MigrationCase{"OtherAppVersionText", "2.00", 6, {true, false, false, false, false}},
        MigrationCase{"AppVersionMissing", nullptr, 6, {true, false, false, false, false}},
        MigrationCase{"BeyondSix", "2.0", 9, {false, false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// The migration is called directly, without GetPrefs, so it has to take the rating from the store.
// For 2700 the upper end 2950 is cut to 2800, while the lower end 2450 needs no change.
TEST_F(PrefsLoadTest, MigrationSixCentresTheAutomatchWindowOnTheStoredRating) {
  prefs().SetString("appVersion", "2.0");
  prefs().SetInt("appVersion_upgreaded", 5);
  prefs().SetInt("st_elo", 2700);
  SessionManager::PrefsUpgradeVersion(6);
  EXPECT_EQ(prefs().GetInt("opt_automatch_tElo_max"), 2800);
  EXPECT_EQ(prefs().GetInt("opt_automatch_tElo_min"), 2450);
  EXPECT_EQ(prefs().GetInt("opt_automatch_tMovemax_min"), 2);
  EXPECT_EQ(prefs().GetInt("opt_automatch_tMovemax_max"), 10);
  EXPECT_EQ(prefs().GetInt("opt_automatch_tLimit_max"), 95);
  EXPECT_FALSE(prefs().HasKey("opt_automatch_tLimit_min"));
}

// 1 and 7 are the numbers just outside the range 2..6. The store starts empty, so a single stray
// write would show in its size.
TEST_F(PrefsLoadTest, UnknownMigrationNumberDoesNothing) {
  SessionManager::PrefsUpgradeVersion(1);
  SessionManager::PrefsUpgradeVersion(7);
  EXPECT_EQ(prefs().size(), 0u);
}

// A store that has seen an earlier launch, so the first-launch rules stay out.
class StoredValuesTest : public SessionTest {
 protected:
  // The order matters. The base SetUp creates the device, the load fills the store with migrated
  // first-run values, and Relaunch gives a fresh device that has loaded nothing. A test can then
  // overwrite keys before its own GetPrefs, which counts as the second launch.
  void SetUp() override {
    SessionTest::SetUp();
    SessionManager::GetPrefs();
    Relaunch();
  }
};

struct RatingLoadCase {
  const char* name;
  int stored;
  int loaded;
  // False means the three online counters load as 0 along with the distrusted rating.
  bool counters_kept;
};

// Names the case in listings and failure messages.
void PrintTo(const RatingLoadCase& c, std::ostream* os) { *os << c.name; }

class RatingLoadTest : public StoredValuesTest,
                       public ::testing::WithParamInterface<RatingLoadCase> {};

// The two ends are treated differently. Above 2800 the rating is not believed: 2850 loads as 850,
// not 2800, and the online counters drop to 0. Below 850 it is merely raised to 850 and the
// counters stay.
TEST_P(RatingLoadTest, StoredRatingIsClampedOrDistrusted) {
  prefs().SetInt("st_elo", GetParam().stored);
  prefs().SetInt("st_wins_online", 4);
  prefs().SetInt("st_draws_online", 2);
  prefs().SetInt("st_looses_online", 3);
  SessionManager::GetPrefs();
  EXPECT_EQ(s().elo, GetParam().loaded);
  int expected_wins = GetParam().counters_kept ? 4 : 0;
  EXPECT_EQ(s().wins_online, expected_wins);
  EXPECT_EQ(s().draws_online, GetParam().counters_kept ? 2 : 0);
  EXPECT_EQ(s().looses_online, GetParam().counters_kept ? 3 : 0);
  EXPECT_EQ(prefs().GetInt("st_wins_online"), 4);  // nothing written back
}

INSTANTIATE_TEST_SUITE_P(Ratings, RatingLoadTest,
                         ::testing::Values(RatingLoadCase{"AboveTheTop", 2850, 850, false},
                                           RatingLoadCase{"AtTheTop", 2800, 2800, true},
                                           RatingLoadCase{"InRange", 1234, 1234, true},
                                           RatingLoadCase{"BelowTheFloor", 700, 850, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The store holds a rating but no trace of an earlier launch, so the first-launch rule wins over
// the stored 1500, although 1500 would be in range.
TEST_F(PrefsLoadTest, FirstLaunchRatingIsAlways850WithOnlineCountersCleared) {
  prefs().SetInt("st_elo", 1500);
  prefs().SetInt("st_wins_online", 4);
  SessionManager::GetPrefs();
  EXPECT_EQ(s().elo, 850);
  EXPECT_EQ(s().wins_online, 0);
}

// Two kinds of repair are mixed here. ai_elo, the level and the volume are clamped to the nearest
// limit (2700 to 2600, 12 to 9, 3.0 to 1.0). The list positions 25 and -1 go back to 0, and a ban
// period of 365 days falls to one day, 86400 seconds.
TEST_F(StoredValuesTest, OutOfRangeValuesAreBroughtIntoRange) {
  prefs().SetString("st_id_uniq", "ABCDE");
  prefs().SetFloat("chat_ban_period", 31536000.0f);
  prefs().SetInt("ai_elo", 2700);
  prefs().SetInt("lanP_id", 25);
  prefs().SetInt("resP_id", -1);
  prefs().SetInt("defauilt_ai_level", 12);
  prefs().SetFloat("pref_soundVolume", 3.0f);
  // A timestamp must parse as a whole: the trailing letter makes this one 0, although it starts
  // with digits. The next one has 20 digits, too many for a signed 64-bit integer, and also
  // becomes 0.
  prefs().SetString("rate_notification_timestamp", "12x");
  prefs().SetString("chat_ban_timestamp_string", "99999999999999999999");
  prefs().SetInt("player_gender", 0);
  SessionManager::GetPrefs();

  EXPECT_EQ(s().id_uniq.size(), 4u);
  EXPECT_TRUE(IsUpperLetters(s().id_uniq));
  EXPECT_EQ(prefs().GetString("st_id_uniq"), s().id_uniq);
  EXPECT_FLOAT_EQ(s().chat_ban_period, 86400.0f);
  EXPECT_FLOAT_EQ(prefs().GetFloat("chat_ban_period"), 31536000.0f);  // store unchanged
  EXPECT_EQ(s().ai_elo, 2600);
  EXPECT_EQ(s().lanP_id, 0);
  EXPECT_EQ(s().resP_id, 0);
  EXPECT_EQ(s().defauilt_ai_level, 9);
  EXPECT_FLOAT_EQ(s().pref_soundVolume, 1.0f);
  EXPECT_EQ(s().rate_notification_timestamp, 0);
  EXPECT_EQ(s().chat_ban_timestamp, 0);
  EXPECT_EQ(s().player_gender, 1);
  // Unlike the ban period, a replaced gender is written back to the store, as is a replaced id.
  EXPECT_EQ(prefs().GetInt("player_gender"), 1);
}

// Counterpart of the test above. 259200 seconds (three days), 2600, 19 and a negative timestamp
// are accepted as stored. The level -3 and the volume -0.5 show the lower clamps, both ending at
// 0.
TEST_F(StoredValuesTest, ValuesAtTheEdgesLoadUnchanged) {
  prefs().SetFloat("chat_ban_period", 259200.0f);
  prefs().SetInt("ai_elo", 2600);
  prefs().SetInt("lanP_id", 19);
  prefs().SetInt("defauilt_ai_level", -3);
  prefs().SetFloat("pref_soundVolume", -0.5f);
  prefs().SetString("rate_notification_timestamp", "-42");
  prefs().SetString("Player_Name", "Ann");
  SessionManager::GetPrefs();
  EXPECT_FLOAT_EQ(s().chat_ban_period, 259200.0f);
  EXPECT_EQ(s().ai_elo, 2600);
  EXPECT_EQ(s().lanP_id, 19);
  EXPECT_EQ(s().defauilt_ai_level, 0);
  EXPECT_FLOAT_EQ(s().pref_soundVolume, 0.0f);
  EXPECT_EQ(s().rate_notification_timestamp, -42);
  EXPECT_EQ(s().player_name, "Ann");
}

// The bracketed colour tag is dropped and ';' and '=' each become a space. Since the store keeps
// the raw text, the cleaning has to happen again at each load.
TEST_F(StoredValuesTest, StoredNameIsCleanedInMemoryOnly) {
  prefs().SetString("Player_Name", "[ff0000]Bob;x=1");
  SessionManager::GetPrefs();
  EXPECT_EQ(s().player_name, "Bob x 1");
  EXPECT_EQ(prefs().GetString("Player_Name"), "[ff0000]Bob;x=1");
}

// The persistent id is taken from the store only as four letters "A".."Z".
struct StoredIdCase {
  const char* name;
  const char* stored;
  bool kept;
};

// Names the case in listings and failure messages.
void PrintTo(const StoredIdCase& c, std::ostream* os) { *os << c.name; }

class StoredIdTest : public StoredValuesTest, public ::testing::WithParamInterface<StoredIdCase> {};

TEST_P(StoredIdTest, OnlyFourUpperCaseLettersAreKept) {
  prefs().SetString("st_id_uniq", GetParam().stored);
  SessionManager::GetPrefs();
  if (GetParam().kept) {
    EXPECT_EQ(s().id_uniq, GetParam().stored);
  } else {
    // No refused value consists of four capital letters, so a newly made id can never equal it by
    // chance.
    EXPECT_NE(s().id_uniq, GetParam().stored);
    EXPECT_EQ(s().id_uniq.size(), 4u);
    EXPECT_TRUE(IsUpperLetters(s().id_uniq));
  }
  // Holds for both branches: a kept id is unchanged in the store, and a new one is saved so that
  // later launches find it.
  EXPECT_EQ(prefs().GetString("st_id_uniq"), s().id_uniq);
}

// "ЖЖ" is two letters but four bytes in UTF-8, so a check of size() alone would let it through. It
// takes the test of each byte against A..Z to refuse it, and the same goes for "AB;=" and "abcd".
INSTANTIATE_TEST_SUITE_P(
    Ids, StoredIdTest,
    ::testing::Values(StoredIdCase{"FourLetters", "QWER", true},
                      StoredIdCase{"FiveLetters", "ABCDE", false},
                      StoredIdCase{"ThreeLetters", "ABC", false},
                      StoredIdCase{"FourBytesTwoCodePoints", "ЖЖ", false},
                      StoredIdCase{"RequestSeparators", "AB;=", false},
                      StoredIdCase{"LowerCase", "abcd", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Gender and preferred side travel as one digit each in the player record, so a
// stored value outside their few meanings is not taken.
struct StoredChoiceCase {
  const char* name;
  int stored_gender;
  int loaded_gender;
  int stored_side;
  int loaded_side;
};

// Names the case in listings and failure messages.
void PrintTo(const StoredChoiceCase& c, std::ostream* os) { *os << c.name; }

class StoredChoiceTest : public StoredValuesTest,
                         public ::testing::WithParamInterface<StoredChoiceCase> {};

// Gender accepts -1 and 1 and otherwise becomes 1, in the store as well. Side accepts -1, 0 and 1
// and otherwise becomes 0. The BothZero row shows the difference: 0 is a valid side but not a
// valid gender.
TEST_P(StoredChoiceTest, GenderAndSideOutsideTheirValuesFallBack) {
  const StoredChoiceCase& c = GetParam();
  prefs().SetInt("player_gender", c.stored_gender);
  prefs().SetInt("opt_side", c.stored_side);
  SessionManager::GetPrefs();
  EXPECT_EQ(s().player_gender, c.loaded_gender);
  EXPECT_EQ(prefs().GetInt("player_gender"), c.loaded_gender);
  EXPECT_EQ(s().opt_side, c.loaded_side);
}

INSTANTIATE_TEST_SUITE_P(Choices, StoredChoiceTest,
                         ::testing::Values(StoredChoiceCase{"BothMinusOne", -1, -1, -1, -1},
                                           StoredChoiceCase{"BothOne", 1, 1, 1, 1},
                                           StoredChoiceCase{"BothZero", 0, 1, 0, 0},
                                           StoredChoiceCase{"TooLarge", 42, 1, 5, 0},
                                           StoredChoiceCase{"TooSmall", -7, 1, -2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase {
  const char* name;
  const char* system_language;
  const char* code;
};

// Names the case in listings and failure messages.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class LanguageCodeTest : public SessionTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, which starts the device and copies the language into its
    // options. Set afterwards, it would not reach this device.
    system_language_ = GetParam().system_language;
    SessionTest::SetUp();
  }
};

TEST_P(LanguageCodeTest, SystemLanguageGivesThreeUpperCaseLetters) {
  SessionManager::GetPrefs();
  EXPECT_EQ(s().lang, GetParam().code);
}

// The code is the first three letters in upper case, so "german" gives GER. Fewer than three
// letters, an empty name or letters outside the Latin alphabet give UNK.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageCodeTest,
                         ::testing::Values(LanguageCase{"English", "English", "ENG"},
                                           LanguageCase{"Russian", "Russian", "RUS"},
                                           LanguageCase{"LowerCase", "german", "GER"},
                                           LanguageCase{"TwoLetters", "Ru", "UNK"},
                                           LanguageCase{"Empty", "", "UNK"},
                                           LanguageCase{"NotLatin", "Ч文字", "UNK"}),
    [](const auto& info) { return std::string(info.param.name); });

// OnGameStart stores the started flag at once, so it outlives the device. The next load finds a
// game started but not ended, books it as a loss, records -1 in the first lanP_record slot, moves
// lanP_id from 0 to 1 and clears both flags. Without that clearing, the second launch would count
// the same loss again.
TEST_F(PrefsLoadTest, UnfinishedOnlineGameCountsAsOneLossOverTwoLaunches) {
  SessionManager::GetPrefs();
  SessionManager::SetGameMode(GameMode::Online);
  SessionManager::OnGameStart();  // the app dies before OnGameDone
  ASSERT_EQ(prefs().GetInt("record_onlineStarted"), 1);

  RelaunchAndLoad();
  EXPECT_EQ(s().looses_online, 1);
  EXPECT_EQ(prefs().GetInt("st_looses_online"), 1);
  EXPECT_EQ(s().lanP_record[0], -1);
  EXPECT_EQ(s().lanP_id, 1);
  EXPECT_EQ(prefs().GetInt("record_onlineStarted"), 0);
  EXPECT_EQ(prefs().GetInt("record_onlineEnded"), 0);
  EXPECT_EQ(SessionManager::GetLogScreen(), "NOT_OK SELF SHUTDOWN " + s().player_name);
  EXPECT_EQ(s().elo, 850);

  RelaunchAndLoad();
  EXPECT_EQ(s().looses_online, 1);
  EXPECT_EQ(s().lanP_id, 1);
  EXPECT_EQ(SessionManager::GetLogScreen(), std::nullopt);
}

// With both flags set the game was ended properly, so the load adds no loss, no record entry and
// no log message.
TEST_F(StoredValuesTest, FinishedOnlineGameCountsNothingAtTheNextLaunch) {
  prefs().SetInt("record_onlineStarted", 1);
  prefs().SetInt("record_onlineEnded", 1);
  SessionManager::GetPrefs();
  EXPECT_EQ(s().looses_online, 0);
  EXPECT_EQ(s().lanP_id, 0);
  EXPECT_EQ(SessionManager::GetLogScreen(), std::nullopt);
}

TEST_F(PrefsLoadTest, LaunchCounterGrowsAndIdStaysAcrossLaunches) {
  SessionManager::GetPrefs();
  // Held as a copy, so the final comparison uses the id from the first launch.
  std::string id = s().id_uniq;
  RelaunchAndLoad();
  RelaunchAndLoad();
  EXPECT_EQ(s().game_total_starts, 3);
  EXPECT_EQ(s().id_uniq, id);
}

// The values differ from the first-run ones where those are known (speed 0.5, showMoves 1, volume
// 1). Relaunch without a load then reads the folder alone, which proves that SaveSettings wrote
// them out and that no load rule touched them.
TEST_F(PrefsLoadTest, SaveSettingsWritesTheSettingsScreenKeys) {
  SessionManager::GetPrefs();
  s().pref_checkMoves = 1;
  s().pref_doubleCklick = 1;
  s().pref_pieces_speed = 0.8f;
  s().pref_pieces_showMoves = 0;
  s().pref_soundVolume = 0.25f;
  s().player_name = "Zed";
  SessionManager::SaveSettings();
  Relaunch();
  EXPECT_EQ(prefs().GetInt("pref_checkMoves"), 1);
  EXPECT_EQ(prefs().GetInt("pref_doubleCklick"), 1);
  EXPECT_FLOAT_EQ(prefs().GetFloat("pref_pieces_speed"), 0.8f);
  EXPECT_EQ(prefs().GetInt("pref_pieces_showMoves"), 0);
  EXPECT_FLOAT_EQ(prefs().GetFloat("pref_soundVolume"), 0.25f);
  EXPECT_EQ(prefs().GetString("Player_Name"), "Zed");
}

// Deleting the keys also removes the version markers and the launch count, so the next load runs
// the migrations again and starts counting from 1.
TEST_F(PrefsLoadTest, SettingsResetMakesTheNextLaunchAFirstLaunch) {
  SessionManager::GetPrefs();
  prefs().DeleteAll();
  RelaunchAndLoad();
  EXPECT_EQ(s().game_total_starts, 1);
  EXPECT_EQ(prefs().GetInt("appVersion_upgreaded"), 6);
  EXPECT_EQ(s().elo, 850);
}

// The number and the text are pinned separately, and the text is the same for either argument.
// Raising the version means updating these expectations too.
TEST_F(PrefsLoadTest, VersionConstants) {
  EXPECT_EQ(SessionManager::GetGameVersionCurrent(), 8);
  EXPECT_EQ(SessionManager::GetGameVersionCurrentFormatted(true), "2.85");
  EXPECT_EQ(SessionManager::GetGameVersionCurrentFormatted(false), "2.85");
}

}  // namespace
