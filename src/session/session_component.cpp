// The hub's life as a component: the first one loads the stored session and stays
// across scene loads; a later one removes itself without touching anything.
#include "platform/runtime/single_instance.h"
#include "session/session_manager.h"

void SessionManager::Awake() {
  if (!platform::ClaimSingleInstance(S().instance, *this)) return;
  GetPrefs();
  GenSessionID();
  platform::DeviceContext::Current().application().master_volume = S().pref_soundVolume;
  S().timeControl_menu = TimeControl(0, 0, 0);
}
