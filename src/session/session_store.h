#pragma once
// Small helpers the hub's files share for reaching the device's preference store.
#include <cstdint>
#include <string>

#include "platform/prefs/pref_store.h"
#include "platform/runtime/device_context.h"

namespace session_store {

inline platform::PrefStore& Prefs() { return platform::DeviceContext::Current().prefs(); }

// Persists every write so far; a failed save is logged by the store itself.
inline void Flush() { Prefs().Save(); }

// Time stamps are stored as decimal text of signed 64-bit seconds.
void WriteTime(const std::string& key, int64_t seconds);
// The stored time, or 0 when the text is not exactly a signed 64-bit decimal or
// lies more than a day after now (no stamp the hub wrote can).
int64_t ReadTime(const std::string& key);

}  // namespace session_store
