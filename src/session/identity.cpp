// Player identity (persistent and per-run ids, server slots), the profile, the
// location the server reports, the language code and the interface-language choice.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/log.h"
#include "session/country_language.h"
#include "session/display_text.h"
#include "session/session_manager.h"
#include "session/session_store.h"

using session_store::Flush;
using session_store::Prefs;

namespace {

// Flags for the three-letter language codes that players publish.
constexpr std::pair<std::string_view, std::string_view> kLanguageFlags[] = {
    {"BEL", "by"}, {"BUL", "bg"}, {"CHI", "cn"}, {"CZE", "cz"}, {"DAN", "dk"}, {"DUT", "nl"},
    {"ENG", "uk"}, {"EST", "ee"}, {"FIN", "fi"}, {"UKR", "ua"}, {"FRE", "fr"}, {"GER", "de"},
    {"GRE", "gr"}, {"IND", "id"}, {"ITA", "it"}, {"JAP", "jp"}, {"KOR", "kr"}, {"LAT", "lv"},
    {"LIT", "lt"}, {"HUN", "hu"}, {"POL", "pl"}, {"POR", "pt"}, {"ROM", "ro"}, {"RUS", "ru"},
    {"SLO", "sk"}, {"SPA", "es"}, {"SWE", "se"}, {"THA", "th"}, {"TUR", "tr"}};

platform::Random& Rng() { return platform::DeviceContext::Current().random(); }

// The upper bound of the integer Range is exclusive, so 0 to 25 gives 'A' to 'Z'.
char RandomLetter() { return static_cast<char>('A' + Rng().Range(0, 26)); }

// Gives "Player100" to "Player998".
std::string GeneratedPlayerName() { return "Player" + std::to_string(Rng().Range(100, 999)); }

// A stable 32-bit string hash (FNV-1a), so the same account id gives the same
// text on every run and device.
int32_t HashCode(const std::string& text) {
  uint32_t hash = 2166136261u;
  // Reading the bytes as unsigned keeps the hash equal on platforms where plain char is signed;
  // the unsigned multiplication wraps modulo 2^32 by definition.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

}  // namespace

std::string SessionManager::RandomString(int size) {
  std::string text;
  for (int i = 0; i < size; ++i) text += RandomLetter();
  return text;
}

// Joins a random letter, the game version and both server slots. GenNetworkPortId must run first,
// or the id carries the earlier slots.
void SessionManager::GenSessionID() {
  State& s = S();
  s.id_session = std::string(1, RandomLetter()) + std::to_string(GAME_VERSION) +
                 std::to_string(s.server_id_tnet) + std::to_string(s.server_port_photon);
  platform::Log::Info("GenSessionID TN" + std::to_string(s.server_id_tnet) + " PH " +
                      std::to_string(s.server_port_photon));
}

// Draws slot 1 to 5 for the first service and 0 to 4 for the second.
void SessionManager::GenNetworkPortId() {
  State& s = S();
  s.server_id_tnet = Rng().Range(1, 6);
  s.server_port_photon = Rng().Range(0, 5);
}

int SessionManager::GetPortID(NetType type, bool ai_mode) {
  const State& s = S();
  platform::Log::Info("GetPortID");
  if (type == NetType::Tnet) {
    platform::Log::Info("server_id_tnet " + std::to_string(s.server_id_tnet));
    return s.server_id_tnet;
  }
  // The replacement slot is drawn again on each call and not stored, so repeated calls with
  // ai_mode may differ while server_port_photon stays 1.
  if (type == NetType::Photon) {
    // Cloud slot 1 is kept for people; server traffic spreads over slots 2..4.
    int port = s.server_port_photon == 1 && ai_mode ? Rng().Range(2, 5) : s.server_port_photon;
    platform::Log::Info("server_port_photon " + std::to_string(port));
    return port;
  }
  return 0;
}

void SessionManager::SetPlayerName(bool opponent, const std::string& value) {
  State& s = S();
  if (!opponent) {
    std::string name = display_text::CleanPlayerName(value);
    // A name made only of colour tags, such as "[ff0000][-]", cleans to nothing and gets a
    // generated one.
    s.player_name = name.empty() ? GeneratedPlayerName() : name;
  }
  Prefs().SetString("Player_Name", s.player_name);
  Flush();
}

void SessionManager::SetPlayerGender(bool opponent, int gender) {
  if (opponent) return;
  // The record carries gender + 1 as one digit: only 1 and -1 are genders.
  if (gender != 1 && gender != -1) {
    platform::Log::Warning("SetPlayerGender " + std::to_string(gender) + " ignored");
    return;
  }
  S().player_gender = gender;
  Prefs().SetInt("player_gender", gender);
  Flush();
}

// The match is exact and case-sensitive; an unlisted code gives "", which GetFlagCode takes as its
// cue to fall back.
std::string SessionManager::LangToFlag(const std::string& lang) {
  for (const auto& [language, flag] : kLanguageFlags) {
    if (language == lang) return std::string(flag);
  }
  return "";
}

std::vector<std::string> SessionManager::LanguageFlagCodes() {
  std::vector<std::string> codes;
  for (const auto& entry : kLanguageFlags) codes.emplace_back(entry.second);
  return codes;
}

std::string SessionManager::GetFlagCode(bool opponent) {
  const State& s = S();
  if (!opponent) return s.flag_code;
  // Peers of version 2 and older publish no flag, only their language.
  if (s.opponent_gamever >= 3) return s.opponent_flagCode;
  // A version 2 peer with "GER" shows "de". If the language is unlisted, a flag that did arrive is
  // used, and "_u" stands in when there is none.
  std::string from_language = LangToFlag(s.opponent_lang);
  if (!from_language.empty()) return from_language;
  return s.opponent_flagCode.empty() ? "_u" : s.opponent_flagCode;
}

void SessionManager::SetFlagCode(const std::string& flag_code) {
  S().flag_code = flag_code;
  Prefs().SetString("flag_code", flag_code);
  Flush();
}

bool SessionManager::GetCityState() { return Prefs().GetInt("show_city") == 1; }

// Goes through the single setters, so their rules apply: the name is cleaned, and a gender other
// than 1 or -1 is ignored while the rest is still stored.
void SessionManager::UserInfoApply(const std::string& player_name, int gender,
                                   const std::string& flag_code, bool show_city) {
  SetPlayerName(false, player_name);
  SetFlagCode(flag_code);
  SetPlayerGender(false, gender);
  S().userInfo_done = 1;
  Prefs().SetInt("userInfo_done", 1);
  Prefs().SetInt("show_city", show_city ? 1 : 0);
  Flush();
  platform::Log::Info("UserInfoApply " + flag_code);
}

// Stored one higher than the id, so language 0 is kept as 1 and a stored 0 can mean that nothing
// was chosen.
void SessionManager::SetLangSelected(int lang_id) {
  S().lang_selected = lang_id + 1;
  Prefs().SetInt("lang_selected2", S().lang_selected);
  Flush();
}

// A known location decides alone; the language code counts only without one. The result is a
// stored snapshot, so it must be computed again after the location changes.
void SessionManager::CountryLangExistance() {
  State& s = S();
  if (IsLocAvailable()) {
    s.country_lang_exist = country_language::LangOfCountry(s.location_code) != LangID::NONE ? 1 : 0;
  } else {
    s.country_lang_exist = s.lang == "RUS" || s.lang == "ENG" ? 1 : 0;
  }
  Prefs().SetInt("country_lang_exist", s.country_lang_exist);
  Flush();
}

// Without a choice the player is asked in any case. The final comparison is reached only while
// country_lang_exist is not 1, for example when the location arrived after CountryLangExistance
// last ran.
bool SessionManager::IsLangNeedChange() {
  const State& s = S();
  if (GetLangSelected() == -1) return true;
  if (s.country_lang_exist == 1 || !IsLocAvailable()) return false;
  LangID country_lang = country_language::LangOfCountry(s.location_code);
  if (country_lang == LangID::NONE) return false;
  return static_cast<int>(country_lang) != GetLangSelected();
}

void SessionManager::OnLocationRequest() {
  S().location_request_tried = 1;
  Prefs().SetInt("location_request_tried", 1);
  Flush();
}

void SessionManager::SetSignedIn(int val) {
  S().user_signed_in = val;
  Prefs().SetInt("user_signed_in", val);
  Flush();
}

// Keeps the hash as decimal text, possibly with a minus sign, and not the account id itself.
void SessionManager::SetFBID(const std::string& id) {
  S().idxuser = std::to_string(HashCode(id));
  Prefs().SetString("idxuser", S().idxuser);
  Flush();
}

// Also tells the address holder whether a lookup is still worth awaiting; an empty code makes the
// location unknown again.
void SessionManager::SetLocationCode(const std::string& code) {
  S().location_code = code;
  S().network_ip.SetLocationKnown(!code.empty());
}

// The caller hands in the device because the address comes from a background lookup. An empty
// address still marks the lookup as tried, which ends the wait.
void SessionManager::SetIP(platform::DeviceContext& device, const std::string& ip) {
  S(device).network_ip.Set(ip);
  platform::Log::Info("SetIP " + ip);
}
