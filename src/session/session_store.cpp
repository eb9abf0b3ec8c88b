#include "session/session_store.h"

#include "session/text_values.h"

namespace session_store {

void WriteTime(const std::string& key, int64_t seconds) {
  Prefs().SetString(key, std::to_string(seconds));
}

int64_t ReadTime(const std::string& key) {
  return text_values::ParseInt64(Prefs().GetString(key)).value_or(0);
}

}  // namespace session_store
