// Loading the stored preferences on creation, the one-time migrations that bring an
// older store up to date, and the settings screen's save.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/runtime/application.h"
#include "session/display_text.h"
#include "session/session_manager.h"
#include "session/session_store.h"
#include "session/stored_ranges.h"

using session_store::Flush;
using session_store::Prefs;

namespace {

// A stored ban period above the first value is replaced by the second, not cut to the limit:
// 300000 loads as 86400, while 200000 stands as it is.
constexpr float kChatBanPeriodLongest = 259200.0f;  // three days
constexpr float kChatBanPeriodCapped = 86400.0f;    // one day
// Rating points allowed on each side of the player's own rating in the stored matching window.
constexpr int kAutomatchEloSpread = 250;

// A slot outside 0..kRingSize - 1 becomes 0, not the nearest end, so a loaded index is within the
// record arrays.
int ClampRingSlot(int slot) { return slot >= 0 && slot < SessionManager::kRingSize ? slot : 0; }

// The persistent id fills the first four characters of every fixed-width player
// record and names the player in every message, so only four letters "A".."Z"
// are taken from the store.
bool IsPersistentId(const std::string& id) {
  // The length test is what rejects an empty id, because all_of holds for an empty string.
  return id.size() == 4 &&
         std::all_of(id.begin(), id.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Preferred side: +1 white, -1 black, 0 random; anything else is not a side.
int ValidSide(int side) { return side >= -1 && side <= 1 ? side : 0; }

// The NaN test comes first because std::clamp would hand a NaN straight back: its comparisons are
// all false. Infinities need no test of their own; they clamp to 0 or 1.
float ClampVolume(float volume) {
  if (std::isnan(volume)) return 1.0f;
  return std::clamp(volume, 0.0f, 1.0f);
}

// The first three letters of the system language's English name, upper-cased;
// "UNK" when the name is shorter or does not start with three ASCII letters, so
// the code always fills its three characters of the player record.
std::string LanguageCode(const std::string& system_language) {
  // Sizes count bytes, not letters. "German" gives "GER"; a name that opens with a multi-byte
  // UTF-8 letter has enough bytes but fails the letter test below and gives "UNK".
  if (system_language.size() < 3) return "UNK";
  std::string code = system_language.substr(0, 3);
  for (char& c : code) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c < 'A' || c > 'Z') {
      return "UNK";
    }
  }
  return code;
}

// Brings the store up to date one step at a time. Each step writes the marker that the next check
// reads afresh, so a store at 3 passes through 4, 5 and 6 in one launch, and a store at 6 runs
// none of them. The order must stay ascending: a step writes its own number outright, so a lower
// one run later would set the marker back. Step 2 has its own text marker, separate from the
// integer one.
void RunMigrations() {
  platform::PrefStore& prefs = Prefs();
  if (prefs.GetString("appVersion") != "2.0") SessionManager::PrefsUpgradeVersion(2);
  if (prefs.GetInt("appVersion_upgreaded") < 3) SessionManager::PrefsUpgradeVersion(3);
  if (prefs.GetInt("appVersion_upgreaded") < 4) SessionManager::PrefsUpgradeVersion(4);
  if (prefs.GetInt("appVersion_upgreaded") < 5) SessionManager::PrefsUpgradeVersion(5);
  if (prefs.GetInt("appVersion_upgreaded") <= 5) SessionManager::PrefsUpgradeVersion(6);
  Flush();
}

// The stored count is limited before the addition, so even INT_MAX cannot overflow: it is cut to
// INT_MAX - 1 and counted up to INT_MAX. A stored 0 or negative count makes this launch number 1,
// which LoadResultsAndRating takes as the first launch.
void CountLaunch() {
  SessionManager::State& s = SessionManager::S();
  s.game_total_starts = stored_ranges::Count(Prefs().GetInt("game_start")) + 1;
  Prefs().SetInt("game_start", s.game_total_starts);
  Flush();
}

// Copies the profile and display settings into the shared state. It has to follow the migrations,
// which write many of the keys read here. Values with a limited range go through a range or text
// helper on the way in, while plain flags are taken as stored.
void LoadProfileAndSettings() {
  SessionManager::State& s = SessionManager::S();
  platform::PrefStore& prefs = Prefs();
  s.idxuser = prefs.GetString("idxuser");
  s.lang_selected = stored_ranges::LanguageChoice(prefs.GetInt("lang_selected2"));
  s.country_lang_exist = prefs.GetInt("country_lang_exist");
  s.pref_cam_3dMode = prefs.GetInt("pref_cam_3dMode");
  s.pref_cam_portraitMode = prefs.GetInt("pref_cam_portraitMode");
  s.pref_lobby_chatmode = prefs.GetInt("pref_lobby_chatmode");
  // Anything but exactly 1 reads as false, as for use_ai_online below.
  s.gameversion_production = prefs.GetInt("gameversion_production") == 1;
  s.location_request_tried = prefs.GetInt("location_request_tried");
  s.userInfo_done = prefs.GetInt("userInfo_done");
  SessionManager::SetLocationCode(prefs.GetString("location_code"));
  // The flag travels in the player record and the registration request: only a
  // flag code is taken, anything else (empty included) stores "_u".
  s.flag_code = prefs.GetString("flag_code");
  if (!stored_ranges::IsFlagCode(s.flag_code)) SessionManager::SetFlagCode("_u");
  s.location_city = display_text::CleanRecordText(prefs.GetString("location_city"),
                                                  SessionManager::kLocationCityMaxLength);
  s.location_lat = stored_ranges::Latitude(prefs.GetFloat("location_lat"));
  s.location_lon = stored_ranges::Longitude(prefs.GetFloat("location_lon"));
  s.id_uniq = prefs.GetString("st_id_uniq");
  // The replacement id goes into the store as well as the state; otherwise the next launch would
  // find the bad id again and draw a different one.
  if (!IsPersistentId(s.id_uniq)) {
    s.id_uniq = SessionManager::RandomString(4);
    prefs.SetString("st_id_uniq", s.id_uniq);
  }
  s.user_signed_in = prefs.GetInt("user_signed_in");
  // Comes back as 0 when the stored text is no number or lies more than a day in the future.
  s.rate_notification_timestamp = session_store::ReadTime("rate_notification_timestamp");
  s.rate_notification_done = prefs.GetInt("rate_notification_done");
  // Not a stored preference: this keeps the device's screen awake during the game.
  platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
  s.pref_pieces_speed = stored_ranges::PiecesSpeed(prefs.GetFloat("pref_pieces_speed"));
  s.pref_pieces_showMoves = prefs.GetInt("pref_pieces_showMoves");
  s.pref_soundVolume = ClampVolume(prefs.GetFloat("pref_soundVolume"));
  s.pref_checkMoves = prefs.GetInt("pref_checkMoves");
  s.pref_doubleCklick = prefs.GetInt("pref_doubleCklick");
  s.opt_side = ValidSide(prefs.GetInt("opt_side"));
  s.style = stored_ranges::ColourSet(prefs.GetInt("st_style"));
  s.style_board = stored_ranges::Style(prefs.GetInt("style_board"));
  s.style_pieces = stored_ranges::Style(prefs.GetInt("style_pieces"));
  s.use_ai_online = prefs.GetInt("use_ai_online") == 1;
  // The stored name is outside input: it gets the same cleaning as a typed name.
  s.player_name = display_text::CleanPlayerName(prefs.GetString("Player_Name"));
  // The name can be empty because none was stored or because cleaning left nothing of it; both
  // cases take this path.
  if (s.player_name.empty()) SessionManager::SetPlayerName(false, "");
  // The record carries gender + 1 as one digit: only 1 and -1 are genders.
  s.player_gender = prefs.GetInt("player_gender");
  if (s.player_gender != 1 && s.player_gender != -1) SessionManager::SetPlayerGender(false, 1);
}

// Relies on game_total_starts, so CountLaunch must have run before. Loads the offline and online
// totals first, because the rating check below may clear the online ones again.
void LoadResultsAndRating() {
  SessionManager::State& s = SessionManager::S();
  platform::PrefStore& prefs = Prefs();
  s.wins = stored_ranges::Count(prefs.GetInt("st_wins"));
  s.draws = stored_ranges::Count(prefs.GetInt("st_draws"));
  s.looses = stored_ranges::Count(prefs.GetInt("st_looses"));
  s.wins_online = stored_ranges::Count(prefs.GetInt("st_wins_online"));
  s.draws_online = stored_ranges::Count(prefs.GetInt("st_draws_online"));
  s.looses_online = stored_ranges::Count(prefs.GetInt("st_looses_online"));
  int stored_elo = prefs.GetInt("st_elo");
  // On the first launch the stored rating is passed over whatever it holds.
  if (stored_elo > SessionManager::kEloMax || s.game_total_starts == 1) {
    // A rating beyond the top is not trusted; the online record starts over with it.
    s.elo = SessionManager::kEloMin;
    // The offline totals loaded above are kept.
    s.wins_online = s.draws_online = s.looses_online = 0;
  } else {
    s.elo = SessionManager::CheckStatsElo(stored_elo);
  }
  s.lanP_id = ClampRingSlot(prefs.GetInt("lanP_id"));
  // One key per slot, from "lanP_record2_0" up to kRingSize - 1. The slot index is checked above,
  // but the records themselves are taken as stored.
  for (int i = 0; i < SessionManager::kRingSize; ++i) {
    s.lanP_record[i] = prefs.GetInt("lanP_record2_" + std::to_string(i));
  }
  s.resP_id = ClampRingSlot(prefs.GetInt("resP_id"));
  for (int i = 0; i < SessionManager::kRingSize; ++i) {
    s.resP_record[i] = prefs.GetInt("resP_record2_" + std::to_string(i));
  }
}

// Loads the chat ban, the engine strength, the time control and the two online game markers.
// CountUnfinishedOnlineGame compares those markers, so it has to come after this.
void LoadOptions() {
  SessionManager::State& s = SessionManager::S();
  platform::PrefStore& prefs = Prefs();
  s.chat_ban_period = prefs.GetFloat("chat_ban_period");
  if (s.chat_ban_period > kChatBanPeriodLongest) s.chat_ban_period = kChatBanPeriodCapped;
  s.chat_ban_timestamp = 0;
  s.chat_ban_timestamp = session_store::ReadTime("chat_ban_timestamp_string");
  s.ai_elo = std::clamp(prefs.GetInt("ai_elo"), SessionManager::kEloMin, SessionManager::kAiEloMax);
  // Out-of-range levels move to the nearest end: 12 loads as 9 and -1 as 0.
  s.defauilt_ai_level = std::clamp(prefs.GetInt("defauilt_ai_level"), 0, 9);
  s.opt_time_limit = stored_ranges::NonNegative(prefs.GetInt("opt_time_limit"));
  s.opt_time_movemax = stored_ranges::NonNegative(prefs.GetInt("opt_time_movemax"));
  // The key is shorter than the field's name: opt_time_move_incr is kept under "opt_time_incr".
  s.opt_time_move_incr = stored_ranges::NonNegative(prefs.GetInt("opt_time_incr"));
  s.record_onlineStarted = prefs.GetInt("record_onlineStarted");
  s.record_onlineEnded = prefs.GetInt("record_onlineEnded");
  // Taken from the system on each load and not from the store, so it follows a change of the
  // device's language.
  s.lang = LanguageCode(platform::DeviceContext::Current().options().system_language);
}

// An online game that the previous run started and never finished counts as a
// loss by disconnection, once: the start marker is cleared here.
void CountUnfinishedOnlineGame() {
  SessionManager::State& s = SessionManager::S();
  // Both conditions are needed: a start marker of 1 with a nonzero end marker is a game that was
  // finished.
  if (s.record_onlineStarted != 1 || s.record_onlineEnded != 0) return;
  SessionManager::SetLanpRecord(false);
  // Stops at INT_MAX - 1 instead of overflowing; 4 becomes 5.
  s.looses_online = stored_ranges::CountOneMore(s.looses_online);
  // Cleared in the state and in the store. If the stored marker stayed at 1, the next launch would
  // count the same game as lost again. The flush at the end of GetPrefs saves both writes.
  s.record_onlineStarted = 0;
  Prefs().SetInt("record_onlineStarted", 0);
  Prefs().SetInt("st_looses_online", s.looses_online);
  SessionManager::SetLogScreen("NOT_OK SELF SHUTDOWN " + s.player_name);
}

// Sets fixed starting values in the state alone; nothing is read from or written to the store, so
// a changed number here takes effect on the next load without a migration.
void SetPreRegistrationValues() {
  SessionManager::State& s = SessionManager::S();
  s.ads_fs1_enabled = 0;
  s.ads_fs1_type = 1;
  s.ads_fs_interval = 3;
  s.ads_fs2_enabled = 1;
  s.ads_fs2_type = 1;
  s.ads_fs2_cache_admob = true;
  s.ads_banner_enabled = 0;
  s.engine_shredder_ok = 0;
  s.engine_orlek_ok = 0;
  s.engine_default_overrideLevel = 6;
}

// Reads the rating from the store and not from the state, because it runs inside migration step 6,
// before the state is loaded. A checked rating of 1500 gives 1750 and 1250, and each end is then
// checked once more, so the window may be narrower near the ends of the rating range.
void AutomatchEloWindow() {
  platform::PrefStore& prefs = Prefs();
  int rating = SessionManager::CheckStatsElo(prefs.GetInt("st_elo"));
  prefs.SetInt("opt_automatch_tElo_max", SessionManager::CheckStatsElo(rating + kAutomatchEloSpread));
  prefs.SetInt("opt_automatch_tElo_min", SessionManager::CheckStatsElo(rating - kAutomatchEloSpread));
}

}  // namespace

// The order matters. Migrations come first so that the loaders see current keys, the launch is
// counted before the rating is loaded, and an unfinished game is judged after the totals, the
// markers and the player's name are in place. The last flush saves what the loaders repaired.
void SessionManager::GetPrefs() {
  RunMigrations();
  CountLaunch();
  LoadProfileAndSettings();
  LoadResultsAndRating();
  LoadOptions();
  CountUnfinishedOnlineGame();
  SetPreRegistrationValues();
  GenNetworkPortId();
  Flush();
}

// Each step writes its marker and then sets its keys outright, replacing what the player had
// chosen, so it must run once per store; RunMigrations sees to that by checking the markers. A
// number without a case changes nothing. A new step needs its own case here and its own check
// there.
void SessionManager::PrefsUpgradeVersion(int ver) {
  platform::PrefStore& prefs = Prefs();
  switch (ver) {
    case 2:
      platform::Log::Info("PrefsUpgradeVersion 2");
      prefs.SetString("appVersion", "2.0");
      prefs.SetFloat("pref_pieces_speed", 0.5f);
      prefs.SetInt("pref_pieces_showMoves", 1);
      prefs.SetFloat("pref_soundVolume", 1.0f);
      break;
    case 3:
      platform::Log::Info("PrefsUpgradeVersion 3");
      prefs.SetInt("appVersion_upgreaded", 3);
      prefs.SetInt("show_city", 1);
      prefs.SetInt("pref_cam_3dMode", 1);
      prefs.SetInt("pref_cam_portraitMode", 0);
      break;
    case 4:
      prefs.SetInt("appVersion_upgreaded", 4);
      prefs.SetString("location_city", "");
      prefs.SetInt("pref_lobby_chatmode", 1);
      break;
    case 5:
      prefs.SetInt("appVersion_upgreaded", 5);
      // 0 stands for no language chosen, so earlier choices are dropped along with the location
      // and user-info flags.
      prefs.SetInt("lang_selected2", 0);
      prefs.SetInt("country_lang_exist", 0);
      prefs.SetInt("location_request_tried", 0);
      prefs.SetInt("userInfo_done", 0);
      prefs.SetString("location_code", "");
      break;
    case 6:
      prefs.SetInt("appVersion_upgreaded", 6);
      prefs.SetInt("opt_automatch_tMovemax_min", 2);
      prefs.SetInt("opt_automatch_tMovemax_max", 10);
      prefs.SetInt("opt_automatch_tLimit_max", 95);
      // Centres the window on the rating already in the store, unlike the fixed limits around it.
      AutomatchEloWindow();
      prefs.SetInt("opt_automatch_tLanStability", 0);
      prefs.SetFloat("chat_ban_period", 0.0f);
      prefs.SetInt("show_city", 1);
      break;
    default:
      break;
  }
}

// Writes the state's values without checking them; the ranges and the name cleaning are applied
// when they are loaded. A setting added to the screen must be added here too, or it is lost at the
// next launch.
void SessionManager::SaveSettings() {
  State& s = S();
  platform::PrefStore& prefs = Prefs();
  prefs.SetInt("pref_checkMoves", s.pref_checkMoves);
  prefs.SetInt("pref_doubleCklick", s.pref_doubleCklick);
  prefs.SetFloat("pref_pieces_speed", s.pref_pieces_speed);
  prefs.SetInt("pref_pieces_showMoves", s.pref_pieces_showMoves);
  prefs.SetFloat("pref_soundVolume", s.pref_soundVolume);
  prefs.SetString("Player_Name", s.player_name);
  Flush();
}

// The argument has no effect: true and false give the same text.
std::string SessionManager::GetGameVersionCurrentFormatted(bool /*header*/) {
  return GAME_VERSION_FORMATED;
}
