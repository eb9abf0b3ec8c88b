// Scene 2, the game: the rules core and its neighbours, wired as the game
// looks them up.
#include "app/scenes.h"
#include "app/game_scene_hud.h"
#include "app/game_scene_board.h"
#include "app/services_objects.h"
#include "board/board_visual.h"
#include "board/drag_mouse_orbit.h"
#include "game_screen/play_menu_manager.h"
#include "game_screen/player_time_manager.h"
#include "game_screen/replay_manager.h"
#include "online/net_connector.h"
#include "platform/runtime/game_object.h"
#include "rules/chess_manager.h"
#include "rules/orlek_manager.h"

using platform::GameObject;

namespace {

// Process-wide services the game scene uses; each lives on its own object, since
// a duplicate removes its whole object when an earlier scene already made one.
void AddServices() {
  AddLocalization(true);
  GameObject::Create("NetConnector").AddComponent<NetConnector>();
  GameObject::Create("ReplayManager").AddComponent<ReplayManager>();
  AddServiceObjects();
}

}  // namespace

void BuildGameScene() {
  AddServices();

  GameObject& system = GameObject::Create("_System");
  system.SetTag("_System");
  ChessManager& chess = system.AddComponent<ChessManager>();
  BoardVisual& board = system.AddComponent<BoardVisual>();
  OrlekManager& engine = system.AddComponent<OrlekManager>();
  PlayerTimeManager& clocks = system.AddComponent<PlayerTimeManager>();

  GameObject& rig = GameObject::Create("CameraRig");
  DragMouseOrbit& camera = rig.AddComponent<DragMouseOrbit>();

  PlayMenuManager& menu = BuildGameSceneHud(chess, clocks);

  chess.boardVisual = board;
  chess.playMenuManager = menu;
  chess.playerTimeManager = clocks;
  chess.dragMouseOrbit = camera;
  chess.orlekManager = engine;
  board.chessManager = chess;
  clocks.chessManager = chess;
  menu.chessManager = chess;
  camera.playMenuManager = menu;
  engine.SetChessManager(&chess);
  BuildBoardView(system, chess, board, camera, menu);
}
