/*
 * Sends remote calls over the kit link that NetworkManager owns and finds the player a key stands
 * for. It keeps no link state of its own: the manager is looked up on each use, and without one,
 * or outside a room, nothing is sent.
 */
#include "online/rfc_manager.h"

#include "online/network_manager.h"
#include "protocol/player_record.h"
#include "platform/core/log.h"
#include "platform/runtime/input.h"
#include "platform/runtime/single_instance.h"
#include "platform/ui/ui_input.h"

void RFC_Manager::Awake() { platform::ClaimSingleInstance(S().instance, *this); }

void RFC_Manager::Update() {
  // A "u" typed into a text field, such as the lobby chat, is text, not the key.
  if (platform::Input::GetKeyDown(platform::KeyCode::U) && platform::UIInput::selection() == nullptr) LogPlayerList();
}

void RFC_Manager::LogPlayerList() const {
  const NetworkManager* network = NetworkManager::instance();
  if (network == nullptr) return;
  for (const auto& player : network->kit().players()) platform::Log::Info(player_record::CleanText(player.name));
}

std::optional<platform::net::RelayPlayer> RFC_Manager::GetTargetPlayer(const std::string& target_uniq) const {
  const NetworkManager* network = NetworkManager::instance();
  if (network == nullptr) return std::nullopt;
  // The server is recognised by its entire network name, other players by the unique id parsed
  // from theirs. If several players match, the first in the kit's list is taken.
  const bool server = target_uniq == online::kServerKey;
  for (const auto& player : network->kit().players()) {
    const bool match = server ? player.name == online::ServerRecord()
                              : player_record::Uniq(player.name).value_or("") == target_uniq;
    if (match) return player;
  }
  return std::nullopt;
}

bool RFC_Manager::CanSend() const {
  const NetworkManager* network = NetworkManager::instance();
  return network != nullptr && network->kit().inRoom();
}

bool RFC_Manager::SendToPeer(const std::string& key, online::RemoteCall call, bool only_to_peer) {
  if (!CanSend()) return false;
  if (auto peer = GetTargetPlayer(key)) {
    // CanSend has just confirmed that the manager exists, so instance() is used without another
    // null check.
    NetworkManager::instance()->kit().Send(peer->id, std::move(call));
    return true;
  }
  // When the player is absent, only_to_peer decides: set, nothing is sent and the result is false;
  // clear, the whole room gets the call. True therefore does not prove that the player was found.
  if (only_to_peer) return false;
  SendToAll(std::move(call));
  return true;
}

void RFC_Manager::SendToAll(online::RemoteCall call) {
  if (!CanSend()) return;
  NetworkManager::instance()->kit().Send(platform::net::kAllPlayers, std::move(call));
}
