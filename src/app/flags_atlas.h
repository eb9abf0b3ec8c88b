#pragma once
// The atlas of flag sprites that the game screen and the replay list show.
#include <string>
#include <vector>

inline constexpr const char* kFlagsAtlas = "atlas_flags";

// The flag sprite names: the unknown flag "_u" and the countries, by code.
const std::vector<std::string>& FlagSprites();
// Registers the atlas on the current device.
void RegisterFlagsAtlas();
