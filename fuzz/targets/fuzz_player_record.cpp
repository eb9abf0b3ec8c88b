// The player record reader, on any text a peer may publish as its network name
// (the first byte picks the transport it came by). A record the reader accepts,
// held as the local player's values and written again, has the record's shape;
// the written record reads back to the values it was written from, and what it
// reads as, written again, reads back to the same fields.
#include <cmath>
#include <tuple>

#include "device_per_run.h"
#include "fuzz_check.h"
#include "protocol/player_record.h"
#include "platform/core/utf8.h"
#include "player_record_checks.h"
#include "session/own_player_record.h"
#include "session/session_manager.h"

namespace {

// Text the session holds is always well-formed, whatever fed it.
std::string Held(std::string_view text) { return platform::Utf8Repaired(text); }

// Text the writer keeps as it is: well-formed, with nothing it blanks out.
bool Plain(const std::string& text) { return platform::Utf8IsValid(text) && player_record::CleanText(text) == text; }

// The values read, as the local player's own; every value the writer reads is
// set, so no run depends on the one before.
void HoldAsLocalPlayer(const PlayerData& p) {
  SessionManager::State& s = SessionManager::S();
  const std::string id = Held(p.id_uniq);
  s.id_uniq = platform::Utf8Substring(id, 0, 4);
  s.id_session = platform::Utf8Substring(id, 4, 4);
  s.elo = p.elo;
  s.wins_online = p.wins;
  s.draws_online = p.draws;
  s.looses_online = p.looses;
  s.side = p.side;
  s.opt_time_limit = p.time_limit;
  s.opt_time_move_incr = p.time_move_incr;
  s.opt_time_movemax = p.time_movemax;
  s.lang = Held(p.lang);
  s.lanP_record = {};
  s.player_name = Held(p.name);
  s.location_city = Held(p.loc_city);
  s.flag_code = Held(p.flagCode);
  s.location_lat = p.loc_lat;
  s.location_lon = p.lov_lon;
  s.player_gender = p.gender;
  platform::DeviceContext::Current().prefs().SetInt("show_city", 1);
}

bool SameFields(const PlayerData& a, const PlayerData& b) {
  auto fields = [](const PlayerData& p) {
    return std::tie(p.lang, p.name, p.id_uniq, p.elo, p.wins, p.draws, p.looses, p.forcequits, p.gameversion,
                    p.side, p.time_limit, p.time_movemax, p.time_move_incr, p.photon_multiplayer_id,
                    p.self_tnet_port_id, p.source_tnet, p.source_photon, p.loc_city, p.flagCode, p.loc_lat,
                    p.lov_lon, p.gender);
  };
  return fields(a) == fields(b);
}

bool InWidth(int value, int digits) { return value >= 0 && value < static_cast<int>(std::pow(10, digits)); }

// A value the record can carry comes back as it was; a coordinate with a short
// integer part keeps its two decimals.
void CheckSameFields(const PlayerData& first, const PlayerData& again, const std::string& record) {
  auto same_int = [&](int a, int b, bool carried) { FUZZ_CHECK(!carried || a == b, record); };
  same_int(first.elo, again.elo, InWidth(first.elo, 4));
  same_int(first.wins, again.wins, InWidth(first.wins, 4));
  same_int(first.draws, again.draws, InWidth(first.draws, 4));
  same_int(first.looses, again.looses, InWidth(first.looses, 4));
  same_int(first.time_limit, again.time_limit, InWidth(first.time_limit, 2));
  same_int(first.time_move_incr, again.time_move_incr, InWidth(first.time_move_incr, 2));
  same_int(first.time_movemax, again.time_movemax, InWidth(first.time_movemax, 2));
  same_int(first.side, again.side, first.side >= -1 && first.side <= 1);
  same_int(first.gender, again.gender, first.gender >= -1 && first.gender <= 1);
  FUZZ_CHECK(again.forcequits == SessionManager::GetLanp(), record);
  if (Plain(first.id_uniq)) {
    FUZZ_CHECK(again.id_uniq == first.id_uniq, record);
    FUZZ_CHECK(again.gameversion == first.gameversion && again.self_tnet_port_id == first.self_tnet_port_id &&
                   again.photon_multiplayer_id == first.photon_multiplayer_id,
               record);
  }
  FUZZ_CHECK(!Plain(first.lang) || again.lang == first.lang, record);
  FUZZ_CHECK(!Plain(first.name) || again.name == first.name, record);
  FUZZ_CHECK(!Plain(first.loc_city) || again.loc_city == first.loc_city, record);
  FUZZ_CHECK(!Plain(first.flagCode) || again.flagCode == first.flagCode, record);
  for (const auto& [a, b] : {std::pair{first.loc_lat, again.loc_lat}, std::pair{first.lov_lon, again.lov_lon}}) {
    if (a >= -99.99f && a <= 999.99f) FUZZ_CHECK(std::fabs(a - b) <= 0.0051f, record);
  }
  FUZZ_CHECK(platform::Utf8Length(again.name) == 20 && platform::Utf8Length(again.lang) == 3, record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One device for the process: the writer's values are all set in each run.
  static fuzz::DevicePerRun device("fuzz_player_record");
  fuzz::InputReader input(data, size);
  const NetType source = input.Byte() & 1 ? NetType::Photon : NetType::Tnet;
  const std::string_view raw = input.Rest();

  const auto first = player_record::Parse(raw, source);
  FUZZ_CHECK(first.has_value() == (platform::Utf8Length(raw) >= static_cast<size_t>(player_record::kShortLength)),
             std::string(raw));
  if (!first) return 0;
  FUZZ_CHECK(first->raw == raw && player_record::Uniq(raw) == first->id_uniq, std::string(raw));
  FUZZ_CHECK(first->source_photon == (source == NetType::Photon) && first->source_tnet == (source == NetType::Tnet),
             std::string(raw));

  HoldAsLocalPlayer(*first);
  fuzz::CheckPlayerRecord();
  const std::string written = player_record::Build();
  const auto again = player_record::Parse(written, source);
  FUZZ_CHECK(again.has_value(), written);
  CheckSameFields(*first, *again, written);

  HoldAsLocalPlayer(*again);
  const std::string rewritten = player_record::Build();
  const auto third = player_record::Parse(rewritten, source);
  FUZZ_CHECK(third.has_value() && SameFields(*again, *third), written + " | " + rewritten);
  return 0;
}
