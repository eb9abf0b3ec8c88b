#pragma once
// The controller of the game screen: the game panel with both players' names,
// flags and clocks, the move-time element of the side to move, the
// disconnection indicators, the undo, redo, pause, view and orientation
// buttons, the pause menu and its settings panel, the promotion choice, the
// make-move buttons, the replay player, the draw and rematch offers, the chat
// box, the end-of-game sequence, and the leave-game screen through which every
// exit from the game scene passes.
#include <array>
#include <string>
#include <vector>

#include "board/board_views.h"
#include "game_screen/hud_widget.h"
#include "rules/rules_views.h"
#include "platform/core/vector2.h"
#include "platform/runtime/audio.h"
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

class ChessManager;
class MenuSettings;
class PlayerTimeManager;
class ViewGroupButton;
class ElementGameOver;
class SoundPanelFx;
namespace platform {
class UIInput;
}

class PlayMenuManager : public platform::Component, public BoardScreenView, public ChessScreenView {
 public:
  // Last of the game scene's components.
  static constexpr int kExecutionOrder = 500;
  // Frame time after which the settings line goes to the diagnostic queue.
  static constexpr float kSettingsLogSeconds = 300.0f;
  // Scenes the game screen leaves to.
  static constexpr int kMenusSceneIndex = 1;
  static constexpr int kGameSceneIndex = 2;
  // How long the leave-game screen waits after an ad was shown.
  static constexpr float kLeaveScreenSeconds = 2.0f;
  // The placement of the fullscreen ad on leaving the game.
  static constexpr int kLeaveAdPlacement = 2;
  // Lines the chat list keeps, and code points of a typed line.
  static constexpr int kChatHistory = 100;
  static constexpr int kChatInputLimit = 256;

  struct State {
    platform::WeakRef<PlayMenuManager> instance;
    // The names shown for slot 0 and slot 1.
    std::string player1_name;
    std::string player2_name;
  };
  static State& S() { return platform::ClassState<State>(); }
  static PlayMenuManager* instance() { return S().instance.get(); }

  platform::WeakRef<ChessManager> chessManager;
  platform::WeakRef<PlayerTimeManager> playerTimeManager;

  // --- Widgets; pairs are indexed by slot, most exist in the full and the
  // compact layout ---
  Widget panel_game;
  Widget pgn_Player, pgnPlayer_icon_play, pgnPlayer_icon_pause;
  Widget gamePause, gamePause_set_online, gamePause_set_offline;
  Widget pauseMenu_OnlineGroup, pauseMenu_OfflineGroup, button_offerDraw;
  Widget panelSettings;
  platform::WeakRef<MenuSettings> menuSettings;
  Widget panel_Promotion;
  Widget panel_screen_ads;
  std::array<Widget, 2> element_PlayerStats, element_PlayerStats_compact;
  std::array<Widget, 2> playerstats_root, playerstats_root_compact;
  std::array<Widget, 2> offlineIndicator_root, offlineIndicator_root_compact;
  std::array<Widget, 2> offlineIndicator, offlineIndicator_compact;
  std::array<Widget, 2> info_playername, info_playername_compact;
  std::array<Widget, 2> flag, flag_compact;
  std::array<Widget, 2> info_timer, info_timer_compact;
  std::array<Widget, 2> set_timer, set_timer_compact;
  std::array<Widget, 2> element_MoveMax, element_MoveMax_compact;
  std::array<Widget, 2> lbl_MoveMax, lbl_MoveMax_compact;
  Widget button_moveUndo, button_moveRedo, button_chat, button_cam2pMode;
  // [0] in the landscape layout, [1] in the portrait layout.
  std::array<Widget, 2> button_MakeMove;
  std::vector<Widget> ui_3D_only, ui_2D_only, ui_LANSCAPE_only, ui_PORTRAIT_only;
  Widget icon_portrait, icon_lanscape;
  Widget sprite_lockView_Locked, sprite_lockView_Unlocked;
  Widget sprite_viwSwitch_2d, sprite_viwSwitch_3d;
  platform::WeakRef<ViewGroupButton> viewGroupButton;
  // Sprite names of the flags atlas; a random one stands for the computer.
  std::vector<std::string> atlas_flags;

  // Offers and chat.
  Widget gamePause_DrawRequest_out, gamePause_DrawRequest_in, gamePause_DrawRequest_reject;
  Widget gamePause_RematchRequest_out, gamePause_RematchRequest_in, gamePause_RematchRequest_reject;
  Widget chatBox, chatbox_textList;
  std::vector<Widget> chatbox_newMessageIcon;
  std::shared_ptr<platform::AudioClip> sound_chatMessage;
  platform::WeakRef<platform::AudioSource> audioSource;

  // The end of the game.
  platform::WeakRef<ElementGameOver> panel_gameOver;
  platform::WeakRef<SoundPanelFx> gameoverSoundFx;
  bool gameOverTiemer = false;
  bool gameOver_Done = false;
  float gameOver_time = 0.0f;
  float gameOver_timeout = 2.0f;

  bool settings_camLocked = true;
  bool restart_pending = false;
  bool screen_ads_pending = false;
  float screen_ads_timer = 0.0f;
  float tLog = 0.0f;
  bool logSent = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  // --- Set-up and display ---
  void Init() override;
  void InfoPlayerStatsSet() override;
  // Shows the move-time element of the slot to move and hides the other.
  void UpdateTurnInfo() override;
  void HideMoveMax() override;
  void OnMoveMade() override { UpdateUI(); }
  // The redo button is shown exactly while there are moves to redo.
  void UpdateUI() override;
  void OnPromotion() override;
  void ActivateMakeMoveBtn(bool enabled) override;
  void OnSwitchViewMode() override;
  void SwitchOrient(bool forced, bool portrait);
  void AdsBannerUI(bool enabled);
  void PgnUIMode() override;
  void PgnPlayerIcons(bool autoplay) override;
  void OnButtonResume() override;

  // --- Buttons of normal play ---
  void OnButtonMoveUndo();
  void OnButtonMoveRedo();
  void OnButtonPause();
  void OnButtonRestart();
  void OnButtonExit();
  void OnButtonSaveAndExit();
  void OnButtonViewSwitch();
  void OnButtonSwitchOrient();
  void OnButtonViewLock();
  void OnButtonViewReset();
  void OnButtonPromQ() { PromotionChosen("Q"); }
  void OnButtonPromN() { PromotionChosen("N"); }
  void OnButtonPromR() { PromotionChosen("R"); }
  void OnButtonPromB() { PromotionChosen("B"); }
  void OnButtonMakeMove();
  void OnButtonSettings();
  void OnButtonSettingsBack();
  void OnPGN_Replay();
  void OnButtonPgnPlayerExit();
  void OnButton2PcamMode() {}
  void SetEnv() {}

  // --- Offers, resignation and chat ---
  void OnButtonOfferDraw();
  void OnButtonDrawAccept();
  void OnButtonDrawReject();
  void OnButtonDrawCancel();
  void OnButtonDraw();
  void OnButtonResign();
  void OnButtonRematchOffer();
  void OnButtonRematchAccept();
  void OnButtonRematchReject();
  void OnButtonRematchCancel();
  void OnButtonChatBox();
  void OnButtonChatSend() {}
  void OnChatMessageRecieved() {}
  void OnDrawRequestIncome();
  void OnDrawRequestAnswer(bool accepted);
  void OnDrawCancell();
  void OnOpponentResign();
  void OnRematchRequestIncome();
  void OnRematchRequestAnswer(bool accepted);
  void OnRematchCancel();
  void ChatBoxMessage(const std::string& message);
  // The chat box's input field was submitted: a typed line goes to the session
  // hub's chat input and the field empties; an empty field sends nothing.
  void OnChatInputSubmit(platform::UIInput& input);

  // --- The end of the game ---
  // Runs once per end of game; a take-back that reopens the game allows the next.
  void OnGameOver(bool immidiate) override;
  void GameOverMenu();

  // Leaves the game scene through the leave-game screen.
  void AdsShowFullScreen();

  // The "MM:SS" text of a time in seconds; minutes are not capped.
  static std::string ClockText(float seconds);

 private:
  ChessManager* Chess() const;
  PlayerTimeManager* Clocks() const;
  bool BoardIdle() const;
  // The end fade is running: the game panel's buttons wait for the result.
  bool EndFadeRunning() const { return gameOverTiemer && !gameOver_Done; }
  void PromotionChosen(const std::string& letter);
  void HideDrawPopups();
  void HideRematchPopups();
  void ShowGameOverPanel(bool shown);
  void ShowStatsLayout();
  void UpdateClockLabels();
  void UpdateMoveTimeLabel();
  void UpdateDisconnectionIndicators();
  void UpdateSettingsLog();
  void StepGameOverFade();
  void StepLeaveWait();
  void ShowLockIcons();
  void SetFlags(int slot, const std::string& sprite);
  void RunGameOverFx();
  void SendWord(const std::string& word);
  // Resumes the game and ends it as a draw by agreement.
  void EndByAgreement();
  void SwapSideAndRestart();
  // A turned screen or resized window places the stats elements again.
  void RefitStatsOnResize();

  bool leave_at_start_ = false;
  bool banner_shown_ = false;
  platform::Vector2 stats_fitted_size_{0.0f, 0.0f};
};
