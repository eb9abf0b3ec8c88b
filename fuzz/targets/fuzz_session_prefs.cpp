// The session hub's load of the stored values, on a fresh device each run. The
// input is lines of "<kind><key>=<value>" (kind i, f or s) put into the store
// before the load. Whatever they hold, what the game reads from the load stays
// in its range and the player record keeps its shape.
#include "device_per_run.h"
#include "fuzz_check.h"
#include "player_record_checks.h"
#include "pref_lines.h"
#include "session/session_manager.h"

namespace {

void CheckRanges() {
  const SessionManager::State& s = SessionManager::S();
  FUZZ_CHECK(s.id_uniq.size() == 4, s.id_uniq);
  for (char c : s.id_uniq) FUZZ_CHECK(c >= 'A' && c <= 'Z', s.id_uniq);
  FUZZ_CHECK(s.player_gender == 1 || s.player_gender == -1, std::to_string(s.player_gender));
  FUZZ_CHECK(s.opt_side >= -1 && s.opt_side <= 1, std::to_string(s.opt_side));
  FUZZ_CHECK(s.pref_soundVolume >= 0.0f && s.pref_soundVolume <= 1.0f, std::to_string(s.pref_soundVolume));
  FUZZ_CHECK(s.elo >= SessionManager::kEloMin && s.elo <= SessionManager::kEloMax, std::to_string(s.elo));
  FUZZ_CHECK(s.lanP_id >= 0 && s.lanP_id < SessionManager::kRingSize, std::to_string(s.lanP_id));
  FUZZ_CHECK(s.resP_id >= 0 && s.resP_id < SessionManager::kRingSize, std::to_string(s.resP_id));
  FUZZ_CHECK(!s.player_name.empty(), "a name is always set");
  for (char c : s.player_name) FUZZ_CHECK(c != ';' && c != '=', s.player_name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputReader input(data, size);
  fuzz::DevicePerRun run("fuzz_session_prefs");
  fuzz::StoreLines(run.device().prefs(), input);
  SessionManager::GetPrefs();
  CheckRanges();
  fuzz::CheckPlayerRecord();
  return 0;
}
