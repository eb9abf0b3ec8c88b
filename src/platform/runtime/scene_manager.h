#pragma once
// Scenes of the current device by build index. A load requested during a frame
// happens at its end: every object not kept across loads is destroyed, then the
// scene's builder creates its objects and their components wake.
#include <string>

namespace platform {

class SceneManager {
 public:
  static void LoadScene(int build_index);
  static int activeSceneIndex();
  static const std::string& activeSceneName();
};

}  // namespace platform
