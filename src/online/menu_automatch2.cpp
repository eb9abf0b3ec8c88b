/*
 * Shows the wait for an opponent and turns the pairing into a ready session. While waiting,
 * reported counts set a target that Update rolls towards, and the waiting time adds up. When a
 * pairing arrives, OnMach checks it, fills the session, swaps the searching box for the found box
 * and asks the menu manager to start the game.
 */
#include "online/menu_automatch2.h"

#include <algorithm>
#include <cmath>

#include "menus/menu_manager.h"
#include "online/joinable_game.h"
#include "online/m_item_player_entry.h"
#include "online/net_connector.h"
#include "online/photon_network_manager.h"
#include "platform/runtime/audio.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_label.h"
#include "session/session_manager.h"

void MenuAutomatch2::OnDestroy() {
  NetConnector* net = NetConnector::instance();
  if (net != nullptr && net->mAutomach2 == this) net->mAutomach2 = nullptr;
}

// Counters and boxes are reset before the connector gets this view, so counts it reports
// afterwards start from zero.
void MenuAutomatch2::OnMenuOpened() {
  tSpend = 0.0f;
  pCount_target = 0;
  pCount_current = 0.0f;
  if (platform::GameObject* searching = boxState[0].get()) searching->SetActive(true);
  if (platform::GameObject* found = boxState[1].get()) found->SetActive(false);
  if (NetConnector* net = NetConnector::instance()) net->InitAutomach(nullptr, this, 2);
}

void MenuAutomatch2::Update() {
  const float dt = platform::Time::deltaTime();
  tSpend += dt;
  // The cap stops the roll exactly at the target: at 20 per second a count of 30 is reached after
  // 1.5 seconds.
  pCount_current = std::min(static_cast<float>(pCount_target), pCount_current + kCountSpeed * dt);
  if (platform::UILabel* label = lbPcount.get()) {
    label->SetText(std::to_string(static_cast<int>(std::floor(pCount_current))));
  }
}

// Lower counts are ignored: 12 followed by 9 stays at 12, so the shown number does not drop during
// a search.
void MenuAutomatch2::SetPcount(int count) { pCount_target = std::max(pCount_target, count); }

void MenuAutomatch2::OnMach(const std::string& opponent_raw, int tMovemax, int tTotal, int tIncr, int tnet_id,
                            int ph_id, int side, bool /*ph_alternative*/) {
  const std::optional<PlayerData> opponent = NetConnector::NameToPlayerData(opponent_raw, NetType::Tnet);
  // Checked before anything is stored, so a refused pairing leaves the session untouched and the
  // search still showing.
  if (!opponent || !IsJoinableGame(side, tnet_id, ph_id, "Match")) return;
  SessionManager::SetGameMode(GameMode::Online);
  Marrowick::OnlineGameInfo record;
  record.player_side = side;
  record.player_opponent = *opponent;
  record.ph_port_id = ph_id;
  record.tnet_port_id = tnet_id;
  record.ph_server_id = PhotonNetworkManager::GetServerMain();
  // The room carries the id of the player on side 1. With the two devices on different sides, both
  // arrive at the same name.
  record.ph_room_id = side == 1 ? SessionManager::GetPlayerUniq() : opponent->id_uniq;
  record.tnet_channel_id = NetConnector::GameChannel(tnet_id, ph_id, opponent->gameversion);
  // Times below 0 are no time control.
  SessionManager::SetTimer(std::max(0, tTotal), std::max(0, tMovemax), std::max(0, tIncr));
  // Side, rating and timer go into the session right here, whereas a lobby challenge leaves them
  // to MenuOnline::ReadyToGame.
  SessionManager::SetOnlineGameInfo(record);
  SessionManager::SetSide(side);
  SessionManager::SetOpponentElo(opponent->elo);
  SessionManager::SetRoomToJounAutomach(record.ph_room_id);

  if (platform::GameObject* searching = boxState[0].get()) searching->SetActive(false);
  if (platform::GameObject* found = boxState[1].get()) found->SetActive(true);
  if (mItem_PlayerEntry* row = entry.get()) {
    row->player_data = *opponent;
    row->Init(nullptr, false, true);
    row->UpdateStats();
  }
  // The seconds waited since the screen opened are passed along.
  if (MenuManager* m = mManager.get()) m->AutomachStartGame(tSpend);
  if (platform::AudioSource* fx = sound_fx.get(); fx != nullptr && sound_clip) fx->PlayOneShot(sound_clip);
  SessionManager::SetLogScreen("AUTOMACH_START " + std::to_string(pCount_target));
}
