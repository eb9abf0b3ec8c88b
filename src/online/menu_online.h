#pragma once
// The lobby screen: the players present (through the player list), the lobby
// chat, a searching indicator and the automatic-matching button. It challenges
// a listed player, answers the challenges of others and, once both sides have
// agreed, leaves the agreed game in the session and hands over to the menu
// controller, which loads the game.
#include <string>
#include <string_view>
#include <vector>

#include "menus/menu_controller.h"
#include "protocol/chat_line.h"
#include "online/online_views.h"
#include "platform/runtime/weak_ref.h"
#include "types/online_game_info.h"

class MenuManager;
class mItem_Modes;
class RFC_Manager;
class ScrollManager;

namespace platform {
class GameObject;
class UIButton;
class UITextList;
}  // namespace platform

class MenuOnline : public LobbyMenuController, public OnlineLobbyView {
 public:
  static constexpr float kSearchRenewSeconds = 10.0f;
  // How long the lobby waits for a connection before it says there is none:
  // long enough that a normal connection never shows the line.
  static constexpr float kNoConnectionSeconds = 3.0f;
  static constexpr float kListRenewSeconds = 600.0f;
  static constexpr int kChatLines = 50;
  static constexpr size_t kChatLineLength = online::kChatLineLength;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnMessage(std::string_view message) override;

  void OnMenuOpened() override;
  void OnMenuClosed(bool forward) override;
  void ReadyToGame() override;

  bool ready() const override { return ready_; }
  void LobbyEntryAddSourceList(const std::vector<std::string>& records, NetType source) override;
  void LobbyEntryRemoveSourceList(NetType source) override;
  void LobbyEntryAddSource(const std::string& record, NetType source) override;
  void LobbyEntryRemoveSource(const std::string& record, NetType source) override;
  void RecieveChatMessage(const std::string& line) override;
  void RequestPlay_Rx(const std::string& sender_record, NetType source) override;
  // A decline or a withdrawal counts only from the stored opponent.
  void RquestPlay_Tx_Declined(const std::string& sender_record, NetType source) override;
  void RequetPlay_Rx_drop(const std::string& sender_record, NetType source) override;
  // Their effect on the popups, once the sender is checked.
  void RquestPlay_Tx_Declined();
  void RequetPlay_Rx_drop();
  // The outgoing challenge cannot reach its player (not in the lobby, or gone
  // from it): the popup says so in place of waiting.
  void RequestPlay_Tx_Unreachable();
  void RequetPlay_Tx_handshake(const std::string& sender_record, NetType source) override;
  void RequetPlay_Rx_processed(const std::string& sender_record, NetType source) override;
  void SetEntryBusy(const std::string& target_uniq, const std::string& sender_uniq, bool busy) override;

  // A row's challenge button, given its own object (the row is its grandparent).
  void RequetPlay_Tx(platform::GameObject& button);
  void RequetPlay_Rx_accept();
  void RequetPlay_Rx_cancell();
  void RequetPlay_Tx_cancell();
  void BanTragetPlayerByName(const std::string& target_name);
  void OnButtonUpdateApp() {}


  platform::WeakRef<MenuManager> menuManager;
  platform::WeakRef<ScrollManager> scroll;
  platform::WeakRef<mItem_Modes> requset_tx_mode;
  // The outgoing popup's line for a player the challenge cannot reach.
  platform::WeakRef<platform::GameObject> request_unreachable;
  platform::WeakRef<platform::UITextList> chatList;
  platform::WeakRef<platform::GameObject> status_searching;
  // Shown while no transport has reached the lobby for kNoConnectionSeconds.
  platform::WeakRef<platform::GameObject> status_no_connection;
  platform::WeakRef<platform::UIButton> btn_automatch;
  platform::WeakRef<platform::GameObject> fb_root;
  platform::WeakRef<platform::GameObject> btn_fb_login, btn_fb_invite, btn_fb_request;
  platform::WeakRef<RFC_Manager> rfcManager;

  bool search_active = false;
  float t_offline = 0.0f;
  float lobby_list_uptime = 0.0f;
  float t_unconnected = 0.0f;

 private:
  void RequestLobbyMode();
  void Renew();
  bool ChallengeBlocked() const;
  // False (logged) for a game this device cannot join.
  static bool Playable(const Marrowick::OnlineGameInfo& record);
  // The sender of a lobby state, when it is the stored opponent.
  static bool FromOpponent(const std::string& sender_record, NetType source);
  void ShowPopupRow(bool outgoing, const PlayerData& player);
  // The outgoing popup waits for, or has heard from, the player it challenged.
  bool ChallengeOutstanding() const;
  void SwitchOutgoingView(int mode);

  bool ready_ = false;
};
