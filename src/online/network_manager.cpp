/*
 * Keeps the link to the game server in step with the last request. SetConnection records the
 * channel, name and partner; Update connects while a name is requested and no link is up, and a
 * successful connect joins the channel. Connect needs ip_endpoint, which comes from the predefined
 * servers or from the resolve thread. Kit callbacks become lobby events for NetConnector. The
 * worker threads exchange data with this object only through loops_, which Update empties once per
 * frame.
 */
#include "online/network_manager.h"

#include <algorithm>
#include <charconv>

#include "online/net_connector.h"
#include "online/network_loops.h"
#include "protocol/player_record.h"
#include "online/rfc_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/single_instance.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"
#include "menus/menus_hooks.h"
#include "session/session_hooks.h"
#include "session/session_manager.h"

namespace {

constexpr int kChannelPlayerLimit = 9999;
constexpr const char* kChannelPrefix = "tnet:";
// Seconds after a disconnection before the kit connects again.
constexpr float kReconnectDelay = 1.0f;

// Channel 3 becomes "tnet:3". currentChannel parses the same form back, so the two must change
// together.
std::string ChannelRoom(int channel) { return kChannelPrefix + std::to_string(channel); }

bool IsLobbyChannel(int channel) { return channel == SessionManager::GetLobbyChannel(); }

// The matching channel when the lobby has the matching screens' own number.
constexpr int kSpareMatchingChannel = 5;

}  // namespace

NetworkManager::NetworkManager() : loops_(std::make_shared<Loops>()) {
  if (!platform::DeviceContext::TryCurrent()) return;
  SessionHooks::S().SetServerIpPredefined = [](const std::string& main_ip, const std::string& backup_ip) {
    // The instance is looked up on each call instead of capturing this, so the hook does nothing
    // when no manager is registered.
    if (NetworkManager* network = instance()) network->SetServerIpPredefined(main_ip, backup_ip);
  };
  MenusHooks::S().IsStatusOnline = [] {
    const NetworkManager* network = instance();
    return network != nullptr && network->status_online;
  };
}

NetworkManager::~NetworkManager() {
  // Destroying a std::thread that is still joinable terminates the program, so the threads are
  // joined here even if OnDestroy did not run. A second StopLoops is harmless because joined
  // threads are no longer joinable.
  StopLoops();
  if (!platform::EndsLastInstance(*this)) return;
  SessionHooks::S().SetServerIpPredefined = nullptr;
  MenusHooks::S().IsStatusOnline = nullptr;
}

void NetworkManager::Awake() {
  // An instance that fails the claim stays inert: it gets no callbacks, poll hook or thread, and
  // poll_hook_ remains -1 for OnDestroy.
  if (!platform::ClaimSingleInstance(S().instance, *this)) return;
  State& s = S();
  s.server_GamePorts = {5327, 5427, 5527, 5627, 5727};
  server_main_hostname = s.server_main_hostname;
  server_backup_hostname = s.server_backup_hostname;
  hostname_to_resolve = server_main_hostname;
  server_port = s.server_main_port;
  WireCallbacks();
  poll_hook_ = gameObject().world().AddFrameHook(platform::FramePhase::Poll, [this] { kit_.Poll(); });
  StartLocalLoop();
}

void NetworkManager::OnDestroy() {
  if (poll_hook_ >= 0) gameObject().world().RemoveFrameHook(poll_hook_);
  poll_hook_ = -1;
  // The listener is emptied before the link closes, so nothing the kit reports while closing
  // reaches this object.
  kit_.listener = {};
  kit_.Disconnect();
  StopLoops();
}

void NetworkManager::WireCallbacks() {
  kit_.listener.on_connect = [this](bool ok, const std::string& message) { OnNetworkConnect(ok, message); };
  kit_.listener.on_disconnect = [this] { OnNetworkDisconnect(); };
  kit_.listener.on_join = [this](bool ok, const std::string& message) { OnNetworkJoinChannel(ok, message); };
  kit_.listener.on_leave = [this] { OnNetworkLeaveChannel(); };
  kit_.listener.on_player_join = [this](const platform::net::RelayPlayer& p) { OnNetworkPlayerJoin(p); };
  kit_.listener.on_player_leave = [this](const platform::net::RelayPlayer& p) { OnNetworkPlayerLeave(p); };
  kit_.listener.on_call = [this](const platform::net::RelayPlayer& sender, const platform::net::RemoteCall& call) {
    if (RFC_Manager* rfc = RFC_Manager::instance()) {
      rfc->Receive(online::MakeSender(sender.name, sender.id == kit_.selfId()), call);
    }
  };
}

void NetworkManager::Update() {
  // Connect compares this timer with kReconnectDelay. It starts at 999, so the first attempt need
  // not wait; a disconnection or a failed connect sets it back to zero.
  t_disconn += platform::Time::unscaledDeltaTime();
  // Results are taken before the connect check, so an address posted since the last frame can be
  // used in this one.
  TakeLoopResults();
  if (!p_name_requested.empty() && !kit_.isConnected() && !kit_.isConnecting()) Connect();
}

// Gives 5 when the lobby is on channel 1, and 1 otherwise.
int NetworkManager::MatchingChannel() {
  const int automach = static_cast<int>(channels::Automach);
  return IsLobbyChannel(automach) ? kSpareMatchingChannel : automach;
}

void NetworkManager::SetConnection(int channel, int port_id, const std::string& p_name, const std::string& partner) {
  S().channel_to_join = channel;
  port_id_requested = port_id;
  // Every kit mode is served on the main port; the backup host may have its own.
  const State& s = S();
  // With the backup in use but its port left at -1, the main port still applies.
  server_port = (s.server_using_backup && s.server_backup_port > 0) ? s.server_backup_port : s.server_main_port;
  // Both comparisons must come before the assignments below, which would make them false every
  // time.
  const bool renamed = p_name != p_name_requested;
  const bool repartnered = partner != partner_requested;
  p_name_requested = p_name;
  partner_requested = partner;
  if (renamed && (kit_.isConnected() || kit_.isConnecting())) {
    Disconnect();  // the network name is given on connecting
    return;
  }
  if (!kit_.isConnected()) return;  // the upkeep connects; the channel is joined on connecting
  // Asking again for the joined channel with the same partner changes nothing. A different partner
  // forces a new join even on the same channel, because the partner is part of the join call.
  if (!kit_.inRoom() || currentChannel() != channel || repartnered) {
    status_online = false;
    JoinRequestedChannel();
  }
}

void NetworkManager::JoinRequestedChannel() {
  const std::string room = ChannelRoom(S().channel_to_join);
  if (partner_requested.empty()) {
    kit_.Join(room, kChannelPlayerLimit, "");
  } else {
    kit_.JoinWithPartner(room, partner_requested);
  }
}

void NetworkManager::DropConnection() {
  // The empty name is what keeps Update from connecting again. Disconnect alone would be undone
  // once the reconnect delay has passed.
  p_name_requested.clear();
  partner_requested.clear();
  Disconnect();
}

void NetworkManager::Disconnect() {
  // The state is read before the drop because it decides whether the handler below runs. On an
  // idle link that call is skipped, so it does not restart the reconnect delay.
  const bool was_connected = kit_.isConnected() || kit_.isConnecting();
  kit_.Disconnect();
  if (was_connected) OnNetworkDisconnect();
}

void NetworkManager::SwichToBackup() {
  State& s = S();
  // Once the flag is set, further calls return here and do not drop the link again.
  if (s.server_using_backup) return;
  platform::Log::Info("SwichToBackup");
  s.server_using_backup = true;
  hostname_to_resolve = server_backup_hostname;
  if (s.server_backup_port > 0) server_port = s.server_backup_port;
  // Connect asks for an address only while ip_endpoint is empty, so a kept value would send the
  // next attempt to the main host again.
  CleanIpEndpoint();
  Disconnect();
}

// These values later go into ip_endpoint as they are, without a lookup. An endpoint that is
// already filled stays in use until CleanIpEndpoint empties it.
void NetworkManager::SetServerIpPredefined(const std::string& main_ip, const std::string& backup_ip) {
  server_main_hostname = main_ip;
  server_backup_hostname = backup_ip;
  ip_endpoint_predefined = true;
}

void NetworkManager::CleanIpEndpoint() { ip_endpoint.clear(); }

// Without an endpoint a call only requests one, and a later Update connects. The delay must be
// exceeded: a t_disconn of exactly 1.0 still waits.
void NetworkManager::Connect() {
  if (ip_endpoint.empty()) {
    UpdateIpEndpoint();
    return;
  }
  if (kit_.isConnected() || kit_.isConnecting() || t_disconn <= kReconnectDelay) return;
  platform::Log::Info("Connect " + ip_endpoint + " " + std::to_string(server_port));
  kit_.Connect(ip_endpoint, server_port, p_name_requested, platform::net::DeviceLinkFactory());
}

void NetworkManager::UpdateIpEndpoint() {
  if (ip_endpoint_predefined) {
    ip_endpoint = S().server_using_backup ? server_backup_hostname : server_main_hostname;
    return;
  }
  if (resolveLoopRunning()) return;
  ip_endpoint.clear();
  // A finished thread stays joinable until it is joined, and assigning over a joinable std::thread
  // terminates the program. The running flag is already down, so this wait is short.
  if (resolve_thread_.joinable()) resolve_thread_.join();
  // The flag goes up before the thread exists. If the loop raised it itself, a second call could
  // pass the check above and block in the join.
  loops_->BeginResolve();
  resolve_thread_ = std::thread(RunResolveLoop, loops_, hostname_to_resolve, server_main_hostname);
}

void NetworkManager::StartLocalLoop() {
  if (localLoopRunning() || !ip_local.empty()) return;
  if (local_thread_.joinable()) local_thread_.join();
  loops_->BeginLocal();
  local_thread_ = std::thread(RunLocalAddressLoop, loops_);
}

void NetworkManager::StopLoops() {
  if (!loops_) return;
  // Stop must precede the joins, or they could wait on a loop that keeps polling. It does not
  // interrupt a lookup in progress, so the first join can last as long as that lookup.
  loops_->Stop();
  if (resolve_thread_.joinable()) resolve_thread_.join();
  if (local_thread_.joinable()) local_thread_.join();
}

bool NetworkManager::resolveLoopRunning() const { return loops_->resolve_running.load(); }
bool NetworkManager::localLoopRunning() const { return loops_->local_running.load(); }

void NetworkManager::TakeLoopResults() {
  Loops::Results results = loops_->Take();
  // An endpoint that is already set wins over a result that arrives late.
  if (!results.ip_endpoint.empty() && ip_endpoint.empty()) ip_endpoint = results.ip_endpoint;
  for (const std::string& line : results.log_lines) SessionManager::SetLogScreen(line);
  for (const std::string& address : results.local_attempts) {
    // An empty answer is a failed lookup: it still counts as tried, so the
    // registration request goes out without an address.
    if (!ip_local.empty()) break;
    // For the attempts "" and then a real address, SetIP runs twice; after the real one the loop
    // ends and later attempts are ignored.
    ip_local = address;
    SessionManager::SetIP(address);
  }
}

// No value means the kit is not in the lobby channel, which callers can tell apart from a lobby
// with an empty player list.
std::optional<std::vector<std::string>> NetworkManager::LobbyPlayersGet() const {
  if (!kit_.inRoom() || !IsLobbyChannel(currentChannel())) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& p : kit_.players()) names.push_back(p.name);
  return names;
}

int NetworkManager::currentChannel() const {
  const std::string& room = kit_.room();
  // "tnet:3" gives 3. A room without the prefix gives 0, and so does a prefix with no number after
  // it, since from_chars then leaves channel unchanged.
  if (!kit_.inRoom() || room.rfind(kChannelPrefix, 0) != 0) return 0;
  int channel = 0;
  const char* begin = room.data() + std::char_traits<char>::length(kChannelPrefix);
  std::from_chars(begin, room.data() + room.size(), channel);
  return channel;
}

void NetworkManager::OnNetworkConnect(bool result, const std::string& message) {
  if (!result) {
    platform::Log::Info("OnNetworkConnect failed " + message);
    // Restarting the timer spaces out the retries; otherwise Update would try again in the next
    // frame.
    t_disconn = 0.0f;
    return;
  }
  platform::Log::Info("OnNetworkConnect");
  // RunLocalAddressLoop reads this value from its own thread and keeps polling while it is empty,
  // so it cannot finish before a connect has succeeded.
  loops_->SetKitAddress(kit_.externalAddress());
  JoinRequestedChannel();
}

void NetworkManager::OnNetworkJoinChannel(bool result, const std::string& message) {
  if (!result) {
    platform::Log::Warning("OnNetworkJoinChannel failed " + message);
    status_online = false;
    // A refused join gives up the whole link. The requested name is kept, so Update connects and
    // joins again after the delay.
    Disconnect();
    return;
  }
  status_online = true;
  NetConnector* net = NetConnector::instance();
  if (net == nullptr) return;
  net->OnTransportJoined(NetType::Tnet);
  if (IsLobbyChannel(currentChannel())) net->LobbyConnected(NetType::Tnet);
}

void NetworkManager::OnNetworkDisconnect() {
  t_disconn = 0.0f;
  OnNetworkLeaveChannel();
}

void NetworkManager::OnNetworkLeaveChannel() {
  status_online = false;
  // channel_to_join is used because it does not depend on the kit still being in a room;
  // currentChannel gives 0 once the room is gone.
  if (IsLobbyChannel(S().channel_to_join)) {
    if (NetConnector* net = NetConnector::instance()) net->LobbyDisconnected(NetType::Tnet);
  }
}

void NetworkManager::OnNetworkPlayerJoin(const platform::net::RelayPlayer& player) {
  if (!IsLobbyChannel(S().channel_to_join)) return;
  if (NetConnector* net = NetConnector::instance()) net->LobbyAddSource(player.name, NetType::Tnet);
}

void NetworkManager::OnNetworkPlayerLeave(const platform::net::RelayPlayer& player) {
  if (!IsLobbyChannel(S().channel_to_join)) return;
  if (NetConnector* net = NetConnector::instance()) net->LobbyRemoveSource(player.name, NetType::Tnet);
}
