// Scene 1, the menus.
#include "app/scenes.h"

void BuildMenusScene() {}
