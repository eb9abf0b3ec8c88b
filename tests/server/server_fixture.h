#pragma once
// The stand-in game server on the in-process network: a kit relay and a cloud
// relay on the ports the devices use, the server resident in both, and bare
// relay clients that speak to it as a device's transport would.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/player_record.h"
#include "server/game_server.h"
#include "platform/net/local_network.h"
#include "platform/net/relay_client.h"
#include "platform/net/relay_hub.h"

struct ServerWorld {
  static constexpr int kKitPort = 5227;
  static constexpr int kCloudPort = 5055;
  explicit ServerWorld(uint64_t seed = 7) : net(seed) {
    net.Listen("127.0.0.1", kKitPort, kit);
    net.Listen("127.0.0.1", kCloudPort, cloud);
  }
  platform::net::LocalNetwork net;
  platform::net::RelayHub kit{"kit relay"};
  platform::net::RelayHub cloud{"cloud relay"};
  GameServer server{kit, cloud};
};

// A player record for a peer that is not a device of the test.
inline std::string FakeRecord(const std::string& uniq, const std::string& name) {
  return player_record::StringFixedLen(uniq + "1500" "000000000000" "1" "0000" "ENG" "100" + name, 88);
}

// A bare client of the kit relay that keeps every call it hears.
struct Peer {
  Peer(platform::net::LocalNetwork& net, const std::string& name) {
    client.listener.on_call = [this](const platform::net::RelayPlayer&, const platform::net::RemoteCall& c) {
      heard.push_back(c);
    };
    client.Connect("127.0.0.1", ServerWorld::kKitPort, name, net.Factory());
    Poll();
  }
  Peer(platform::net::LocalNetwork& net, const std::string& name, const std::string& room) : Peer(net, name) {
    client.Join(room, 9999, "");
    Poll();
  }
  void Poll() {
    for (int i = 0; i < 3; ++i) client.Poll();
  }
  void ToServer(platform::net::RemoteCall call) {
    client.Send(platform::net::RelayHub::kResidentId, std::move(call));
    Poll();
  }
  // The calls of this name heard so far.
  std::vector<platform::net::RemoteCall> Heard(const std::string& name) {
    Poll();
    std::vector<platform::net::RemoteCall> found;
    for (const auto& c : heard) {
      if (c.name == name) found.push_back(c);
    }
    return found;
  }
  platform::net::RelayClient client{"peer"};
  std::vector<platform::net::RemoteCall> heard;
};
