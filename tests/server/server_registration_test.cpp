// The stand-in server answers a registration only for the player who sent it,
// with every key of its answer and the items it was started with in place.
#include <string>
#include <vector>

#include "protocol/key_value_items.h"
#include "protocol/online_call.h"
#include "protocol/registration_answer_keys.h"
#include "protocol/server_calls.h"
#include "server_fixture.h"
#include "platform/core/log.h"

namespace {

using online::MakeCall;
namespace calls = online::server_calls;

// Sends registration requests from a peer whose record carries this id and checks the answer that
// comes back. The parameterized test varies the request text and expects either one answer or none
// plus a log line. The other tests take the answer string apart with key_value_items, first as the
// server builds it by default and then with items passed in through the settings.
const std::string kOwnId = "REGSx810";

struct RequestCase {
  const char* name;
  std::string request;
  bool answered;
};
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class RegistrationRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RegistrationRequest, IsAnsweredOnlyWhenItSpeaksForItsSender) {
  ServerWorld world;
  Peer peer(world.net, FakeRecord(kOwnId, "Registers"), "tnet:3");
  platform::LogCapture log;
  peer.ToServer(MakeCall(calls::kRegisterRequest, GetParam().request, true));
  const auto answers = peer.Heard(calls::kRegisterAnswer);
  ASSERT_EQ(answers.size(), GetParam().answered ? 1u : 0u);
  // Silence alone could also mean a lost call; the log line shows that the request arrived and was
  // turned down.
  EXPECT_EQ(log.Contains("registration that names another player ignored"), !GetParam().answered);
  if (!answers.empty()) {
    EXPECT_EQ(std::get<std::string>(answers[0].args[0]), kOwnId);
    EXPECT_EQ(std::get<std::string>(answers[0].args[1]), GameServer::RegistrationAnswer());
  }
}

// A broken item such as "lang" without a value does not spoil the ones after it. The id has to
// match whole, so the own id followed by "=x" is refused, just like a missing id.
INSTANTIATE_TEST_SUITE_P(
    Requests, RegistrationRequest,
    ::testing::Values(RequestCase{"own_id", "lang=ENG;player_uniq=" + kOwnId + ";", true},
                      RequestCase{"own_id_after_a_broken_item", "lang;player_uniq=" + kOwnId + ";", true},
                      RequestCase{"another_players_id", "player_uniq=OTHRx810;", false},
                      RequestCase{"no_id", "lang=ENG;", false},
                      RequestCase{"own_id_with_more_after_it", "player_uniq=" + kOwnId + "=x;", false},
                      RequestCase{"empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegistrationAnswer, WritesEveryKeyOnceWithAValue) {
  std::vector<std::string> written;
  for (const std::string& item : key_value_items::Items(GameServer::RegistrationAnswer())) {
    // The answer ends with a semicolon, so splitting can leave an empty last piece that is no key.
    if (item.empty()) continue;
    const auto kv = key_value_items::KeyAndValue(item);
    // Must stop here on failure, because kv is dereferenced next.
    ASSERT_TRUE(kv) << item;
    written.push_back(kv->first);
  }
  const std::vector<std::string> all(std::begin(registration_answer_keys::kAll),
                                     std::end(registration_answer_keys::kAll));
  // Comparing whole lists catches a missing key, a repeated one and a changed order alike.
  EXPECT_EQ(written, all);
}

TEST(RegistrationAnswer, TakesTheItemsTheServerWasStartedWith) {
  platform::net::LocalNetwork net{7};
  platform::net::RelayHub kit{"kit relay"};
  platform::net::RelayHub cloud{"cloud relay"};
  // The peer connects through the kit port, so the cloud relay is handed to the server but needs
  // no listener.
  net.Listen("127.0.0.1", ServerWorld::kKitPort, kit);
  GameServer::Settings settings;
  // No move is requested in this test, so the server gets by without engine workers.
  settings.engine_threads = 0;
  // The first key already exists in the default answer and the second does not, which is why the
  // item count below grows by one and not by two.
  settings.answer_items = {"backup_timeout=5", "extra_key=1"};
  GameServer server{kit, cloud, settings};
  Peer peer(net, FakeRecord(kOwnId, "Registers"), "tnet:3");
  peer.ToServer(MakeCall(calls::kRegisterRequest, "player_uniq=" + kOwnId + ";", true));
  const auto answers = peer.Heard(calls::kRegisterAnswer);
  ASSERT_EQ(answers.size(), 1u);
  const std::string answer = std::get<std::string>(answers[0].args[1]);
  const auto items = key_value_items::Items(answer);
  EXPECT_EQ(key_value_items::Lookup(items, "backup_timeout"), "5") << "replaced in place";
  EXPECT_EQ(key_value_items::Lookup(items, "extra_key"), "1") << "added";
  EXPECT_EQ(key_value_items::Lookup(items, "disconnection_timeout_self"), "90") << "the others kept";
  EXPECT_EQ(items.size(), key_value_items::Items(GameServer::RegistrationAnswer()).size() + 1);
  // Merging must leave no empty item in the middle and must keep the closing semicolon.
  EXPECT_EQ(answer.find(";;"), std::string::npos);
  EXPECT_EQ(answer.back(), ';');
}

}  // namespace
