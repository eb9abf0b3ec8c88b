/*
 * Runs the lobby screen: it keeps the connection and the player list fresh, shows chat, and
 * carries a challenge from request to game start. Update watches the connection and asks for the
 * lobby again when the list stays empty or quiet too long. A challenge lives in two places, the
 * session's online game record and the open popup, and incoming answers are checked against them.
 * An accepted challenge goes from handshake_request to handshake_processed, after which both sides
 * leave through PopupOnlineToPlay; ReadyToGame then copies the record into the game settings.
 */
#include "online/menu_online.h"

#include <algorithm>

#include "menus/menu_manager.h"
#include "protocol/chat_line.h"
#include "online/joinable_game.h"
#include "online/m_item_modes.h"
#include "online/m_item_player_entry.h"
#include "online/net_connector.h"
#include "online/photon_network_manager.h"
#include "online/rfc_manager.h"
#include "online/scroll_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_button_message.h"
#include "platform/ui/ui_text_list.h"
#include "session/session_manager.h"

namespace {

void Hide(const platform::WeakRef<platform::GameObject>& object) {
  if (platform::GameObject* o = object.get()) o->SetActive(false);
}

// The challenge of a player who advertises its own slots, side and time control.
Marrowick::OnlineGameInfo OutgoingRecord(const PlayerData& target) {
  Marrowick::OnlineGameInfo info;
  info.player_opponent = target;
  // The challenger takes the opposite sign of the side the target advertises, so 1 becomes -1.
  info.player_side = -target.side;
  info.tnet_port_id = target.self_tnet_port_id;
  info.ph_port_id = target.photon_multiplayer_id;
  info.ph_server_id = PhotonNetworkManager::GetServerMain();
  // The room is named after the challenged player. IncomingRecord uses that device's own id, so
  // both ends name the same room.
  info.ph_room_id = target.id_uniq;
  // Negative times mean no time control and are stored as 0.
  info.time_limit = std::max(0, target.time_limit);
  info.time_movemax = std::max(0, target.time_movemax);
  info.time_move_incr = std::max(0, target.time_move_incr);
  // Built from the two slots set above, so it has to follow them.
  info.tnet_channel_id = NetConnector::GameChannel(info.tnet_port_id, info.ph_port_id, target.gameversion);
  return info;
}

// A challenge received: this device's slots, room, side and time control.
Marrowick::OnlineGameInfo IncomingRecord(const PlayerData& challenger) {
  // The challenged player's own menu settings decide the time control; whatever the challenger
  // advertises is not used.
  const TimeControl& time = SessionManager::S().timeControl_menu;
  Marrowick::OnlineGameInfo info;
  info.player_opponent = challenger;
  // Taken as it is, without a change of sign, since the challenger's record already holds the
  // opposite side.
  info.player_side = SessionManager::GetSide();
  info.tnet_port_id = SessionManager::GetPortID(NetType::Tnet, false);
  info.ph_port_id = SessionManager::GetPortID(NetType::Photon, false);
  info.ph_server_id = PhotonNetworkManager::GetServerMain();
  info.ph_room_id = SessionManager::GetPlayerUniq();
  info.time_limit = std::max(0, time.time_limit);
  info.time_movemax = std::max(0, time.time_movemax);
  info.time_move_incr = std::max(0, time.time_move_incr);
  info.tnet_channel_id = NetConnector::GameChannel(info.tnet_port_id, info.ph_port_id, challenger.gameversion);
  return info;
}

// The receiver is read from the session's record, so that record must be set before the call.
// Without a connector nothing is sent or logged.
void SendState(const std::string& state) {
  NetConnector* net = NetConnector::instance();
  if (net == nullptr) return;
  net->LobbyRequestOut(SessionManager::GetOnlineGameInfo().player_opponent.id_uniq, state);
  SessionManager::SetLogScreen("STARTGAME: SEND_" + state);
}

}  // namespace

// Registers this screen as the connector's lobby view, limits the chat history, and hides the
// three social buttons.
void MenuOnline::Awake() {
  if (NetConnector* net = NetConnector::instance()) net->InitLobbyOpen(this);
  if (RFC_Manager* rfc = RFC_Manager::instance()) rfcManager = *rfc;
  if (platform::UITextList* chat = chatList.get()) chat->SetParagraphHistory(kChatLines);
  Hide(btn_fb_login);
  Hide(btn_fb_invite);
  Hide(btn_fb_request);
}

// Unregisters only if the connector still points here, so a lobby screen that has already replaced
// this one stays connected.
void MenuOnline::OnDestroy() {
  NetConnector* net = NetConnector::instance();
  if (net != nullptr && net->mOnline == this) net->InitLobbyOpen(nullptr);
}

// Reacts to the one message name that the row buttons send; the pressed button is found through
// the current message sender.
void MenuOnline::OnMessage(std::string_view message) {
  if (message != "RequetPlay_Tx") return;
  if (platform::UIButtonMessage* sender = platform::UIButtonMessage::current()) RequetPlay_Tx(sender->gameObject());
}

// A player who is not registered yet enters through the registering mode instead of the plain
// lobby. Called on opening and again by Renew.
void MenuOnline::RequestLobbyMode() {
  NetConnector* net = NetConnector::instance();
  if (net == nullptr) return;
  net->SetNetConnection(SessionManager::S().registered ? ConnectionType::Lobby : ConnectionType::LobbyRegister);
}

void MenuOnline::OnMenuOpened() {
  tLogSpentInLobby = 0.0f;
  if (ScrollManager* list = scroll.get()) list->LobbyEntrysClear();
  lobby_list_uptime = 0.0f;
  t_unconnected = 0.0f;
  SessionManager::SetPhAlternative(false);
  SessionManager::SetRoomToJounAutomach("");
  RequestLobbyMode();
  // From here on Update runs its timers; it is set after the list and counters have been reset.
  ready_ = true;
  if (ScrollManager* list = scroll.get()) {
    // The player's own row is built from the same raw name format as the others; if that name
    // cannot be read, no own row is added.
    if (auto own = NetConnector::NameToPlayerData(NetConnector::RawPlayerName(), NetType::Tnet)) {
      list->AddLocalPlayerEntry(*own);
    }
  }
  if (platform::UITextList* chat = chatList.get()) chat->Clear();
}

// The flag is dropped first so that Update does not ask for the lobby again after the disconnect.
void MenuOnline::OnMenuClosed(bool /*forward*/) {
  ready_ = false;
  if (NetConnector* net = NetConnector::instance()) net->SetNetConnection(ConnectionType::DISCONNECTED);
}

// The connection, list and timer part runs only while the screen is ready; the automatch button
// and the social box follow the registration state in either case.
void MenuOnline::Update() {
  const bool registered = SessionManager::S().registered;
  if (ready_) {
    const float dt = platform::Time::deltaTime();
    tLogSpentInLobby += dt;
    const NetConnector* net = NetConnector::instance();
    ScrollManager* list = scroll.get();
    const bool connected = net != nullptr && net->GetConnectionStatus(true);
    if (connected) {
      // Being connected is not enough: an empty list still counts as searching.
      search_active = list == nullptr || !list->IsAnyEntrys();
    } else {
      search_active = true;
      // Rows from a lost connection are removed, as those players can no longer be reached through
      // it.
      if (list != nullptr) list->LobbyEntrysClear();
    }
    if (list != nullptr) list->fill_rows = connected;
    if (search_active) {
      t_offline += dt;
      if (t_offline > kSearchRenewSeconds || lobby_list_uptime > kListRenewSeconds) Renew();
    } else {
      lobby_list_uptime += dt;
      t_offline = 0.0f;
      // The uptime goes back to 0 when a single player is added or removed and when a challenge is
      // made or received, so this renewal comes only after a quiet stretch.
      if (lobby_list_uptime > kListRenewSeconds) Renew();
    }
    if (platform::GameObject* indicator = status_searching.get()) indicator->SetActive(search_active);
    // Counts unbroken time without a connection. One connected frame sets it back to 0, so short
    // drops do not bring up the warning line.
    t_unconnected = connected ? 0.0f : t_unconnected + dt;
    if (platform::GameObject* line = status_no_connection.get()) line->SetActive(t_unconnected > kNoConnectionSeconds);
  }
  if (platform::UIButton* automatch = btn_automatch.get()) automatch->SetIsEnabled(registered);
  if (platform::GameObject* social = fb_root.get()) social->SetActive(registered && !SessionManager::S().fb_disabled);
}

// Both timers restart together, otherwise the condition that led here would hold again on the next
// frame.
void MenuOnline::Renew() {
  t_offline = 0.0f;
  lobby_list_uptime = 0.0f;
  RequestLobbyMode();
}

// --- The list ---

void MenuOnline::LobbyEntryAddSourceList(const std::vector<std::string>& records, NetType source) {
  ScrollManager* list = scroll.get();
  if (list == nullptr) return;
  for (const std::string& record : records) list->LobbyEntryAddSource(record, source);
  // The scroll slider is sized once, after the whole batch has been added.
  list->SetSliderSize();
}

void MenuOnline::LobbyEntryAddSource(const std::string& record, NetType source) {
  lobby_list_uptime = 0.0f;
  if (ScrollManager* list = scroll.get()) list->LobbyEntryAddSource(record, source);
}

void MenuOnline::LobbyEntryRemoveSource(const std::string& record, NetType source) {
  lobby_list_uptime = 0.0f;
  if (ScrollManager* list = scroll.get()) list->LobbyEntryRemoveSource(record, source);
  // Play requests travel on the kit alone: a challenged player gone from the
  // kit's lobby will not answer.
  if (source == NetType::Tnet && ChallengeOutstanding() &&
      NetConnector::NameToUniq(record).value_or("") == SessionManager::GetOnlineGameInfo().player_opponent.id_uniq) {
    RequestPlay_Tx_Unreachable();
  }
}

// When the whole kit source goes, the challenged player goes with it, so no id is compared.
void MenuOnline::LobbyEntryRemoveSourceList(NetType source) {
  if (ScrollManager* list = scroll.get()) list->LobbyEntryRemoveSourceList(source);
  if (source == NetType::Tnet && ChallengeOutstanding()) RequestPlay_Tx_Unreachable();
}

void MenuOnline::SetEntryBusy(const std::string& target_uniq, const std::string& sender_uniq, bool busy) {
  if (ScrollManager* list = scroll.get()) list->SetEntryBusy(target_uniq, sender_uniq, busy);
}

void MenuOnline::RecieveChatMessage(const std::string& line) {
  if (platform::UITextList* chat = chatList.get()) chat->Add(online::CleanChatLine(line));
}

// --- Challenges ---

bool MenuOnline::ChallengeBlocked() const {
  // An open popup blocks new challenges in both directions, which keeps the single session record
  // from being overwritten while it is in use. Without a menu manager nothing is blocked.
  const MenuManager* m = menuManager.get();
  return m != nullptr && (m->animation_in_progress || m->popup_opened != PopUpMenu::NONE);
}

bool MenuOnline::Playable(const Marrowick::OnlineGameInfo& record) {
  return IsJoinableGame(record.player_side, record.tnet_port_id, record.ph_port_id, "Challenge");
}

// Outgoing and incoming popups have separate rows. The player is assigned before Init, and
// UpdateStats comes last to show the figures.
void MenuOnline::ShowPopupRow(bool outgoing, const PlayerData& player) {
  ScrollManager* list = scroll.get();
  if (list == nullptr) return;
  mItem_PlayerEntry* row = outgoing ? list->pfb_playerEntry_tx.get() : list->pfb_playerEntry_rx.get();
  if (row == nullptr) return;
  row->player_data = player;
  row->Init(nullptr, false, true);
  row->UpdateStats();
}

// Checks come first, then the record is stored, the request sent and the popup opened. Leaving
// early changes nothing but the list timer.
void MenuOnline::RequetPlay_Tx(platform::GameObject& button) {
  lobby_list_uptime = 0.0f;
  if (ChallengeBlocked()) return;
  // The button sits two levels below its row object, so moving it in the layout would break this
  // lookup.
  platform::Transform* parent = button.transform().parent();
  platform::Transform* row_object = parent != nullptr ? parent->parent() : nullptr;
  mItem_PlayerEntry* row = row_object != nullptr ? row_object->gameObject().GetComponent<mItem_PlayerEntry>() : nullptr;
  if (row == nullptr || !row->player_data || row->player_data->id_uniq.empty()) return;
  // A copy, so later changes to the list row cannot alter the challenge while the popup opens.
  const PlayerData target = *row->player_data;
  const Marrowick::OnlineGameInfo record = OutgoingRecord(target);
  if (!Playable(record)) return;
  // Must be stored before the request goes out, because FromOpponent matches the answers against
  // this record.
  SessionManager::SetOnlineGameInfo(record);
  NetConnector* net = NetConnector::instance();
  if (net != nullptr) net->LobbyRequestOut(target.id_uniq, "request_to_play");
  if (MenuManager* m = menuManager.get()) m->OpenPopup(PopUpMenu::RequsetPlay_Tx);
  // View 1 also hides the unreachable line. If it stayed visible from an earlier challenge,
  // RequestPlay_Tx_Unreachable would return at once.
  SwitchOutgoingView(1);
  ShowPopupRow(true, target);
  // Tested last, since the switch to view 1 would otherwise cover up the unreachable notice.
  if (net == nullptr || !net->CanReachPlayer(target.id_uniq)) RequestPlay_Tx_Unreachable();
}

// The open outgoing popup is the sole sign that an answer is awaited; there is no separate flag.
bool MenuOnline::ChallengeOutstanding() const {
  const MenuManager* m = menuManager.get();
  return m != nullptr && m->popup_opened == PopUpMenu::RequsetPlay_Tx;
}

// The callers use 1 for a request just sent, 2 for declined and 0 for unreachable; the extra line
// is visible with 0 alone.
void MenuOnline::SwitchOutgoingView(int mode) {
  if (mItem_Modes* modes = requset_tx_mode.get()) modes->SwitchMenuMode(mode);
  if (platform::GameObject* line = request_unreachable.get()) line->SetActive(mode == 0);
}

// The visible line doubles as the mark that this was already reported, so repeated losses do not
// log again.
void MenuOnline::RequestPlay_Tx_Unreachable() {
  const platform::GameObject* line = request_unreachable.get();
  if (line != nullptr && line->activeSelf()) return;
  SwitchOutgoingView(0);
  SessionManager::SetLogScreen("STARTGAME: TARGET_UNREACHABLE");
}

// A challenge that arrives while another popup is open is dropped without an answer to the sender.
void MenuOnline::RequestPlay_Rx(const std::string& sender_record, NetType source) {
  lobby_list_uptime = 0.0f;
  if (ChallengeBlocked()) return;
  const std::optional<PlayerData> challenger = NetConnector::NameToPlayerData(sender_record, source);
  // Unreadable records are ignored, and so is a request carrying this player's own id.
  if (!challenger || challenger->id_uniq == SessionManager::GetPlayerUniq()) return;
  const Marrowick::OnlineGameInfo record = IncomingRecord(*challenger);
  if (!Playable(record)) return;
  SessionManager::SetOnlineGameInfo(record);
  if (MenuManager* m = menuManager.get()) m->OpenPopup(PopUpMenu::RequsetPlay_Rx);
  ShowPopupRow(false, *challenger);
}

// The popup stays open after accepting, because RequetPlay_Rx_processed starts the game only if it
// still is.
void MenuOnline::RequetPlay_Rx_accept() { SendState("handshake_request"); }

// Closing the popup leaves the session record in place, so SendState can still find whom to
// answer.
void MenuOnline::RequetPlay_Rx_cancell() {
  if (MenuManager* m = menuManager.get()) m->ClosePopup(PopUpMenu::RequsetPlay_Rx);
  SendState("request_declined");
}

// Withdraws the request: the opponent is told first, then the popup closes. The log line is
// written even when no connector was there to send.
void MenuOnline::RequetPlay_Tx_cancell() {
  NetConnector* net = NetConnector::instance();
  if (net != nullptr) net->LobbyRequestOut(SessionManager::GetOnlineGameInfo().player_opponent.id_uniq, "request_drop");
  if (MenuManager* m = menuManager.get()) m->ClosePopup(PopUpMenu::RequsetPlay_Tx);
  SessionManager::SetLogScreen("STARTGAME: SEND_request_drop");
}

// Filters out late answers from someone challenged earlier. An unreadable record or an empty id
// does not match.
bool MenuOnline::FromOpponent(const std::string& sender_record, NetType source) {
  const std::optional<PlayerData> sender = NetConnector::NameToPlayerData(sender_record, source);
  return sender && !sender->id_uniq.empty() && sender->id_uniq == SessionManager::GetOnlineGameInfo().player_opponent.id_uniq;
}

void MenuOnline::RquestPlay_Tx_Declined() { SwitchOutgoingView(2); }

// Network answers come through this overload, which checks the sender before the plain one
// switches the view.
void MenuOnline::RquestPlay_Tx_Declined(const std::string& sender_record, NetType source) {
  if (FromOpponent(sender_record, source)) RquestPlay_Tx_Declined();
}

void MenuOnline::RequetPlay_Rx_drop() {
  if (MenuManager* m = menuManager.get()) m->ClosePopup(PopUpMenu::RequsetPlay_Rx);
}

// A withdrawal from someone other than the current challenger leaves the popup open.
void MenuOnline::RequetPlay_Rx_drop(const std::string& sender_record, NetType source) {
  if (FromOpponent(sender_record, source)) RequetPlay_Rx_drop();
}

// Challenger's half of the handshake. The popup check rejects an acceptance that arrives after the
// player has cancelled.
void MenuOnline::RequetPlay_Tx_handshake(const std::string& sender_record, NetType source) {
  MenuManager* m = menuManager.get();
  if (m == nullptr || !FromOpponent(sender_record, source) || m->popup_opened != PopUpMenu::RequsetPlay_Tx) return;
  // Stops the timers in Update, so no lobby renewal cuts into the change to the game.
  ready_ = false;
  if (NetConnector* net = NetConnector::instance()) {
    net->LobbyRequestOut(SessionManager::GetOnlineGameInfo().player_opponent.id_uniq, "handshake_processed");
  }
  m->PopupOnlineToPlay(PopUpMenu::RequsetPlay_Tx, true);
  SessionManager::SetLogScreen("STARTGAME: SEND_handshake_processed");
}

// Accepting player's half, reached once the challenger has confirmed. It sends nothing back and
// passes false where the challenger's half passes true.
void MenuOnline::RequetPlay_Rx_processed(const std::string& sender_record, NetType source) {
  MenuManager* m = menuManager.get();
  if (m == nullptr || !FromOpponent(sender_record, source) || m->popup_opened != PopUpMenu::RequsetPlay_Rx) return;
  ready_ = false;
  m->PopupOnlineToPlay(PopUpMenu::RequsetPlay_Rx, false);
  SessionManager::SetLogScreen("STARTGAME: RECIEVED_handshake_processed");
}

// The record has been kept apart from the game settings until now, so a declined or dropped
// challenge leaves side, rating and timer unchanged. The options are saved last, after these are
// set.
void MenuOnline::ReadyToGame() {
  if (ScrollManager* list = scroll.get()) list->LobbyEntrysClear();
  lobby_list_uptime = 0.0f;
  const Marrowick::OnlineGameInfo& record = SessionManager::GetOnlineGameInfo();
  SessionManager::SetSide(record.player_side);
  SessionManager::SetOpponentElo(record.player_opponent.elo);
  SessionManager::SetTimer(record.time_limit, record.time_movemax, record.time_move_incr);
  SessionManager::SaveGameOptions(false);
}

void MenuOnline::BanTragetPlayerByName(const std::string& target_name) {
  ScrollManager* list = scroll.get();
  // The search uses the name as given, while the chat line shows a cleaned form of it.
  const ScrollManager::PlayerEntry* entry = list != nullptr ? list->FindEntryByName(target_name) : nullptr;
  const std::string shown = online::CleanChatLine(target_name);
  if (entry != nullptr) {
    // The ban goes by player id, which is why the name must first be found in the list.
    if (RFC_Manager* rfc = rfcManager.get()) rfc->DoChatBan(entry->player_data.id_uniq);
    RecieveChatMessage("[FF0000]Banned:[-][739E0E] " + shown + "[-]");
  } else {
    RecieveChatMessage("[FF0000]NOT FOUND:[-][739E0E] " + shown + "[-]");
  }
}
