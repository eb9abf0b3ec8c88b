/*
 * Forwards scene requests and queries to the current world, which holds the scene state; LoadScene
 * only files a request.
 */
#include "platform/runtime/scene_manager.h"

#include "platform/runtime/world.h"

namespace platform {

void SceneManager::LoadScene(int build_index) { World::Current().RequestSceneLoad(build_index); }
int SceneManager::activeSceneIndex() { return World::Current().activeSceneIndex(); }
const std::string& SceneManager::activeSceneName() { return World::Current().activeSceneName(); }

}  // namespace platform
