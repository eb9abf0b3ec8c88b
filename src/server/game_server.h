#pragma once
// The stand-in game server: the resident peer of a kit relay and a cloud relay,
// present in every channel and room under the server's fixed record. It answers
// registrations with every key of the answer, plays the rating (2), level (3)
// and echo (999) engines with the local engine on worker threads, matches
// waiting players whose filters and sides fit, and relays lobby chat within a
// rate per sender. It runs on whatever carries the relays: TCP in the
// game-server tool, the in-process network in tests.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/chat_limiter.h"
#include "server/engine_pool.h"
#include "server/match_queue.h"
#include "platform/net/relay_hub.h"

class GameServer {
 public:
  struct Settings {
    // Worker threads for engine searches; 0 searches on the serving thread.
    int engine_threads = 2;
    ChatLimiter::Settings chat;
    matching::MatchQueue::Settings matching;
    // "key=value" items that replace or add to the registration answer.
    std::vector<std::string> answer_items;
    // Seconds on a monotonic clock; the steady clock when empty.
    std::function<double()> clock;
  };

  // `post` runs a task on the thread that serves the relays; searches run on
  // worker threads only when it is given.
  GameServer(platform::net::RelayHub& kit, platform::net::RelayHub& cloud, Settings settings,
             EnginePool::Post post = nullptr);
  // The default settings, searches on the serving thread.
  GameServer(platform::net::RelayHub& kit, platform::net::RelayHub& cloud);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // The registration answer: every key with its value.
  static std::string RegistrationAnswer();
  // The search depth of an engine request.
  static int EngineDepth(int engine_id, int elo_or_level);

  // Time-outs of the matching round; the serving thread calls it about once a second.
  void Tick();

  int gamesStarted() const { return games_started_; }
  size_t waitingCount() const { return queue_.waitingCount(); }

 private:
  using Transport = matching::Transport;
  using Address = matching::Address;

  void OnCall(Transport via, const std::string& room, const platform::net::RelayPlayer& sender,
              const platform::net::RemoteCall& call);
  void Reply(const Address& to, const platform::net::RemoteCall& call);
  void Register(const Address& from, const platform::net::RelayPlayer& sender,
                const platform::net::RemoteCall& call);
  void EngineAnswer(const Address& from, const platform::net::RelayPlayer& sender,
                    const platform::net::RemoteCall& call);
  void AutomachRegister(const Address& from, const platform::net::RelayPlayer& sender,
                        const platform::net::RemoteCall& call);
  void AutomachFeedback(const platform::net::RelayPlayer& sender, const platform::net::RemoteCall& call);
  // Sends what the matching queue decided.
  void SendMatching();
  void RelayChat(const Address& from, const platform::net::RelayPlayer& sender, const std::string& text);
  platform::net::RelayHub& Hub(Transport via) { return via == Transport::Kit ? kit_ : cloud_; }
  double Now() const;

  platform::net::RelayHub& kit_;
  platform::net::RelayHub& cloud_;
  Settings settings_;
  std::string answer_;
  matching::MatchQueue queue_;
  ChatLimiter chat_;
  int games_started_ = 0;

  // The last answer per player, so a request that arrives on both transports is
  // searched once; searches under way collect who waits for them.
  struct Answer {
    int move_num = 0;
    std::string fen;
    std::string move;
  };
  struct Pending {
    int move_num = 0;
    std::string fen;
    std::vector<Address> waiting;
  };
  std::map<std::string, Answer> last_answer_;
  std::map<std::string, Pending> searching_;
  // Answers posted back after the server is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  EnginePool engines_;
};
