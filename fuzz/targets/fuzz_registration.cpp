// The game server's registration answer, on a fresh device each run. Whatever
// the answer holds, the tuned values the game steps by stay usable and the
// player record keeps its shape.
#include "device_per_run.h"
#include "fuzz_check.h"
#include "player_record_checks.h"
#include "session/session_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputReader input(data, size);
  const bool photon = input.Byte() & 1;
  const std::string answer(input.Rest());
  fuzz::DevicePerRun run("fuzz_registration");
  SessionManager::GetPrefs();
  SessionManager::OnServerRegistered(answer, photon);
  const SessionManager::State& s = SessionManager::S();
  FUZZ_CHECK(s.registered, answer);
  FUZZ_CHECK(SessionManager::GetTimeStartupDelay() >= 0, answer);
  fuzz::CheckPlayerRecord();
  return 0;
}
