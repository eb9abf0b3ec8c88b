/*
 * Casts the rules core's scene references to the full component classes, which is why their
 * headers are included here. The cast is checked at run time: a reference to another kind of
 * component gives null, just as an empty one does, so callers must test the result.
 */
#include "game_screen/scene_views.h"

#include "board/board_visual.h"
#include "board/drag_mouse_orbit.h"
#include "game_screen/play_menu_manager.h"
#include "game_screen/player_time_manager.h"
#include "rules/chess_manager.h"

namespace scene_views {

BoardVisual* BoardOf(const ChessManager* chess) {
  return chess != nullptr ? dynamic_cast<BoardVisual*>(chess->boardVisual.get()) : nullptr;
}

DragMouseOrbit* CameraOf(const ChessManager* chess) {
  return chess != nullptr ? dynamic_cast<DragMouseOrbit*>(chess->dragMouseOrbit.get()) : nullptr;
}

PlayerTimeManager* ClocksOf(const ChessManager* chess) {
  return chess != nullptr ? dynamic_cast<PlayerTimeManager*>(chess->playerTimeManager.get()) : nullptr;
}

PlayMenuManager* ScreenOf(const ChessManager* chess) {
  return chess != nullptr ? dynamic_cast<PlayMenuManager*>(chess->playMenuManager.get()) : nullptr;
}

}  // namespace scene_views
