#pragma once
// The stand-in game server: the resident peer of a kit relay and a cloud relay,
// present in every channel and room under the server's fixed record. It answers
// registrations with every key of the answer, plays the rating (2), level (3)
// and echo (999) engines with the local engine, matches two waiting players,
// and relays lobby chat. It runs on whatever carries the relays: TCP in the
// game-server tool, the in-process network in tests.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/relay_hub.h"

class GameServer {
 public:
  GameServer(platform::net::RelayHub& kit, platform::net::RelayHub& cloud);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // The registration answer: every key with its value.
  static std::string RegistrationAnswer();
  // The search depth of an engine request.
  static int EngineDepth(int engine_id, int elo_or_level);

  int gamesStarted() const { return games_started_; }

  enum class Side { Kit, Cloud };

 private:
  struct Waiting {
    Side side;
    std::string room;
    int32_t player;
    std::string uniq;
    std::string record;
    int wanted_side;
  };

  void OnCall(Side via, const std::string& room, const platform::net::RelayPlayer& sender,
              const platform::net::RemoteCall& call);
  void Reply(Side via, const std::string& room, int32_t to, platform::net::RemoteCall call);
  void Register(Side via, const std::string& room, const platform::net::RelayPlayer& sender,
                const platform::net::RemoteCall& call);
  void EngineAnswer(Side via, const std::string& room, const platform::net::RelayPlayer& sender,
                    const platform::net::RemoteCall& call);
  void AutomachRegister(Side via, const std::string& room, const platform::net::RelayPlayer& sender,
                        const platform::net::RemoteCall& call);
  void AutomachCancel(const std::string& uniq);
  void MatchWaiting();
  void RelayChat(Side via, const std::string& room, const std::string& text);
  platform::net::RelayHub& Hub(Side side) { return side == Side::Kit ? kit_ : cloud_; }

  platform::net::RelayHub& kit_;
  platform::net::RelayHub& cloud_;
  std::vector<Waiting> waiting_;
  // The last answer per player, so a request that arrives on both transports is
  // searched once.
  std::map<std::string, std::pair<int, std::string>> last_answer_;
  int games_started_ = 0;
};
