/*
 * Keeps time stamps as text in the preference store and, on reading, weighs them against the
 * current time so that a far-future one becomes 0.
 */
#include "session/session_store.h"

#include "session/session_manager.h"
#include "session/stored_ranges.h"
#include "session/text_values.h"

namespace session_store {

void WriteTime(const std::string& key, int64_t seconds) {
  Prefs().SetString(key, std::to_string(seconds));
}

int64_t ReadTime(const std::string& key) {
  constexpr int64_t kOneDay = 86400;
  const int64_t stamp = text_values::ParseInt64(Prefs().GetString(key)).value_or(0);
  // Positive for a stamp in the future: 86400 seconds ahead still stands, 86401 gives 0.
  const int64_t ahead = stored_ranges::SecondsBetween(stamp, SessionManager::GetAbsoluteTime());
  return ahead > kOneDay ? 0 : stamp;
}

}  // namespace session_store
