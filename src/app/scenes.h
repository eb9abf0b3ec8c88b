#pragma once
// The scenes of the build, by build index, as the game loads them.
namespace platform {
class HeadlessHost;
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

// Loads the scene a run starts at; the game scene is preceded by what the
// scenes before it would leave, a one-player game with the player as white.
void StartAtScene(platform::HeadlessHost& device, int scene);

// The builders; each creates its scene's objects and components.
void BuildConsentScene();
void BuildMenusScene();
void BuildGameScene();
