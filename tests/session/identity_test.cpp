// Player identity, profile, flags, language choice and the external address.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/utf8.h"
#include "session/display_text.h"
#include "session/session_manager.h"
#include "session_fixture.h"

namespace {

// Starts the identity tests from a loaded session: the stored preferences are read and a session
// id exists before the test body runs. The parameterised suites below derive from it, so their
// cases begin in the same state.
class IdentityTest : public SessionTest {
 protected:
  // The base SetUp() runs first because the calls after it work on the session it prepares.
  void SetUp() override {
    SessionTest::SetUp();
    SessionManager::GetPrefs();
    SessionManager::GenSessionID();
  }
};

// The id is built from two generated parts, so twenty rounds check its shape and not one value. An
// id such as "ABCDK830" passes: "ABCD" is id_uniq, and "K830" is a letter, a fixed 8, a digit from
// 1 to 5 and a digit from 0 to 4.
TEST_F(IdentityTest, UniqueIdIsFourLettersThenTheSessionId) {
  for (int run = 0; run < 20; ++run) {
    SessionManager::GenNetworkPortId();
    SessionManager::GenSessionID();
    std::string id = SessionManager::GetPlayerUniq();
    // Fatal on purpose: the checks below index up to id[7], which a shorter string does not have.
    ASSERT_EQ(id.size(), 8u);
    // Five letters and not four, because the part after id_uniq begins with a letter of its own.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(id[i] >= 'A' && id[i] <= 'Z') << id;
    EXPECT_EQ(id[5], '8');
    EXPECT_TRUE(id[6] >= '1' && id[6] <= '5') << id;
    EXPECT_TRUE(id[7] >= '0' && id[7] <= '4') << id;
    EXPECT_EQ(id.substr(0, 4), s().id_uniq);
  }
}

// Tnet answers with its stored id. For Photon, a stored port of 1 with the second argument true
// gives a varying id from 2 to 4, while false gives the stored 1. A stored 0 stays 0 even with
// true, and NetType::All has no port and reads as 0.
TEST_F(IdentityTest, PortIdsByTransport) {
  s().server_id_tnet = 3;
  s().server_port_photon = 1;
  EXPECT_EQ(SessionManager::GetPortID(NetType::Tnet, true), 3);
  std::set<int> seen;
  // The id varies from call to call, so the test collects the values seen. With three equally
  // likely values, the chance that 60 calls miss one is about 8 in 100,000,000,000.
  for (int i = 0; i < 60; ++i) seen.insert(SessionManager::GetPortID(NetType::Photon, true));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(SessionManager::GetPortID(NetType::Photon, false), 1);
  s().server_port_photon = 0;
  EXPECT_EQ(SessionManager::GetPortID(NetType::Photon, true), 0);
  EXPECT_EQ(SessionManager::GetPortID(NetType::All, true), 0);
}

// One typed name and the name that must remain after cleaning. The text in `typed` is raw bytes
// and may be ill-formed UTF-8.
struct NameCase {
  const char* name;
  const char* typed;
  const char* kept;  // nullptr: a generated "Player" name
};

// Names the case in listings and failure messages.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class PlayerNameTest : public IdentityTest, public ::testing::WithParamInterface<NameCase> {};

// Checks the name twice: in the session right after the call, and in the store after a relaunch.
TEST_P(PlayerNameTest, NameIsCleanedCutAndStored) {
  SessionManager::SetPlayerName(false, GetParam().typed);
  if (GetParam().kept) {
    EXPECT_EQ(s().player_name, GetParam().kept);
  } else {
    EXPECT_EQ(s().player_name.substr(0, 6), "Player");
    // "Player" is six characters, so a generated name carries three more. Their values differ,
    // which is why only prefix and length are compared.
    EXPECT_EQ(s().player_name.size(), 9u);
  }
  // The limit counts code points and not bytes: twenty Ж take 40 bytes and still fit.
  EXPECT_LE(platform::Utf8Length(s().player_name), 20u);
  // Copied before the relaunch, since a generated name cannot be predicted and has to be compared
  // with what was really chosen.
  std::string kept = SessionManager::GetPlayerName(false);
  Relaunch();
  EXPECT_EQ(prefs().GetString("Player_Name"), kept);
}

// Cleaning repeats until no tag is left: "[[ff0000]ff0000]X" loses its inner tag, becomes
// "[ff0000]X", then "X". Separators and control characters turn into one blank each, and U+0085
// does too although it takes two bytes. Each ill-formed byte becomes its own U+FFFD, so the
// cut-off "\xe2\x82" gives two. The literals are split after "\x7f" and "\xaf" because the next
// letter is a hex digit and would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameTest,
    ::testing::Values(
        NameCase{"Plain", "Ann", "Ann"},
        NameCase{"Empty", "", nullptr},
        NameCase{"OnlyMarkup", "[ff0000][-]", nullptr},
        NameCase{"RequestSeparators", "a;b=c", "a b c"},
        NameCase{"ControlCharacters", "a\tb\nc\x7f" "d", "a b c d"},
        NameCase{"ColourMarkup", "[FF0000]Admin[-]", "Admin"},
        NameCase{"NestedMarkup", "[[ff0000]ff0000]X", "X"},
        NameCase{"CutAtTwentyCodePoints", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        NameCase{"CutCountsCodePoints", "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"},
        NameCase{"C1Control", "a\xc2\x85z", "a z"},
        NameCase{"IllFormedUtf8", "\xff\xfe\xc0\xaf" "Ann\xe2\x82", "\uFFFD\uFFFD\uFFFD\uFFFDAnn\uFFFD\uFFFD"},
        NameCase{"SurrogateIsIllFormed", "x\xed\xa0\x80", "x\uFFFD\uFFFD\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

// A name nested thousands of tags deep (kept in the store, cleaned at every
// launch) is cleaned whole; only its first code points are looked at.
TEST_F(IdentityTest, DeeplyNestedMarkupIsRemovedWhole) {
  // The text is 320,000 characters long. Taking out the complete tags leaves 20,000 opening
  // brackets facing 20,000 "ff0000]", and each further removal completes just one new tag, in the
  // middle. Code that rescans the whole text per removal would take about 20,000 passes.
  constexpr int kDepth = 20000;
  std::string tags;
  for (int i = 0; i < kDepth; ++i) tags += "[[ff0000]";
  for (int i = 0; i < kDepth; ++i) tags += "ff0000]";
  EXPECT_EQ(display_text::WithoutMarkup(tags + "Ann"), "Ann");
  EXPECT_EQ(display_text::WithoutMarkup("[ff00]x[-"), "[ff00]x[-");  // not tags
  const std::string huge(300000, 'x');
  EXPECT_EQ(display_text::CleanPlayerName(huge), std::string(20, 'x'));
}

// The valid -1 is set first, so an accepted 9 or 0 would show as a changed value. The profile call
// follows the same rule: its name, flag and city arguments do not make the gender 0 acceptable.
TEST_F(IdentityTest, OnlyTheTwoGendersAreTaken) {
  SessionManager::SetPlayerGender(false, -1);
  SessionManager::SetPlayerGender(false, 9);
  EXPECT_EQ(SessionManager::GetPlayerGender(false), -1);
  SessionManager::UserInfoApply("Ann", 0, "de", true);
  EXPECT_EQ(SessionManager::GetPlayerGender(false), -1);
  EXPECT_EQ(prefs().GetInt("player_gender"), -1);
}

// The text passed with the opponent flag must reach neither the own name nor its stored copy; both
// still read "Ann" afterwards.
TEST_F(IdentityTest, OpponentNameCallRewritesTheOwnName) {
  SessionManager::SetPlayerName(false, "Ann");
  SessionManager::SetPlayerName(true, "X");
  EXPECT_EQ(s().player_name, "Ann");
  EXPECT_EQ(prefs().GetString("Player_Name"), "Ann");
}

// Setting the opponent's gender to 1 leaves the own -1 alone in memory and in the store, and
// reading it back gives 0 and not 1.
TEST_F(IdentityTest, GenderOfTheOpponentIsNeitherReadNorWritten) {
  SessionManager::SetPlayerGender(false, -1);
  SessionManager::SetPlayerGender(true, 1);
  EXPECT_EQ(SessionManager::GetPlayerGender(false), -1);
  EXPECT_EQ(SessionManager::GetPlayerGender(true), 0);
  EXPECT_EQ(prefs().GetInt("player_gender"), -1);
}

// What a peer reports about itself (game version, three-letter language, flag code) and the flag
// to be shown for it.
struct FlagCase {
  const char* name;
  int gamever;
  const char* lang;
  const char* flag;
  const char* shown;
};

// Names the case in listings and failure messages.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class OpponentFlagTest : public IdentityTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(OpponentFlagTest, OldPeersGetAFlagFromTheirLanguage) {
  s().opponent_gamever = GetParam().gamever;
  s().opponent_lang = GetParam().lang;
  s().opponent_flagCode = GetParam().flag;
  EXPECT_EQ(SessionManager::GetFlagCode(true), GetParam().shown);
}

// Versions 1 and 2 take the flag from the language. If the language is unknown, the flag the peer
// sent is used, and "_u" stands in when that is empty too. Version 3 is trusted with its own flag:
// RUS with "de" shows "de".
INSTANTIATE_TEST_SUITE_P(
    Peers, OpponentFlagTest,
    ::testing::Values(FlagCase{"OldDutch", 2, "DUT", "", "nl"},
                      FlagCase{"OldBulgarian", 2, "BUL", "", "bg"},
                      FlagCase{"OldUnknownWithFlag", 2, "XYZ", "fr", "fr"},
                      FlagCase{"OldUnknownWithoutFlag", 2, "XYZ", "", "_u"},
                      FlagCase{"OldNoLanguage", 1, "", "", "_u"},
                      FlagCase{"NewKeepsItsFlag", 3, "RUS", "de", "de"}),
    [](const auto& info) { return std::string(info.param.name); });

// The values are read from the preferences after a relaunch, so each must have been written by the
// confirmation itself. The last argument, false, is the city switch and is stored as show_city 0.
TEST_F(IdentityTest, ProfileConfirmationStoresEverything) {
  SessionManager::UserInfoApply("Eve", -1, "se", false);
  EXPECT_EQ(s().player_name, "Eve");
  EXPECT_EQ(SessionManager::GetFlagCode(false), "se");
  EXPECT_EQ(s().player_gender, -1);
  EXPECT_EQ(s().userInfo_done, 1);
  EXPECT_FALSE(SessionManager::GetCityState());
  Relaunch();
  EXPECT_EQ(prefs().GetString("Player_Name"), "Eve");
  EXPECT_EQ(prefs().GetString("flag_code"), "se");
  EXPECT_EQ(prefs().GetInt("player_gender"), -1);
  EXPECT_EQ(prefs().GetInt("userInfo_done"), 1);
  EXPECT_EQ(prefs().GetInt("show_city"), 0);
}

// `chosen` is the language index as callers see it, not the form kept in the session.
struct LangChangeCase {
  const char* name;
  const char* country;  // "" none known
  int country_lang_exist;
  int chosen;           // -1 none
  bool needs_change;
};

// Names the case in listings and failure messages.
void PrintTo(const LangChangeCase& c, std::ostream* os) { *os << c.name; }

class LangNeedChangeTest : public IdentityTest,
                           public ::testing::WithParamInterface<LangChangeCase> {};

TEST_P(LangNeedChangeTest, AsksOnlyWhenTheCountrySuggestsAnotherLanguage) {
  s().location_code = GetParam().country;
  s().country_lang_exist = GetParam().country_lang_exist;
  // The session keeps the index plus one, so -1 (none) becomes 0 and index 1 becomes 2.
  s().lang_selected = GetParam().chosen + 1;
  EXPECT_EQ(SessionManager::IsLangNeedChange(), GetParam().needs_change);
}

// For US, index 0 fits, while index 1 or no choice asks for a change. An empty country never asks
// here, nor does DE, which has no language of its own. RU with its language marked as present
// leaves index 0 alone; lower-case "ru" with the mark at 0 asks.
INSTANTIATE_TEST_SUITE_P(
    Cases, LangNeedChangeTest,
    ::testing::Values(LangChangeCase{"UsEnglish", "US", 0, 0, false},
                      LangChangeCase{"UsRussian", "US", 0, 1, true},
                      LangChangeCase{"NoneChosen", "US", 1, -1, true},
                      LangChangeCase{"CountryHasLanguage", "RU", 1, 0, false},
                      LangChangeCase{"NoLocation", "", 0, 1, false},
                      LangChangeCase{"CountryWithoutLanguage", "DE", 0, 1, false},
                      LangChangeCase{"LowerCaseCountry", "ru", 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected answers alternate between false and true, so each call has to work the flag out
// anew and not keep the previous result.
TEST_F(IdentityTest, CountryLanguageExistence) {
  s().location_code = "DE";
  SessionManager::CountryLangExistance();
  EXPECT_FALSE(SessionManager::IsCountryLangExisted());
  s().location_code = "RU";
  SessionManager::CountryLangExistance();
  EXPECT_TRUE(SessionManager::IsCountryLangExisted());
  // With no country code the session language decides instead: GER gives false, RUS gives true.
  s().location_code = "";
  s().lang = "GER";
  SessionManager::CountryLangExistance();
  EXPECT_FALSE(SessionManager::IsCountryLangExisted());
  s().lang = "RUS";
  SessionManager::CountryLangExistance();
  EXPECT_TRUE(SessionManager::IsCountryLangExisted());
  EXPECT_EQ(prefs().GetInt("country_lang_exist"), 1);
}

// A fresh session has no choice and reads -1. The offset lets 0 in the store mean "none", so index
// 0 stays distinguishable from a choice never made.
TEST_F(IdentityTest, LanguageChoiceIsStoredPlusOne) {
  EXPECT_EQ(SessionManager::GetLangSelected(), -1);
  SessionManager::SetLangSelected(1);
  EXPECT_EQ(SessionManager::GetLangSelected(), 1);
  EXPECT_EQ(prefs().GetInt("lang_selected2"), 2);
}

TEST_F(IdentityTest, RegistrationWaitsForTheAddressOnlyWithoutALocation) {
  EXPECT_TRUE(SessionManager::IpAwait());
  SessionManager::SetLocationCode("DE");
  EXPECT_FALSE(SessionManager::IpAwait());
  // The location is cleared again because a known one already ends the wait, and the effect of the
  // failed lookup could not be seen.
  SessionManager::SetLocationCode("");
  SessionManager::SetIP("");  // a failed lookup still counts as tried
  EXPECT_FALSE(SessionManager::IpAwait());
  EXPECT_EQ(SessionManager::GetIP(), "");
}

// The first hash is copied because the next call overwrites idxuser. The same account must give
// the same text again, and another account a different one.
TEST_F(IdentityTest, AccountHashIsStableDecimalText) {
  SessionManager::SetFBID("account-1");
  std::string first = s().idxuser;
  SessionManager::SetFBID("account-1");
  EXPECT_EQ(s().idxuser, first);
  EXPECT_EQ(prefs().GetString("idxuser"), first);
  SessionManager::SetFBID("account-2");
  EXPECT_NE(s().idxuser, first);
}

}  // namespace
