#pragma once
// Online play on the in-process network: the stand-in game server sits on a kit
// relay and a cloud relay, and every device is its own HeadlessHost with the
// session hub and the online controller, wired to the network instead of TCP.
// Devices step in turn, frame by frame, on their virtual clocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../server/server_fixture.h"
#include "app/scenes.h"
#include "board/drag_mouse_orbit.h"
#include "chess/move_text.h"
#include "game_screen/play_menu_manager.h"
#include "online/net_connector.h"
#include "online/network_manager.h"
#include "online/photon_network_manager.h"
#include "protocol/player_record.h"
#include "online/rfc_manager.h"
#include "platform/host/headless_host.h"
#include "platform/net/local_network.h"
#include "platform/net/relay_client.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

// The devices meet on the stand-in server's network.
using OnlineWorld = ServerWorld;
static_assert(ServerWorld::kCloudPort == PhotonNetworkManager::port, "devices look for the cloud where it listens");

class Device {
 public:
  // Unless `background_lookups`, the server's address and the device's external
  // address are given up front, so no frame waits on a background thread.
  Device(OnlineWorld& world, const std::string& name, uint64_t seed, bool background_lookups = false) {
    dir_ = std::filesystem::temp_directory_path() / ("online_device_" + name + "_" + std::to_string(seed));
    std::filesystem::remove_all(dir_);
    platform::DeviceOptions options;
    options.persistent_data_path = dir_.string();
    options.random_seed = seed;
    options.device_id = "device-" + name;
    host_ = std::make_unique<platform::HeadlessHost>(options, RegisterGameScenes);
    host_->Run([&] {
      platform::net::SetDeviceLinkFactory(world.net.Factory());
      platform::GameObject::Create("SessionManager").AddComponent<SessionManager>();
      platform::GameObject::Create("NetConnector").AddComponent<NetConnector>();
      SessionManager::S().player_name = name;
      if (!background_lookups) {
        NetworkManager* kit = NetworkManager::instance();
        kit->SetServerIpPredefined("127.0.0.1", "127.0.0.1");
        kit->ip_local = "127.0.0.1";
        SessionManager::SetIP("127.0.0.1");
      }
    });
    host_->Step(1, kFrame);
  }
  ~Device() {
    host_.reset();
    std::filesystem::remove_all(dir_);
  }

  static constexpr float kFrame = 1.0f / 30.0f;

  template <class F>
  decltype(auto) Run(F&& f) {
    return host_->Run(std::forward<F>(f));
  }
  platform::HeadlessHost& host() { return *host_; }
  NetConnector& net() { return *Run([] { return NetConnector::instance(); }); }
  std::string Record() { return Run([] { return NetConnector::RawPlayerName(); }); }
  std::string Uniq() { return Run([] { return SessionManager::GetPlayerUniq(); }); }
  bool Registered() { return Run([] { return SessionManager::S().registered; }); }
  ChessManager* Chess() { return Run([] { return platform::FindObjectOfType<ChessManager>(); }); }
  std::string Fen() { return Run([] { return ChessManager::S().fen; }); }
  GameCondition Condition() { return Run([] { return ChessManager::S().game_condition; }); }
  bool GameOver() {
    ChessManager* chess = Chess();
    return chess != nullptr && Run([&] { return chess->GetGameOver(); });
  }
  // The board is idle and this player is to move.
  bool LocalTurn() {
    ChessManager* chess = Chess();
    if (chess == nullptr) return false;
    return Run([&] {
      const auto* camera = platform::FindObjectOfType<DragMouseOrbit>();
      return chess->GetVisualsState() && !chess->turn_pending && (camera == nullptr || !camera->camera_intro) &&
             !chess->GetGameOver() && chess->active_side == SessionManager::GetSide();
    });
  }
  void Move(std::string_view coordinates) {
    const auto move = chess::ParseCoordinateMove(coordinates);
    ASSERT_TRUE(move);
    ChessManager* chess = Chess();
    Run([&] { chess->MakeBoardMove(move->from, move->to, move->promotion ? std::string(1, move->promotion) : ""); });
  }

  // Sets up an online game against the player of `opponent_record` as the
  // lobby would, and loads the game scene.
  void StartOnlineGame(const std::string& opponent_record, int side, const std::string& room) {
    Run([&] {
      SessionManager::State& s = SessionManager::S();
      Marrowick::OnlineGameInfo info;
      info.player_opponent = *NetConnector::NameToPlayerData(opponent_record, NetType::Tnet);
      info.player_side = side;
      info.tnet_port_id = 1;
      info.ph_port_id = 0;
      info.tnet_channel_id = NetConnector::GameChannel(1, 0, info.player_opponent.gameversion);
      info.ph_server_id = PhotonNetworkManager::GetServerMain();
      info.ph_room_id = room;
      SessionManager::SetOnlineGameInfo(info);
      SessionManager::SetGameMode(GameMode::Online);
      s.side = side;
      NetConnector::instance()->PrepareTimers();
    });
    ASSERT_TRUE(host_->LoadScene(kGameScene));
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<platform::HeadlessHost> host_;
};

// Steps every device one frame in turn until done() holds; false after max_frames.
inline bool StepUntil(std::vector<Device*> devices, const std::function<bool()>& done, int max_frames,
                      float frame = Device::kFrame) {
  for (int i = 0; i < max_frames; ++i) {
    for (Device* d : devices) d->host().Step(1, frame);
    if (done()) return true;
  }
  return false;
}

