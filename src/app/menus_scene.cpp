// Scene 1, the menus: the process-wide services the menus hold, the menu
// controller and the interface of all screens.
#include "app/flags_atlas.h"
#include "app/icons_atlas.h"
#include "app/menu_scene_parts.h"
#include "app/widgets.h"
#include "app/scenes.h"
#include "app/services_objects.h"
#include "game_screen/replay_manager.h"
#include "menus/menu_manager.h"
#include "menus/scene_index.h"
#include "online/net_connector.h"
#include "online/network_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/ui_root.h"
#include "session/session_manager.h"

using platform::GameObject;

static_assert(kConsentSceneIndex == kConsentScene && kMenusSceneIndex == kMenusScene &&
              kGameSceneIndex == kGameScene);

namespace {

// Each service on its own object: a duplicate removes its whole object when an
// earlier scene already made one. The session hub and the localization come
// first, so every label that wakes after them finds them.
void AddServices() {
  GameObject::Create("SessionManager").AddComponent<SessionManager>();
  AddLocalization();
  GameObject::Create("ReplayManager").AddComponent<ReplayManager>();
  GameObject::Create("NetConnector").AddComponent<NetConnector>();
  GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
  AddServiceObjects();
}

}  // namespace

void BuildMenusScene() {
  AddServices();
  MenuManager& manager = GameObject::Create("MenuManager").AddComponent<MenuManager>();
  GameObject& ui_root = GameObject::Create("UI Root");
  ui_root.AddComponent<platform::UIRoot>();

  RegisterFlagsAtlas();
  RegisterIconsAtlas();
  const widgets::SceneTexts scene_texts;
  MenuSceneParts parts{ui_root, manager};
  BuildMainScreen(parts);
  BuildGameOptionsScreen(parts);
  BuildComputerScreen(parts);
  BuildSettingsScreen(parts);
  BuildLanguageScreen(parts);
  BuildOnlineScreens(parts);
  BuildReplayScreen(parts);
  BuildMenuOverlays(parts);
}
