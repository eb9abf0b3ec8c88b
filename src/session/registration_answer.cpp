// The game server's registration answer: key=value items separated by ";", applied
// once per run. From then on the answer's values rule; a key the answer lacks, or
// whose value does not parse, counts as "", false or 0.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "protocol/key_value_items.h"
#include "protocol/registration_answer_keys.h"
#include "session/session_hooks.h"
#include "session/session_manager.h"
#include "session/display_text.h"
#include "session/session_store.h"
#include "session/stored_ranges.h"
#include "session/text_values.h"

namespace keys = registration_answer_keys;
using session_store::Flush;
using session_store::Prefs;

namespace {

// A real answer is a few hundred characters; anything far longer is not one.
constexpr size_t kLongestAnswer = 16 * 1024;

// The answer's items split once, the first well-formed item of each key kept.
class Answer {
 public:
  // emplace does not replace an existing entry, so in "a=1;a=2" the second item is dropped and a
  // stays "1". Items that KeyAndValue cannot split are skipped without a warning.
  explicit Answer(const std::string& text) {
    for (const std::string& item : key_value_items::Items(text)) {
      if (auto kv = key_value_items::KeyAndValue(item)) values_.emplace(std::move(kv->first), std::move(kv->second));
    }
  }
  // A key that is missing and a key with an empty value both come back as "", so callers cannot
  // tell the two apart.
  std::string Str(const char* key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
  }
  // The three typed readers fall back to false or 0, not to the initial values in State. A flag
  // that starts as true, such as ads_fs2_beforeGO_enabled, therefore becomes false when the answer
  // omits its key.
  bool Bool(const char* key) const { return text_values::ParseBool(Str(key)).value_or(false); }
  int Int(const char* key) const { return text_values::ParseInt(Str(key)).value_or(0); }
  float Float(const char* key) const { return text_values::ParseFloat(Str(key)).value_or(0.0f); }

 private:
  // The transparent std::less<> lets Str search with a plain const char* without building a
  // std::string for the lookup.
  std::map<std::string, std::string, std::less<>> values_;
};

void ApplyChannelsAndTimeouts(const Answer& a) {
  SessionManager::State& s = SessionManager::S();
  // 0 means no override: GetLobbyChannel then answers 1.
  s.tn_override_lobby_channel = stored_ranges::NonNegative(a.Int(keys::tn_override_lobby_channel));
  s.tn_separate_online_channel = a.Bool(keys::tn_separate_online_channel);
  s.chat_ingame_disabled = a.Bool(keys::chat_ingame_disabled);
  platform::Log::Info("tn_override_lobby_channel " + std::to_string(s.tn_override_lobby_channel));
  platform::Log::Info(std::string("tn_separate_online_channel ") +
                      (s.tn_separate_online_channel ? "True" : "False"));
  // The timeouts are logged here as the raw text of the answer. ApplyTunedValues parses and stores
  // them later, so the logged text can differ from the value in use.
  platform::Log::Info("_disconnection_timeout_tn " + a.Str(keys::disconnection_timeout_tn));
  platform::Log::Info("_disconnection_timeout_self " + a.Str(keys::disconnection_timeout_self));
  platform::Log::Info("_disconnection_timeout_opponent " + a.Str(keys::disconnection_timeout_opponent));
}

void ApplyServerAddresses(const Answer& a) {
  std::string main_ip = a.Str(keys::server_main_ip);
  std::string backup_ip = a.Str(keys::server_backup_ip);
  // The addresses are handed over as a pair; if either one is missing, neither is passed on and
  // the connection layer is not called.
  if (main_ip.empty() || backup_ip.empty()) return;
  hooks::Call(SessionHooks::S().SetServerIpPredefined, main_ip, backup_ip);
}

void ApplyChatRules(const Answer& a) {
  SessionManager::State& s = SessionManager::S();
  s.chat_requre_fb = a.Bool(keys::chat_requre_fb);
  // Without this key the priority becomes 0, not the initial 1.
  s.nettype_priority = a.Int(keys::nettype_priority);
  s.chat_sessioned_ban = a.Bool(keys::chat_sessioned_ban);
  platform::Log::Info(std::string("chat_sessioned_ban ") + (s.chat_sessioned_ban ? "True" : "False"));
}

// Resets the rating and the online counters when the server asks for it; the wins, draws and
// looses of games against the computer are left alone.
void ApplyStatisticsReset(const Answer& a) {
  if (!a.Bool(keys::ostat_res)) return;
  SessionManager::State& s = SessionManager::S();
  s.elo = SessionManager::kEloMin;  // stored with the next result
  // Memory and store are zeroed together. CountOutcome writes all three counters from memory after
  // an online game, so clearing the store alone would bring the old counts back with the next
  // result.
  s.wins_online = s.draws_online = s.looses_online = 0;
  Prefs().SetInt("st_wins_online", 0);
  Prefs().SetInt("st_draws_online", 0);
  Prefs().SetInt("st_looses_online", 0);
}

// The country becomes the flag code and the city a field of the player record, so
// only a two-letter country is taken and the city is cleaned as a name is.
void ApplyLocation(const Answer& a) {
  // The country decides whether the location is used at all: when it is empty or malformed, the
  // city and coordinates of the answer are ignored too, and the values already held stay.
  std::string country = a.Str(keys::location_country);
  if (country.empty()) return;
  if (!stored_ranges::IsCountryCode(country)) {
    platform::Log::Warning("location_country ignored: not a two-letter country code");
    return;
  }
  SessionManager::State& s = SessionManager::S();
  SessionManager::SetLocationCode(country);
  // Stores what SetLocationCode left in the state, not the raw text of the answer, so memory and
  // store agree.
  Prefs().SetString("location_code", s.location_code);
  // A city that is already known is kept, even if the country has just changed.
  if (s.location_city.empty()) {
    s.location_city =
        display_text::CleanRecordText(a.Str(keys::location_city), SessionManager::kLocationCityMaxLength);
    Prefs().SetString("location_city", s.location_city);
  }
  // "_u" is the initial flag code and counts as not chosen; any other flag is left as it is.
  if (s.flag_code.empty() || s.flag_code == "_u") SessionManager::SetFlagCode(s.location_code);
  s.location_lat = stored_ranges::Latitude(a.Float(keys::location_lat));
  s.location_lon = stored_ranges::Longitude(a.Float(keys::location_lon));
  Prefs().SetFloat("location_lat", s.location_lat);
  Prefs().SetFloat("location_lon", s.location_lon);
}

// This can switch the flag on but not off: a false or missing key leaves both the state and the
// stored value unchanged.
void ApplyProductionFlag(const Answer& a) {
  if (!a.Bool(keys::gameversion_production)) return;
  SessionManager::S().gameversion_production = true;
  Prefs().SetInt("gameversion_production", 1);
}

void ApplyTunedValues(const Answer& a) {
  SessionManager::State& s = SessionManager::S();
  s.penalty_points = stored_ranges::PenaltyPoints(a.Int(keys::penalty_points));
  s.ads_fs2_beforeGO_enabled = a.Bool(keys::ads_fs2_beforeGO_enabled);
  s.automach_tWait = a.Float(keys::automach_tWait);
  // A freshly built State supplies the initial timeouts, for example 90 for self and 180 for the
  // opponent, as the second argument of TimeoutSeconds. Reading them from S() would give whatever
  // the state holds at that moment.
  const SessionManager::State defaults;
  s.disconnection_timeout_tn =
      stored_ranges::TimeoutSeconds(a.Float(keys::disconnection_timeout_tn), defaults.disconnection_timeout_tn);
  s.disconnection_timeout_self =
      stored_ranges::TimeoutSeconds(a.Float(keys::disconnection_timeout_self), defaults.disconnection_timeout_self);
  s.disconnection_timeout_opponent = stored_ranges::TimeoutSeconds(a.Float(keys::disconnection_timeout_opponent),
                                                                   defaults.disconnection_timeout_opponent);
  s.backup_timeout = stored_ranges::TimeoutSeconds(a.Float(keys::backup_timeout), defaults.backup_timeout);
  s.time_startup_delay = a.Float(keys::time_startup_delay);
  s.rate_notification_period = a.Float(keys::rate_notification_period);
  s.chat_useServerside = a.Int(keys::chat_useServerside);
  s.powersave_framerate = stored_ranges::NonNegative(a.Int(keys::powersave_framerate));
  s.engine_default_useEcho = a.Int(keys::ads_fs2_interval);
  s.ads_banner_enabled = a.Int(keys::ads_banner_enabled);
  s.engine_shredder_ok = a.Int(keys::engine_shredder_ok);
  s.engine_orlek_ok = a.Int(keys::engine_orlek_ok);
  s.engine_default_overrideLevel = a.Int(keys::engine_default_overrideLevel);
  platform::Log::Info("ads_banner_enabled " + std::to_string(s.ads_banner_enabled));
}

// Plain copies without range checks. Missing keys overwrite the initial values here as well:
// ads_fs_interval goes from 3 to 0 and ads_fs2_cache_admob from true to false.
void ApplyKeptValues(const Answer& a) {
  SessionManager::State& s = SessionManager::S();
  s.automach_available = a.Bool(keys::automach_available);
  s.notificationRate_skipAds = a.Bool(keys::notificationRate_skipAds);
  s.report_short_mode = a.Bool(keys::report_short_mode);
  s.location_lang_id = a.Int(keys::location_lang_id);
  s.ads_fs1_cache_cb = a.Bool(keys::ads_fs1_cache_cb);
  s.ads_fs1_cache_admob = a.Bool(keys::ads_fs1_cache_admob);
  s.ads_fs1_cache_velmoAds = a.Bool(keys::ads_fs1_cache_velmoAds);
  s.ads_fs2_cache_cb = a.Bool(keys::ads_fs2_cache_cb);
  s.ads_fs2_cache_admob = a.Bool(keys::ads_fs2_cache_admob);
  s.ads_fs2_cache_velmoAds = a.Bool(keys::ads_fs2_cache_velmoAds);
  s.enable_log_feedback = a.Bool(keys::enable_log_feedback);
  s.lobby_list_timeout = a.Float(keys::lobby_list_timeout);
  s.appVersion_latest = a.Int(keys::appVersion_latest);
  s.appVersion_latest_formated = a.Str(keys::appVersion_latest_formated);
  s.ads_fs1_enabled = a.Int(keys::ads_fs1_enabled);
  s.ads_fs1_type = a.Int(keys::ads_fs1_type);
  s.ads_fs_interval = a.Int(keys::ads_fs1_interval);
  s.ads_fs2_enabled = a.Int(keys::ads_fs2_enabled);
  s.ads_fs2_type = a.Int(keys::ads_fs2_type);
}

// Runs after the tuned values are in place, so a service that reads them from its hook sees those
// of the answer.
void TellOtherServices(bool photon) {
  const SessionHooks& hooks = SessionHooks::S();
  hooks::Call(hooks.OnRegistered);
  hooks::Call(hooks.LogScreen, std::string("REG_SUCCESSFULL ") + (photon ? "True" : "False"));
  hooks::Call(hooks.AdInit);
  // The first argument is 2 while a game is in progress and 1 otherwise.
  hooks::Call(hooks.AdsCache, SessionManager::S().game_in_progress ? 2 : 1, true);
}

// Applied after the hooks have run, so during those calls these four flags still hold their
// earlier values.
void ApplyLastFlags(const Answer& a) {
  SessionManager::State& s = SessionManager::S();
  s.reportLogs = a.Bool(keys::reportLogs);
  s.fb_disabled = a.Bool(keys::fb_disabled);
  s.ph_forbidden = a.Bool(keys::ph_forbidden);
  s.visual_disable_shadows = a.Bool(keys::visual_disable_shadows);
}

}  // namespace

void SessionManager::OnServerRegistered(const std::string& value, bool photon) {
  if (S().registered) return;
  // An answer of exactly 16384 characters is still taken. A longer one returns before registered
  // is set, so a later answer can still be applied.
  if (value.size() > kLongestAnswer) {
    platform::Log::Warning("registration answer of " + std::to_string(value.size()) +
                           " characters ignored");
    return;
  }
  Answer answer(value);
  platform::Log::Info("OnServerRegistered " + value);
  ApplyChannelsAndTimeouts(answer);
  ApplyServerAddresses(answer);
  ApplyChatRules(answer);
  ApplyStatisticsReset(answer);
  ApplyLocation(answer);
  ApplyProductionFlag(answer);
  ApplyTunedValues(answer);
  ApplyKeptValues(answer);
  // Set before the hooks are called, so a hook that leads back into OnServerRegistered returns at
  // once instead of applying an answer twice.
  S().registered = true;
  TellOtherServices(photon);
  ApplyLastFlags(answer);
  // One flush at the end covers the preference writes of the statistics, location and production
  // steps.
  Flush();
}

// The RDataTo functions search a list of items the caller has already split, and work at any time,
// independent of the registered flag. The typed ones go through this one, so a missing key reaches
// their parser as "".
std::string SessionManager::RDataToString(const std::vector<std::string>& input,
                                          const std::string& arg) {
  return key_value_items::Lookup(input, arg).value_or("");
}

bool SessionManager::RDataToBool(const std::vector<std::string>& input, const std::string& arg) {
  return text_values::ParseBool(RDataToString(input, arg)).value_or(false);
}

int SessionManager::RDataToInt(const std::vector<std::string>& input, const std::string& arg) {
  return text_values::ParseInt(RDataToString(input, arg)).value_or(0);
}

float SessionManager::RDataToFloat(const std::vector<std::string>& input, const std::string& arg) {
  return text_values::ParseFloat(RDataToString(input, arg)).value_or(0.0f);
}

int SessionManager::GetLobbyChannel() {
  int channel = S().tn_override_lobby_channel;
  return channel == 0 ? 1 : channel;
}

int SessionManager::GetTimeStartupDelay() {
  if (S().game_mode != GameMode::Online) return 5;
  // The delay comes from the server: keep it within what an int holds before cutting.
  constexpr float kLongestDelay = 1.0e9f;
  // The cast drops the fraction: 2.9 gives 2 and -3.5 gives -3. A delay of 5e9 is cut to
  // 1000000000, as converting a float beyond the range of int is undefined.
  return static_cast<int>(std::clamp(S().time_startup_delay, -kLongestDelay, kLongestDelay));
}
