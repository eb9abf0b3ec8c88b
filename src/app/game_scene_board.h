#pragma once
// The board view's part of the game scene: its templates (board sets, pieces,
// markers, the smoke puff) and the scene objects around the board (cameras, the
// captured rows, markers, the move arrow, sounds), wired to the components that
// use them.
class AssetValues;
class BoardVisual;
class ChessManager;
class DragMouseOrbit;
class GameInit;
class PlayMenuManager;
namespace platform {
class GameObject;
}

// Registers the board sets, piece, marker and effect templates with the current
// device and fills the asset table with them and their materials, coloured as
// the colour table says.
void RegisterBoardTemplates(GameInit& assets, const AssetValues& colours);
// The move and capture markers of each selector style, their materials and the
// smoke puff.
void RegisterMarkerTemplates(BoardVisual& board, const AssetValues& colours);

// Builds the board's scene objects around the "_System" object and wires them.
void BuildBoardView(platform::GameObject& system, ChessManager& chess, BoardVisual& board, DragMouseOrbit& camera,
                    PlayMenuManager& menu);
