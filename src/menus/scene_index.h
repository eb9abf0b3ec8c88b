#pragma once
// The build indices of the scenes the menus load.
constexpr int kConsentSceneIndex = 0;
constexpr int kMenusSceneIndex = 1;
constexpr int kGameSceneIndex = 2;
