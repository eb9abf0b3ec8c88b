// Scene 0, the consent start scene.
#include "app/scenes.h"

void BuildConsentScene() {}
