#pragma once
// The game screen's widget tree of the game scene.
class ChessManager;
class PlayMenuManager;
class PlayerTimeManager;

// Builds "UI Root" with the game panel, the pause menu, the popups, the
// promotion choice, the replay player, the game-over panel, the outcome flash
// and the leave-game screen, and wires them to the game screen it returns.
PlayMenuManager& BuildGameSceneHud(ChessManager& chess, PlayerTimeManager& clocks);
