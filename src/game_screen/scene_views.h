#pragma once
// The game scene's board view, camera, clocks and screen controller as the game
// screen reaches them: through the rules core's scene references. The rules core
// holds them by the calls it makes on them; the game screen works with the whole
// components. Each reads null without a rules core or a component.
class BoardVisual;
class ChessManager;
class DragMouseOrbit;
class PlayMenuManager;
class PlayerTimeManager;

namespace scene_views {

BoardVisual* BoardOf(const ChessManager* chess);
DragMouseOrbit* CameraOf(const ChessManager* chess);
PlayerTimeManager* ClocksOf(const ChessManager* chess);
PlayMenuManager* ScreenOf(const ChessManager* chess);

}  // namespace scene_views
