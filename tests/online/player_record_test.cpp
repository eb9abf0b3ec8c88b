// The 88-code-point player record: what the writer puts where, and what the
// reader makes of records of every length.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "online/net_connector.h"
#include "protocol/player_record.h"
#include "platform/core/utf8.h"
#include "platform/runtime/device_context.h"
#include "session/session_manager.h"

namespace {

// Makes one device context current and fills its session with a small known profile. Tests change
// that state, build a record from it with Record(), and read the text back with NameToPlayerData.
class PlayerRecordTest : public ::testing::Test {
 protected:
  PlayerRecordTest() {
    platform::DeviceOptions options;
    options.persistent_data_path =
        (std::filesystem::temp_directory_path() / "player_record_test").string();
    device_ = std::make_unique<platform::DeviceContext>(options);
    // The scope must exist before SessionManager::S() is used, since S() reaches the state of the
    // current context. It is declared after the device and so is destroyed before it.
    scope_ = std::make_unique<platform::CurrentContextScope>(*device_);
    SessionManager::State& s = SessionManager::S();
    s.id_uniq = "ABCD";
    s.id_session = "X812";
    s.elo = 1500;
    s.lang = "ENG";
    s.player_name = "Ann";
    s.side = 1;
    s.player_gender = -1;
  }
  std::string Record() { return NetConnector::RawPlayerName(); }
  std::unique_ptr<platform::DeviceContext> device_;
  std::unique_ptr<platform::CurrentContextScope> scope_;
};

TEST_F(PlayerRecordTest, WritesEveryFieldInPlaceAndReadsItBack) {
  SessionManager::State& s = SessionManager::S();
  s.wins_online = 12000;  // clamped to its width
  // A count has no room for a sign, so a negative one is written as 0000.
  s.looses_online = -3;
  s.opt_time_limit = 5;
  s.opt_time_move_incr = 3;
  s.location_lat = -122.42f;
  s.location_lon = 55.75f;
  const std::string r = Record();
  ASSERT_EQ(platform::Utf8Length(r), 88u);
  // substr counts bytes, so these offsets match the record's code points as long as the text
  // before them is ASCII.
  EXPECT_EQ(r.substr(0, 8), "ABCDX812");
  EXPECT_EQ(r.substr(8, 4), "1500");
  EXPECT_EQ(r.substr(12, 4), "9999");
  EXPECT_EQ(r.substr(20, 4), "0000");
  // Side and gender run from -1 to 1 and are stored one higher to fit a single digit: side 1
  // becomes "2", and gender -1 becomes "0" at offset 85.
  EXPECT_EQ(r.substr(24, 1), "2");
  // Two digits for the time limit, then two for the increment: 5 and 3 give "0503".
  EXPECT_EQ(r.substr(25, 4), "0503");
  EXPECT_EQ(r.substr(35, 20), "Ann                 ");
  // Coordinates have six places. "-122.42" is seven characters long and loses its last digit,
  // while "55.75" is padded with a space.
  EXPECT_EQ(r.substr(73, 6), "-122.4");
  EXPECT_EQ(r.substr(79, 6), "55.75 ");
  EXPECT_EQ(r.substr(85, 1), "0");

  auto p = NetConnector::NameToPlayerData(r, NetType::Photon);
  ASSERT_TRUE(p);
  // The id read back is the whole eight characters, both id_uniq and id_session. The three numbers
  // that follow come from the digits of "X812": 8, 1 and 2.
  EXPECT_EQ(p->id_uniq, "ABCDX812");
  EXPECT_EQ(p->gameversion, 8);
  EXPECT_EQ(p->self_tnet_port_id, 1);
  EXPECT_EQ(p->photon_multiplayer_id, 2);
  EXPECT_EQ(p->elo, 1500);
  EXPECT_EQ(p->wins, 9999);
  EXPECT_EQ(p->side, 1);
  EXPECT_EQ(p->time_limit, 5);
  EXPECT_EQ(p->time_move_incr, 3);
  // The reader keeps the padding, so the name comes back as three letters and seventeen spaces.
  EXPECT_EQ(p->name, "Ann                 ");
  EXPECT_EQ(p->loc_city, "") << "the city is hidden";
  // What was cut in writing is lost: -122.42 returns as -122.4.
  EXPECT_FLOAT_EQ(p->loc_lat, -122.4f);
  EXPECT_FLOAT_EQ(p->lov_lon, 55.75f);
  EXPECT_EQ(p->gender, -1);
  EXPECT_TRUE(p->source_photon);
  EXPECT_FALSE(p->source_tnet);
}

// Whatever the profile holds, the record keeps its shape: 88 code points, no
// control character, ";" or "=", side and gender one digit each.
struct Hostile {
  // One profile change that strains the record's layout. The lambdas capture nothing, which is
  // what lets them convert to a plain function pointer.
  const char* name;
  void (*set)(SessionManager::State&);
};
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

class RecordShape : public PlayerRecordTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(RecordShape, StaysExactlyEightyEightCleanCodePoints) {
  GetParam().set(SessionManager::S());
  const std::string r = Record();
  EXPECT_EQ(platform::Utf8Length(r), 88u) << r;
  // Walking over bytes is enough here, since the bytes of a multibyte UTF-8 character are all 0x80
  // or above. The cast matters: where char is signed, such bytes would be negative and would count
  // as control characters.
  for (char c : r) {
    EXPECT_FALSE(c == ';' || c == '=' || (static_cast<unsigned char>(c) < 0x20)) << r;
  }
  auto p = NetConnector::NameToPlayerData(r, NetType::Tnet);
  ASSERT_TRUE(p);
  // The limits must hold for side 7 and gender -5 too, so out-of-range values may not reach the
  // reader as they are.
  EXPECT_GE(p->side, -1);
  EXPECT_LE(p->side, 1);
  EXPECT_GE(p->gender, -1);
  EXPECT_LE(p->gender, 1);
}

// The multibyte name has 23 code points but 44 bytes; the field holds 20 code points, so a cut by
// bytes would give the wrong length or split a letter.
INSTANTIATE_TEST_SUITE_P(
    Profiles, RecordShape,
    ::testing::Values(
        Hostile{"long_name", [](auto& s) { s.player_name = "A name far longer than twenty letters"; }},
        Hostile{"multibyte_name", [](auto& s) { s.player_name = "Алексей Иванович Петров"; }},
        Hostile{"separators_in_name", [](auto& s) { s.player_name = "a=b;c\nd\te"; }},
        Hostile{"short_ids", [](auto& s) { s.id_uniq = "AB", s.id_session = ""; }},
        Hostile{"long_language", [](auto& s) { s.lang = "ENGLISH"; }},
        Hostile{"empty_language", [](auto& s) { s.lang = ""; }},
        Hostile{"side_out_of_range", [](auto& s) { s.side = 7; }},
        Hostile{"gender_out_of_range", [](auto& s) { s.player_gender = -5; }},
        Hostile{"huge_coordinates", [](auto& s) { s.location_lat = 1e30f, s.location_lon = -1e30f; }},
        Hostile{"multibyte_city_shown",
                [](auto& s) { s.location_city = "Санкт-Петербург;=", s.location_code = "RU"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The length to cut a record to, and which parts the reader should then find: anything at all, the
// fields after the name, and the longest move time at the very end.
struct Length {
  int length;
  bool parses;
  bool extended;
  bool movemax;
};
void PrintTo(const Length& l, std::ostream* os) { *os << l.length; }

class RecordLength : public PlayerRecordTest, public ::testing::WithParamInterface<Length> {};

TEST_P(RecordLength, ReadsWhatTheLengthHolds) {
  // A value other than 0 is needed to tell a field that was read from one that was left out.
  SessionManager::S().opt_time_movemax = 7;
  const std::string r = platform::Utf8Cut(Record(), static_cast<size_t>(GetParam().length));
  auto p = NetConnector::NameToPlayerData(r, NetType::Tnet);
  ASSERT_EQ(p.has_value(), GetParam().parses);
  if (!p) return;
  EXPECT_EQ(p->name, "Ann                 ");
  // The profile's gender is -1 and a missing one reads as 0, so the two cases cannot be confused.
  EXPECT_EQ(p->gender, GetParam().extended ? -1 : 0);
  EXPECT_EQ(p->flagCode.empty(), !GetParam().extended);
  EXPECT_EQ(p->time_movemax, GetParam().movemax ? 7 : 0);
}

// The lengths sit on the edges of the layout. The name ends at 35 + 20 = 55, so 54 is one short.
// Gender is at offset 85, so 86 is the first length to hold it. At 87 the longest move time still
// reads as 0, and at 88 it is whole.
INSTANTIATE_TEST_SUITE_P(Lengths, RecordLength,
                         ::testing::Values(Length{0, false, false, false}, Length{54, false, false, false},
                                           Length{55, true, false, false}, Length{86, true, true, false},
                                           Length{87, true, true, false}, Length{88, true, true, true}),
                         [](const auto& info) { return "length_" + std::to_string(info.param.length); });

TEST(PlayerRecordText, UniqNeedsEightCodePointsAndFieldsMeasureCodePoints) {
  EXPECT_FALSE(NetConnector::NameToUniq("ABCDEFG"));
  EXPECT_EQ(NetConnector::NameToUniq("ABCDEFGH"), "ABCDEFGH");
  // Nine two-byte letters are cut to eight letters, which are sixteen bytes.
  EXPECT_EQ(NetConnector::NameToUniq("ЖЖЖЖЖЖЖЖЖ"), "ЖЖЖЖЖЖЖЖ");
  EXPECT_EQ(NetConnector::StringFixedLen("Ёлка", 6), "Ёлка  ");
  EXPECT_EQ(NetConnector::Digit_to_FixedString(5, 3), "005");
  // The width is a minimum filled with zeros and also a ceiling: a value too wide becomes all
  // nines instead of pushing later fields along.
  EXPECT_EQ(NetConnector::Digit_to_FixedString(100, 3), "100");
  EXPECT_EQ(NetConnector::Digit_to_FixedString(12000, 4), "9999");
  EXPECT_EQ(NetConnector::Digit_to_FixedString(-1, 4), "0000");
  // A value that rounds to zero loses its minus sign, where plain printf formatting would give
  // "-0.00"; -0.5 keeps its sign.
  EXPECT_EQ(player_record::TwoDecimals(-0.004f), "0.00");
  EXPECT_EQ(player_record::TwoDecimals(-0.5f), "-0.50");
}

}  // namespace
