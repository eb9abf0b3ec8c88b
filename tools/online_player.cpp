// A headless player for the loopback tests of online play:
//   online-player --side white|black --moves m1,m2,... [--kit-port N]
//                 [--cloud-port M] [--chat TEXT] [--games G] [--quit-after K]
//                 [--seconds S]
// Registers with the game server and, G times in a row (default 1), asks for an
// automatic match on its side, plays its scripted moves when it is to move, and
// sends one in-game chat line after the opponent's first move. It prints "game
// started" when a game begins, and after each game "result <condition> <fen>"
// and "chat <last chat line>"; once the game screen's disconnection indicator
// shows it prints "indicator own" or "indicator opponent". With
// --quit-after it drops dead (no goodbye) once K of its moves are confirmed. It
// exits 0 when all games have ended and 1 when they have not within S seconds
// (default 60).
#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/scenes.h"
#include "board/drag_mouse_orbit.h"
#include "chess/move_text.h"
#include "game_screen/play_menu_manager.h"
#include "online/net_connector.h"
#include "online/network_manager.h"
#include "online/online_views.h"
#include "online/photon_network_manager.h"
#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/net/relay_client.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

namespace {

// Frames of 1/30 s a few milliseconds apart: the game runs faster than real
// time, and a process that falls behind loses no time on its clocks.
constexpr float kFrame = 1.0f / 30.0f;

struct Options {
  int side = 0;
  std::vector<std::string> moves;
  int kit_port = 5227;
  int cloud_port = PhotonNetworkManager::port;
  std::string chat;
  int games = 1;
  int quit_after = 0;  // 0: never
  int seconds = 60;
};

std::optional<int> Number(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--side") {
      o.side = value == "white" ? 1 : value == "black" ? -1 : 0;
    } else if (key == "--moves") {
      std::stringstream list(value);
      for (std::string m; std::getline(list, m, ',');) o.moves.push_back(m);
    } else if (key == "--chat") {
      o.chat = value;
    } else {
      auto n = Number(value);
      if (!n) return std::nullopt;
      if (key == "--kit-port") o.kit_port = *n;
      else if (key == "--cloud-port") o.cloud_port = *n;
      else if (key == "--seconds") o.seconds = *n;
      else if (key == "--games") o.games = *n;
      else if (key == "--quit-after") o.quit_after = *n;
      else return std::nullopt;
    }
  }
  if (o.side == 0 || o.games < 1 || argc % 2 == 0) return std::nullopt;
  return o;
}

// The search screen of the matching: remembers the match it is given.
struct MatchCatcher : AutomatchSearchView {
  void SetPcount(int) override {}
  void OnMach(const std::string& record, int, int, int, int tnet_id, int ph_id, int side, bool) override {
    opponent = record, kit_slot = tnet_id, cloud_port = ph_id, own_side = side;
  }
  std::string opponent;
  int kit_slot = 0, cloud_port = 0, own_side = 0;
};

class Player {
 public:
  explicit Player(const Options& o) : options_(o), deadline_(std::chrono::steady_clock::now() + std::chrono::seconds(o.seconds)) {
    data_dir_ = std::filesystem::temp_directory_path() /
                ("online_player_" + std::to_string(::getpid()));
    platform::DeviceOptions device;
    device.persistent_data_path = data_dir_.string();
    device.random_seed = static_cast<uint64_t>(::getpid()) * 7919u;
    host_ = std::make_unique<platform::HeadlessHost>(device, RegisterGameScenes);
    host_->Run([&] {
      platform::net::UseTcpTransport();
      NetworkManager::S().server_main_port = o.kit_port;
      PhotonNetworkManager::S().cloud_port = o.cloud_port;
      platform::GameObject::Create("SessionManager").AddComponent<SessionManager>();
      platform::GameObject::Create("NetConnector").AddComponent<NetConnector>();
    });
  }
  ~Player() {
    host_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data_dir_, ignored);
  }

  int Run() {
    host_->Run([] { SessionManager::OnMainMenu(); });
    if (!StepUntil([] { return SessionManager::S().registered; })) return Fail("not registered");
    for (int game = 0; game < options_.games; ++game) {
      if (int failed = PlayOneGame()) return failed;
    }
    return 0;
  }

 private:
  int PlayOneGame() {
    match_ = MatchCatcher{};
    host_->Run([&] {
      // The side asked for travels in the request (and the record).
      SessionManager::S().side = SessionManager::S().opt_side = options_.side;
      NetConnector::instance()->InitAutomach(&filter_, nullptr, 1);
      NetConnector::instance()->InitAutomach(nullptr, &match_, 2);
    });
    if (!StepUntil([&] { return match_.own_side != 0; })) return Fail("no match");
    if (match_.own_side != options_.side) return Fail("matched on the other side");
    StartGame();
    Print("game started");
    size_t next = 0;
    bool chat_sent = false;
    std::array<bool, 2> indicator_seen{};
    while (!Expired()) {
      Step();
      ChessManager* chess = host_->Run([] { return platform::FindObjectOfType<ChessManager>(); });
      if (chess == nullptr) continue;
      for (int slot : {0, 1}) {
        if (indicator_seen[slot] || !IndicatorShown(slot)) continue;
        indicator_seen[slot] = true;
        Print(slot == 0 ? "indicator own" : "indicator opponent");
      }
      if (host_->Run([&] { return chess->GetGameOver(); })) break;
      // After the opponent's first move the opponent is surely in the game's room.
      if (!chat_sent && !options_.chat.empty() && host_->Run([&] { return chess->move_num >= 2; })) {
        host_->Run([&] { NetConnector::instance()->ChatMessageSend(options_.chat, false); });
        chat_sent = true;
      }
      if (options_.quit_after > 0 && next == static_cast<size_t>(options_.quit_after) &&
          host_->Run([] { return !NetConnector::instance()->mTransmitt; })) {
        Print("quitting");
        std::_Exit(0);  // as a crashed or killed app: no goodbye to anyone
      }
      if (next < options_.moves.size() && LocalTurn(*chess)) MakeMove(*chess, options_.moves[next++]);
    }
    if (Expired()) return Fail("the game did not end");
    // A little longer, so the last confirmations and the chat echo arrive.
    for (int i = 0; i < 60; ++i) Step();
    host_->Run([] {
      std::printf("result %d %s\n", static_cast<int>(ChessManager::S().game_condition), ChessManager::S().fen.c_str());
      std::printf("chat %s\n", NetConnector::instance()->chat_last_message.c_str());
    });
    std::fflush(stdout);
    // Back to the menus, as a player leaving the game-over panel.
    host_->LoadScene(kMenusScene);
    host_->Run([] { SessionManager::OnMainMenu(); });
    Step();
    return 0;
  }

  // The game screen's disconnection indicator of a slot: 0 own, 1 the opponent's.
  bool IndicatorShown(int slot) {
    return host_->Run([slot] {
      const PlayMenuManager* menu = PlayMenuManager::instance();
      const platform::GameObject* indicator =
          menu ? menu->offlineIndicator_root[static_cast<size_t>(slot)].get() : nullptr;
      return indicator != nullptr && indicator->activeSelf();
    });
  }

  void Print(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
  }

 private:
  bool Expired() const { return std::chrono::steady_clock::now() > deadline_; }
  void Step() {
    host_->Step(1, kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  template <class F>
  bool StepUntil(F&& done) {
    while (!Expired()) {
      Step();
      if (host_->Run(done)) return true;
    }
    return false;
  }
  int Fail(const char* why) {
    std::printf("failed %s\n", why);
    std::fflush(stdout);
    return 1;
  }

  void StartGame() {
    host_->Run([&] {
      Marrowick::OnlineGameInfo info;
      info.player_opponent = *NetConnector::NameToPlayerData(match_.opponent, NetType::Tnet);
      info.player_side = match_.own_side;
      info.tnet_port_id = match_.kit_slot;
      info.ph_port_id = match_.cloud_port;
      info.tnet_channel_id = NetConnector::GameChannel(match_.kit_slot, match_.cloud_port, info.player_opponent.gameversion);
      info.ph_server_id = PhotonNetworkManager::GetServerMain();
      info.ph_room_id = match_.own_side == 1 ? SessionManager::GetPlayerUniq() : info.player_opponent.id_uniq;
      SessionManager::SetOnlineGameInfo(info);
      SessionManager::SetGameMode(GameMode::Online);
      SessionManager::S().side = match_.own_side;
      NetConnector::instance()->PrepareTimers();
    });
    host_->LoadScene(kGameScene);
  }

  bool LocalTurn(ChessManager& chess) {
    return host_->Run([&] {
      const auto* camera = platform::FindObjectOfType<DragMouseOrbit>();
      return chess.GetVisualsState() && !chess.turn_pending && (camera == nullptr || !camera->camera_intro) &&
             chess.active_side == SessionManager::GetSide();
    });
  }

  void MakeMove(ChessManager& chess, const std::string& text) {
    const auto move = chess::ParseCoordinateMove(text);
    if (!move) return;
    host_->Run([&] { chess.MakeBoardMove(move->from, move->to, move->promotion ? std::string(1, move->promotion) : ""); });
  }

  Options options_;
  std::chrono::steady_clock::time_point deadline_;
  std::filesystem::path data_dir_;
  std::unique_ptr<platform::HeadlessHost> host_;
  // Any opponent and any time control.
  AutomatchFilterView filter_ = AutomatchFilterView::Widest();
  MatchCatcher match_;
};

}  // namespace

int main(int argc, char** argv) {
  const auto options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: online-player --side white|black --moves m1,m2,... [--kit-port N] "
                         "[--cloud-port M] [--chat TEXT] [--games G] [--quit-after K] [--seconds S]\n");
    return 2;
  }
  platform::Log::SetConsoleLevel(platform::LogLevel::Error);
  Player player(*options);
  return player.Run();
}
