/*
 * Keeps the cloud link in line with the last requested region, server id, room, name and partner.
 * SetConnectionInfo stores the request, then joins over the current link or drops it. ConnModeUpd
 * runs every frame and connects when a room is wanted and no link is up, after which on_connect
 * joins the room. Sending depends on conn_staus being kConnectedOk, which is set here only by a
 * successful join.
 */
#include "online/photon_network_manager.h"

#include <algorithm>

#include "online/net_connector.h"
#include "platform/core/log.h"
#include "platform/runtime/single_instance.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"

namespace {

constexpr const char* kLobbyRoom = "Lobby";

}  // namespace

void PhotonNetworkManager::Awake() {
  if (!platform::ClaimSingleInstance(S().instance, *this)) return;
  WireCallbacks();
  poll_hook_ = gameObject().world().AddFrameHook(platform::FramePhase::Poll, [this] { cloud_.Poll(); });
}

void PhotonNetworkManager::OnDestroy() {
  if (poll_hook_ >= 0) gameObject().world().RemoveFrameHook(poll_hook_);
  poll_hook_ = -1;
  // Emptying the listener first keeps the closing link from calling back into a component that is
  // going away.
  cloud_.listener = {};
  cloud_.Disconnect();
}

void PhotonNetworkManager::WireCallbacks() {
  cloud_.listener.on_connect = [this](bool ok, const std::string& message) {
    if (!ok) {
      conn_staus = "failed " + message;
      return;
    }
    // A connection alone does not permit sending; conn_staus changes to kConnectedOk only when the
    // join succeeds.
    JoinRoom();
  };
  cloud_.listener.on_disconnect = [this] {
    conn_staus = "disconnected";
    if (room_to_join == kLobbyRoom) {
      if (NetConnector* net = NetConnector::instance()) net->LobbyDisconnected(NetType::Photon);
    }
  };
  cloud_.listener.on_join = [this](bool ok, const std::string& message) {
    if (!ok) {
      conn_staus = "join failed " + message;
      return;
    }
    conn_staus = kConnectedOk;
    NetConnector* net = NetConnector::instance();
    if (net == nullptr) return;
    net->OnTransportJoined(NetType::Photon);
    if (JoinedRoomName() == kLobbyRoom) net->LobbyConnected(NetType::Photon);
  };
  cloud_.listener.on_player_join = [this](const platform::net::RelayPlayer& p) {
    if (JoinedRoomName() != kLobbyRoom) return;
    if (NetConnector* net = NetConnector::instance()) net->LobbyAddSource(p.name, NetType::Photon);
  };
  cloud_.listener.on_player_leave = [this](const platform::net::RelayPlayer& p) {
    if (JoinedRoomName() != kLobbyRoom) return;
    if (NetConnector* net = NetConnector::instance()) net->LobbyRemoveSource(p.name, NetType::Photon);
  };
  cloud_.listener.on_call = [this](const platform::net::RelayPlayer& sender, const platform::net::RemoteCall& call) {
    Receive(online::MakeSender(sender.name, sender.id == cloud_.selfId()), call);
  };
}

void PhotonNetworkManager::Update() { ConnModeUpd(); }

void PhotonNetworkManager::ConnModeUpd() {
  const float now = platform::Time::unscaledTime();
  // Attempts are at least t_conn_check apart. With the last check at 10.0 and an interval of 2.0,
  // a frame at 11.5 returns and one at 12.0 goes on.
  if (now - t_conn_last < t_conn_check) return;
  t_conn_last = now;
  if (Wanted() && !cloud_.isConnected() && !cloud_.isConnecting()) Connect();
}

void PhotonNetworkManager::Connect() {
  if (!Wanted()) return;
  const auto& endpoints = S().regional_endpoints;
  // The clamp keeps the index within the five endpoints: -1 picks the first and 7 the last.
  const std::string& host = endpoints[static_cast<size_t>(std::clamp(server_port, 0, 4))];
  platform::Log::Info("Photon connect " + host + " " + room_to_join);
  conn_staus = "connecting";
  cloud_.Connect(host, S().cloud_port, p_name, platform::net::DeviceLinkFactory());
}

void PhotonNetworkManager::SetConnectionInfo(int server_port_id, const std::string& id, const std::string& room,
                                             const std::string& name, const std::string& game_partner) {
  // The old values must be compared before they are overwritten. Name and region are fixed when
  // connecting, so changing either needs a new link, while a new id, room or partner needs only
  // another join.
  const bool same_link = name == p_name && server_port_id == server_port;
  const bool same_room = same_link && id == server_id && room == room_to_join && game_partner == partner;
  server_port = server_port_id;
  server_id = id;
  room_to_join = room;
  p_name = name;
  partner = game_partner;
  if (same_room) return;
  if (!Wanted()) return Disconnect();
  // A link that is still connecting is also dropped here, and the upkeep starts again with the new
  // values.
  if (!same_link || !cloud_.isConnected()) {
    Disconnect();
    t_conn_last = -999.0f;  // the upkeep connects in its next frame
    return;
  }
  conn_staus = "joining";
  JoinRoom();
}

void PhotonNetworkManager::JoinRoom() {
  if (partner.empty()) {
    cloud_.Join(RoomKey(), 0, "");
  } else {
    cloud_.JoinWithPartner(RoomKey(), partner);
  }
}

void PhotonNetworkManager::DropConnection() {
  // An empty room makes Wanted false, which is what stops ConnModeUpd from connecting again.
  room_to_join.clear();
  Disconnect();
}

void PhotonNetworkManager::Disconnect() {
  const bool was_up = cloud_.isConnected() || cloud_.isConnecting();
  cloud_.Disconnect();
  // The handler is called directly, so the lobby hears of a drop made on this side. The test of
  // on_disconnect matters after OnDestroy, which has emptied the listener.
  if (was_up && cloud_.listener.on_disconnect) cloud_.listener.on_disconnect();
  conn_staus = "disconnected";
}

// A reload leaves the requested room and name in place, so ConnModeUpd brings the link back. With
// false the call does nothing.
void PhotonNetworkManager::SwichToBackup(bool reload_only) {
  // The cloud has one service; a reload connects to it again.
  if (reload_only) Disconnect();
}

std::string PhotonNetworkManager::JoinedRoomName() const {
  if (!cloud_.inRoom()) return "";
  const std::string& key = cloud_.room();
  // Undoes RoomKey: "id/Lobby" gives "Lobby". Only the first slash splits, so a room name may
  // contain slashes but a server id may not.
  const size_t slash = key.find('/');
  return slash == std::string::npos ? key : key.substr(slash + 1);
}

std::optional<std::vector<std::string>> PhotonNetworkManager::LobbyPlayersGet() const {
  if (JoinedRoomName() != kLobbyRoom) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& p : cloud_.players()) names.push_back(p.name);
  return names;
}

// The call goes to the whole room whatever the key is. False means that no room is joined and
// nothing was sent.
bool PhotonNetworkManager::SendToPeer(const std::string&, online::RemoteCall call, bool) {
  if (!IsConnected()) return false;
  SendToAll(std::move(call));
  return true;
}

void PhotonNetworkManager::SendToAll(online::RemoteCall call) {
  if (!IsConnected()) return;
  cloud_.Send(platform::net::kAllPlayers, std::move(call));
}
