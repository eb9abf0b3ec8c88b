#pragma once
// The scenes of the build, by build index, as the game loads them.
namespace platform {
class World;
}

enum SceneIndex : int {
  kConsentScene = 0,  // stores the consent time stamp, then goes on to the menus
  kMenusScene = 1,
  kGameScene = 2,
};

// Registers the builders of all three scenes with a device.
void RegisterGameScenes(platform::World& world);

// What the consent and menu scenes leave behind for a one-player game with the
// stored options, the player taking white: the session hub, with its mode set.
// Run on the device (current) before the game scene is loaded directly.
void PrepareOnePlayerGameAsWhite();

// The builders; each creates its scene's objects and components.
void BuildConsentScene();
void BuildMenusScene();
void BuildGameScene();
