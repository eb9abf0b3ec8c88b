// The stand-in server serves every player in turn: an engine search runs on a
// worker and never holds up the thread that serves the others, a search asked
// for twice is run once, and one sender's lobby chat is held to a rate.
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "protocol/online_call.h"
#include "server_fixture.h"
#include "platform/core/log.h"

namespace {

using online::MakeCall;

// A server whose finished searches wait in a mailbox until the test, as the
// serving thread, takes them.
struct PostedWorld {
  PostedWorld() {
    net.Listen("127.0.0.1", ServerWorld::kKitPort, kit);
    net.Listen("127.0.0.1", ServerWorld::kCloudPort, cloud);
  }
  // Waits for `count` finished searches and runs their answers.
  bool DeliverSearches(size_t count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
      {
        std::lock_guard lock(mutex);
        if (mailbox.size() >= count) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::vector<std::function<void()>> tasks;
    {
      std::lock_guard lock(mutex);
      tasks.swap(mailbox);
    }
    for (auto& t : tasks) t();
    delivered += tasks.size();
    return tasks.size() >= count;
  }
  static GameServer::Settings OneWorker() {
    GameServer::Settings s;
    s.engine_threads = 1;
    return s;
  }

  platform::net::LocalNetwork net{7};
  platform::net::RelayHub kit{"kit relay"};
  platform::net::RelayHub cloud{"cloud relay"};
  std::mutex mutex;
  std::vector<std::function<void()>> mailbox;
  size_t delivered = 0;
  GameServer server{kit, cloud, OneWorker(), [this](std::function<void()> task) {
                      std::lock_guard lock(mutex);
                      mailbox.push_back(std::move(task));
                    }};
};

const std::string kAfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
const std::string kAfterD4 = "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq - 0 1";

platform::net::RemoteCall LevelRequest(const std::string& uniq, const std::string& fen) {
  return MakeCall("MoveRequest2", 3, 9, 1, fen, uniq, std::string());
}

TEST(ServerEngines, ASearchRunsOnAWorkerThreadWhileOtherPlayersAreServed) {
  PostedWorld world;
  const std::string thinker_id = "THNKx810", other_id = "OTHRx810";
  Peer thinker(world.net, FakeRecord(thinker_id, "Thinker"), "tnet:3");
  Peer other(world.net, FakeRecord(other_id, "Other"), "tnet:3");
  // Both transports' copies of one request: one search answers both.
  thinker.ToServer(LevelRequest(thinker_id, kAfterE4));
  thinker.ToServer(LevelRequest(thinker_id, kAfterE4));
  other.ToServer(MakeCall("RegisterRequestUniversal", "player_uniq=" + other_id + ";", true));
  EXPECT_EQ(other.Heard("RegisterAnswerUniveral").size(), 1u) << "answered while the search runs";
  EXPECT_TRUE(thinker.Heard("MoveAnswer").empty()) << "the answer comes back through the serving thread";

  ASSERT_TRUE(world.DeliverSearches(1));
  const auto answers = thinker.Heard("MoveAnswer");
  ASSERT_EQ(answers.size(), 2u) << "one answer for each copy";
  EXPECT_EQ(answers[0].args, answers[1].args);
  const std::string move = std::get<std::string>(answers[0].args[2]);
  EXPECT_GE(move.size(), 4u);

  // The same ply again is answered from what was found; the first ply of
  // another game (another position) is searched afresh.
  thinker.ToServer(LevelRequest(thinker_id, kAfterE4));
  EXPECT_EQ(thinker.Heard("MoveAnswer").size(), 3u);
  thinker.ToServer(LevelRequest(thinker_id, kAfterD4));
  EXPECT_EQ(thinker.Heard("MoveAnswer").size(), 3u);
  ASSERT_TRUE(world.DeliverSearches(1));
  EXPECT_EQ(thinker.Heard("MoveAnswer").size(), 4u);
  EXPECT_EQ(world.delivered, 2u) << "two positions, two searches";
}

TEST(ServerRelayChat, HoldsEachSenderToItsRate) {
  ServerWorld world;
  Peer flooder(world.net, FakeRecord("FLODx810", "Flooder"), "tnet:1");
  Peer talker(world.net, FakeRecord("TALKx810", "Talker"), "tnet:1");
  platform::LogCapture log;
  for (int i = 0; i < 8; ++i) {
    flooder.client.Send(platform::net::kAllPlayers,
                        MakeCall("ChatMessagesToServer2", "line " + std::to_string(i), std::string("FLODx810")));
  }
  flooder.Poll();
  talker.client.Send(platform::net::kAllPlayers, MakeCall("ChatMessagesToServer2", "hello", std::string("TALKx810")));
  std::vector<std::string> relayed;
  for (const auto& call : talker.Heard("ChatMessageFromServer")) relayed.push_back(std::get<std::string>(call.args[0]));
  EXPECT_EQ(relayed, (std::vector<std::string>{"line 0", "line 1", "line 2", "line 3", "line 4", "hello"}))
      << "five lines at once, and the next sender is not held";
  EXPECT_EQ(log.Count("lobby chat of FLODx810 held back"), 1u) << "once per run of dropped lines";
}

}  // namespace
