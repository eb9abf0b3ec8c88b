#pragma once
// The process-wide session hub: the player's settings, profile, statistics and
// option choices, kept as class-wide state that every subsystem reads directly and
// mirrored in the preference store. One live component; its operations are static
// so callers use the hub without an instance.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"
#include "session/diagnostic_log_queue.h"
#include "session/external_address.h"
#include "types/game_condition.h"
#include "types/game_mode.h"
#include "types/net_types.h"
#include "types/online_game_info.h"
#include "types/time_control.h"

class SessionManager : public platform::Component {
 public:
  using GameMode = ::GameMode;

  static constexpr int GAME_VERSION = 8;
  static constexpr const char* GAME_VERSION_FORMATED = "2.85";
  static constexpr const char* GAME_VERSION_FORMATED_HEADER = "2.85";
  static constexpr bool DEVELOPER_MODE = false;
  static constexpr bool PRODUCTION = true;

  static constexpr int kRingSize = 20;
  static constexpr int kEloMin = 850;
  static constexpr int kEloMax = 2800;
  static constexpr int kAiEloMax = 2600;
  static constexpr int kPlayerNameMaxLength = 20;  // code points, the record's name width
  static constexpr int kLocationCityMaxLength = 15;  // code points, the record's city width

  // Class-wide state; the member initialisers are the values before the first load.
  struct State {
    platform::WeakRef<SessionManager> instance;

    // Stored settings and profile (loaded by GetPrefs).
    int game_total_starts = 0;
    std::string idxuser;
    int lang_selected = 0;  // chosen language id + 1; 0 none chosen
    int country_lang_exist = 0;
    int pref_cam_3dMode = 1;
    int pref_cam_portraitMode = 0;
    int pref_lobby_chatmode = 1;
    int pref_camSwichMode = 0;  // not stored
    bool gameversion_production = true;
    int location_request_tried = 0;
    int userInfo_done = 0;
    std::string location_code;
    std::string flag_code = "_u";
    std::string location_city;
    float location_lat = 0.0f;
    float location_lon = 0.0f;
    std::string id_uniq;
    int user_signed_in = 0;
    int64_t rate_notification_timestamp = 0;
    int rate_notification_done = 0;
    float pref_pieces_speed = 0.5f;
    int pref_pieces_showMoves = 1;
    float pref_soundVolume = 1.0f;
    int pref_checkMoves = 0;
    int pref_doubleCklick = 0;
    std::string player_name;
    int player_gender = 1;
    std::string lang;  // three upper-case letters of the system language

    // Options of the next game.
    GameMode game_mode = GameMode::PGN_Viewer;
    int opt_side = 0;
    int side = 0;
    int opt_time_limit = 0;
    int opt_time_movemax = 0;
    int opt_time_move_incr = 0;
    TimeControl timeControl_menu;
    int defauilt_ai_level = 0;
    int ai_elo = kEloMin;
    bool use_ai_online = false;
    int style = 0;
    int style_board = 0;
    int style_pieces = 0;
    int gameset_pieces_id = 0;

    // The game in progress.
    std::string p2_player_name;
    int elo_opponent = kEloMin;
    int draw_offer_income = 0;
    int draw_offer_outcome = 0;
    bool game_in_progress = false;
    std::string player_raw;
    Marrowick::OnlineGameInfo onlineGameInfo;
    std::string opponent_loc;
    int opponent_gamever = 0;
    std::string opponent_flagCode = "_u";
    std::string opponent_lang;
    std::string opponent_raw;
    std::string ph_room_to_join_automach;
    bool ph_altenative_server = false;
    std::string flag_rand = "_u";
    int record_onlineStarted = 0;
    int record_onlineEnded = 0;

    // Rating, results and the two rings of the last online games.
    int elo = kEloMin;
    int elo_delta = 0;
    bool gmaeOutcome_saved = false;
    int wins = 0, draws = 0, looses = 0;
    int wins_online = 0, draws_online = 0, looses_online = 0;
    std::array<int, kRingSize> lanP_record{};
    int lanP_id = 0;
    std::array<int, kRingSize> resP_record{};
    int resP_id = 0;

    // Identity of this run.
    std::string id_session;
    int server_id_tnet = 1;
    int server_port_photon = 0;
    ExternalAddress network_ip;  // with its "tried" flag

    // Chat moderation and the rate prompt.
    float chat_ban_period = 0.0f;
    int64_t chat_ban_timestamp = 0;
    float rate_notification_period = std::numeric_limits<float>::infinity();

    // Server-tuned values; these hold until the registration answer is applied.
    bool registered = false;
    int nettype_priority = 1;
    bool chat_sessioned_ban = false;
    bool chat_requre_fb = false;
    int penalty_points = 10;
    bool ads_fs2_beforeGO_enabled = true;
    float automach_tWait = 0.0f;
    float disconnection_timeout_tn = 0.0f;
    float disconnection_timeout_self = 90.0f;
    float disconnection_timeout_opponent = 180.0f;
    float backup_timeout = 60.0f;
    float time_startup_delay = 0.0f;
    int chat_useServerside = 0;
    int powersave_framerate = 10;
    int engine_default_useEcho = 0;
    int ads_banner_enabled = 0;
    int engine_shredder_ok = 0;
    int engine_orlek_ok = 0;
    int engine_default_overrideLevel = 6;
    int tn_override_lobby_channel = 0;
    bool tn_separate_online_channel = true;
    bool chat_ingame_disabled = false;
    bool fb_disabled = false;
    bool visual_disable_shadows = false;
    // Taken from the answer and kept; nothing else reads them.
    bool automach_available = false;
    bool notificationRate_skipAds = false;
    bool report_short_mode = false;
    int location_lang_id = 0;
    bool ads_fs1_cache_cb = false, ads_fs1_cache_admob = false, ads_fs1_cache_velmoAds = false;
    bool ads_fs2_cache_cb = false, ads_fs2_cache_admob = true, ads_fs2_cache_velmoAds = false;
    bool enable_log_feedback = false;
    float lobby_list_timeout = 0.0f;
    int appVersion_latest = 0;
    std::string appVersion_latest_formated;
    int ads_fs1_enabled = 0, ads_fs1_type = 1, ads_fs_interval = 3;
    int ads_fs2_enabled = 1, ads_fs2_type = 1;
    bool reportLogs = false;
    bool ph_forbidden = false;

    DiagnosticLogQueue logStrings;
  };
  static State& S() { return platform::ClassState<State>(); }
  // The state of a given device: background threads use this, never S().
  static State& S(platform::DeviceContext& device) { return device.State<State>(); }
  static SessionManager* instance() { return S().instance.get(); }

  // The first hub loads everything; a later one removes itself.
  void Awake() override;

  // Stored preferences and migrations.
  static void GetPrefs();
  static void PrefsUpgradeVersion(int ver);
  static void SaveSettings();
  static int GetGameVersionCurrent() { return GAME_VERSION; }
  static std::string GetGameVersionCurrentFormatted(bool header);

  // Game options and per-game state.
  static GameMode GetGameMode() { return S().game_mode; }
  static void SetGameMode(GameMode mode) { S().game_mode = mode; }
  static int GetSide() { return S().side; }
  static void SetSide(int side);
  static void SetTimer(int t_limit, int t_movemax, int t_incr);
  static int GetTimeMoveMax() { return S().opt_time_movemax; }
  static void ApplyGameOptions();
  static void SaveGameOptions(bool save_time);
  static void SaveOptSide();
  static void SetOpponentElo(int val) { S().elo_opponent = CheckStatsElo(val); }
  static void OnGameStart();
  static void OnMainMenu();
  static void SetGamePowersaving(bool state);
  static void SetSleepTimeout(bool always_on);
  static void SetOnlineGameInfo(const Marrowick::OnlineGameInfo& info);
  static const Marrowick::OnlineGameInfo& GetOnlineGameInfo() { return S().onlineGameInfo; }
  static const std::string& GetRoomToJounAutomach() { return S().ph_room_to_join_automach; }
  static void SetRoomToJounAutomach(const std::string& val) { S().ph_room_to_join_automach = val; }
  static bool GetPhAlternative() { return S().ph_altenative_server; }
  static void SetPhAlternative(bool state) { S().ph_altenative_server = state; }
  static int GetDrawOfferCount(bool income);
  static void AddDrawOffer(bool income);
  static int GetGameSetColorsId();
  static int GetGameSetPiecesId() { return S().gameset_pieces_id; }
  static int GetLayoutMode() { return 0; }
  static bool GetConnectionState() { return false; }

  // The diagnostic log queue. A background thread passes the device it was started
  // from; the short form is for the main thread.
  static void SetLogScreen(platform::DeviceContext& device, const std::string& screen);
  static void SetLogScreen(const std::string& screen) {
    SetLogScreen(platform::DeviceContext::Current(), screen);
  }
  static std::optional<std::string> GetLogScreen();
  // Local wall-clock seconds since 0001-01-01.
  static int64_t GetAbsoluteTime();

  // Rating, results and stability records.
  static int RatingStats(float outcome, bool penalty);
  static bool PaneltyCondition();
  static void OnGameDone(float game_outcome);
  static int CheckStatsElo(int value);
  static void SetLanpRecord(bool endgame_normal);
  static void SetResRecord(bool endgame_normal);
  static int GetLanp();
  static int OrlekLevelToElo(int level);
  static void LeaderboardScore(int lb_type, bool report_only);

  // Player identity, profile and location.
  static std::string GetPlayerUniq() { return S().id_uniq + S().id_session; }
  static std::string GetOtherUniq() { return S().onlineGameInfo.player_opponent.id_uniq; }
  static std::string RandomString(int size);
  static void GenSessionID();
  static void GenNetworkPortId();
  static int GetPortID(NetType type, bool ai_mode);
  static const std::string& GetPlayerName(bool /*opponent*/) { return S().player_name; }
  static void SetPlayerName(bool opponent, const std::string& value);
  static int GetPlayerGender(bool opponent) { return opponent ? 0 : S().player_gender; }
  static void SetPlayerGender(bool opponent, int gender);
  static std::string GetFlagCode(bool opponent);
  static void SetFlagCode(const std::string& flag_code);
  static const std::string& GetLocCity() { return S().location_city; }
  static const std::string& GetLocationCode() { return S().location_code; }
  static std::pair<float, float> GetLocLatLong() { return {S().location_lat, S().location_lon}; }
  static bool IsLocAvailable() { return !S().location_code.empty(); }
  // Sets the location's country code; the lookup thread then awaits no address.
  static void SetLocationCode(const std::string& code);
  static bool GetCityState();
  static void UserInfoApply(const std::string& player_name, int gender, const std::string& flag_code,
                            bool show_city);
  static int GetLangSelected() { return S().lang_selected - 1; }
  static void SetLangSelected(int lang_id);
  static void CountryLangExistance();
  static bool IsCountryLangExisted() { return S().country_lang_exist == 1; }
  static bool IsLangNeedChange();
  static bool IsLocatioRequestTried() { return S().location_request_tried == 1; }
  static void OnLocationRequest();
  static int GetSignedIn() { return S().user_signed_in; }
  static void SetSignedIn(int val);
  static void SetFBID(const std::string& id);
  // The external address, written by the connection layer's lookup thread. Thread
  // entry points take the device they were started from; the short forms are for
  // the main thread.
  static void SetIP(platform::DeviceContext& device, const std::string& ip);
  static std::string GetIP(platform::DeviceContext& device) { return S(device).network_ip.Get(); }
  // True while neither an address lookup nor a location is known yet.
  static bool IpAwait(platform::DeviceContext& device) { return S(device).network_ip.AwaitsLookup(); }
  static void SetIP(const std::string& ip) { SetIP(platform::DeviceContext::Current(), ip); }
  static std::string GetIP() { return GetIP(platform::DeviceContext::Current()); }
  static bool IpAwait() { return IpAwait(platform::DeviceContext::Current()); }
  // The flag code that a language code stands for, or "" when the table lacks it.
  static std::string LangToFlag(const std::string& lang);
  // Every flag code of that table, in table order.
  static std::vector<std::string> LanguageFlagCodes();

  // Registration answer, server-tuned values, chat moderation and the rate prompt.
  static void OnServerRegistered(const std::string& value, bool photon);
  static std::string RDataToString(const std::vector<std::string>& input, const std::string& arg);
  static bool RDataToBool(const std::vector<std::string>& input, const std::string& arg);
  static int RDataToInt(const std::vector<std::string>& input, const std::string& arg);
  static float RDataToFloat(const std::vector<std::string>& input, const std::string& arg);
  static int GetLobbyChannel();
  static int GetTimeStartupDelay();
  static float GetDisconnectionTimeoutTn() { return S().disconnection_timeout_tn; }
  static float GetDisconnectionTimeoutSelf() { return S().disconnection_timeout_self; }
  static float GetDisconnectionTimeoutOpp() { return S().disconnection_timeout_opponent; }
  static float GetBackupTimeout() { return S().backup_timeout; }
  static bool GetDeveloperState() { return false; }
  static void ChatBan(float chat_ban_period);
  static bool GetChatBanState();
  static std::string ChatInput(const std::string& input);
  static bool GetRateNotificationState();
  static void OnRateNotification(int id);
};
