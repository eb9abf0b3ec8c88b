// The stand-in server's relays read names as player records: nobody passes for
// the server however the name is spelt, names and relayed chat lines are cleaned
// and capped as a device cleans them, and one player id holds one connection.
#include <string>
#include <vector>

#include "protocol/chat_line.h"
#include "protocol/online_call.h"
#include "server_fixture.h"
#include "platform/core/log.h"

namespace {

using online::MakeCall;

// Connects bare peers under crafted names and checks what the relay admits, what it shows to
// others and what it logs. The name cases run through one parameterized test, which expects a
// refusal and its log line to go together. The remaining tests compare the relay's output with
// CleanRecord and CleanChatLine, the functions that define the cleaned form, and add direct checks
// on length and forbidden characters.
struct NameCase {
  const char* name;
  std::string network_name;
  bool admitted;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ServerName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ServerName, IsRefusedInEverySpelling) {
  ServerWorld world;
  platform::LogCapture log;
  Peer peer(world.net, GetParam().network_name);
  EXPECT_EQ(peer.client.isConnected(), GetParam().admitted);
  // Checked in both directions: a refused name must leave this line, and an admitted one must not.
  EXPECT_EQ(log.Contains("claimed the resident's name"), !GetParam().admitted);
}

// Overwrites characters in place, so the record keeps its length and later fields their offsets.
// With at 8 and "2799", characters 8 to 11 are replaced. The text must end inside the record,
// since substr throws when its start lies past the end.
std::string WithField(const std::string& record, size_t at, const std::string& text) {
  return record.substr(0, at) + text + record.substr(at + text.size());
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, ServerName,
    ::testing::Values(
        NameCase{"exact", online::ServerRecord(), false},
        NameCase{"padded_to_a_full_record", player_record::StringFixedLen(online::ServerRecord(), 88), false},
        NameCase{"padded_in_front", "   " + online::ServerRecord(), false},
        NameCase{"rating_digits_changed", WithField(online::ServerRecord(), 8, "2799"), false},
        NameCase{"session_digits_changed", WithField(online::ServerRecord(), 4, "0911"), false},
        NameCase{"bare_marker", "#GAME#SERVER#", false},
        NameCase{"marker_spaced_and_lower_case", FakeRecord("ABCDx810", "# game # server #"), false},
        NameCase{"marker_with_control_characters", FakeRecord("ABCDx810", "#GAME\t#SERVER\x01#"), false},
        NameCase{"a_player_who_likes_servers", FakeRecord("ABCDx810", "Game Server Fan"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServerRelayNames, AreCleanedAndCappedAsADeviceWritesThem) {
  ServerWorld world;
  // The 40 extra letters push the record past its 88 characters, so capping is tested along with
  // cleaning.
  const std::string raw = FakeRecord("ABCDx810", "semi;colon=eq\x07") + std::string(40, 'z');
  Peer dirty(world.net, raw);
  Peer watcher(world.net, FakeRecord("WTCHx810", "Watcher"));
  dirty.client.Join("tnet:1", 9999, "");
  watcher.client.Join("tnet:1", 9999, "");
  dirty.Poll();
  watcher.Poll();
  // The two peers and the resident server make three. Stopping here on a mismatch also keeps the
  // index below in range.
  ASSERT_EQ(watcher.client.players().size(), 3u);
  const std::string shown = watcher.client.players()[1].name;
  EXPECT_EQ(shown, player_record::CleanRecord(raw));
  EXPECT_EQ(shown.size(), 88u);
  EXPECT_EQ(shown.find_first_of(";=\x07"), std::string::npos);
}

TEST(ServerRelayNames, OnePlayerIdHoldsOneConnection) {
  ServerWorld world;
  Peer first(world.net, FakeRecord("ABCDx810", "First"));
  platform::LogCapture log;
  Peer second(world.net, FakeRecord("ABCDx810", "Same id, other name"));
  EXPECT_TRUE(first.client.isConnected());
  // The id at the front of the record decides, not the display name: a different name does not
  // help, and the connection already open is the one that stays.
  EXPECT_FALSE(second.client.isConnected());
  EXPECT_TRUE(log.Contains("gave the name of ABCDx810, who is connected, without its token, refused"));
}

TEST(ServerRelayChat, RelaysALobbyLineCleanedAndCapped) {
  ServerWorld world;
  Peer talker(world.net, FakeRecord("TALKx810", "Talker"));
  talker.client.Join("tnet:1", 9999, "");
  talker.Poll();
  // The long tail keeps the line over the limit even after cleaning has removed characters, so the
  // relayed line must come out at exactly kChatLineLength.
  const std::string line = "[739E0E]Talker: [-]\x1b[2Jhi\r\nthere" + std::string(400, '!');
  talker.client.Send(platform::net::kAllPlayers, MakeCall("ChatMessagesToServer2", line, std::string("TALKx810")));
  talker.Poll();
  std::vector<std::string> relayed;
  for (const auto& call : talker.heard) {
    if (call.name == "ChatMessageFromServer") relayed.push_back(std::get<std::string>(call.args[0]));
  }
  ASSERT_EQ(relayed.size(), 1u);
  EXPECT_EQ(relayed[0], online::CleanChatLine(line));
  EXPECT_EQ(relayed[0].size(), online::kChatLineLength);
  EXPECT_EQ(relayed[0].find_first_of("\x1b\r\n"), std::string::npos);
}

}  // namespace
