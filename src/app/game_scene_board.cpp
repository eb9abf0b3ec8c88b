// The board view's objects in the game scene: the asset table, the colour theme,
// the captured rows' parents, markers, the move arrow, the sounds, the 3D, 2D and
// demo cameras under the camera rig, and the touch input.
#include <memory>
#include <string>

#include "app/game_scene_board.h"
#include "board/asset_values.h"
#include "board/audio_fade_in.h"
#include "board/color_item.h"
#include "board/board_meshes.h"
#include "board/board_visual.h"
#include "board/camera_layout_presets.h"
#include "board/cam_demo_fly.h"
#include "board/color_manager.h"
#include "board/drag_mouse_orbit.h"
#include "board/game_init.h"
#include "board/piece_meshes.h"
#include "board/move_animation_values.h"
#include "board/touch_manager.h"
#include "game_screen/play_menu_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/audio.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/render.h"
#include "platform/runtime/resources.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::Mesh;
using platform::Vector3;

namespace {

// A see-through material in the colour the colour table gives its name.
std::shared_ptr<Material> OverlayMaterial(const AssetValues& colours, const std::string& name) {
  // A new material per call: markers that should change colour together must be given the same
  // pointer.
  auto material = std::make_shared<Material>();
  material->name = name;
  material->shader = "Unlit/Transparent";
  material->color = colours.Colour(name);
  return material;
}

// The object has no parent, so positions set on it are scene positions. The material may be null,
// as it is for the backdrop.
GameObject& FlatObject(std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       bool active) {
  GameObject& object = GameObject::Create(std::move(name));
  object.AddComponent<platform::MeshFilter>().mesh = std::move(mesh);
  object.AddComponent<platform::MeshRenderer>().SetSharedMaterial(std::move(material));
  object.SetActive(active);
  return object;
}

// The clip made here carries just a name and a length in seconds.
std::shared_ptr<platform::AudioClip> Clip(std::string name, float seconds) {
  return std::make_shared<platform::AudioClip>(platform::AudioClip{std::move(name), seconds});
}

void AddMarkers(BoardVisual& board, const AssetValues& colours) {
  // Shared by the three selection markers, so recolouring it changes all of them.
  const auto blue = OverlayMaterial(colours, "selection_ring");
  // One marker per selector style, in the same order as the move and capture lists of
  // RegisterMarkerTemplates. They are single scene objects rather than templates and start hidden.
  board.fx_selection_blue = {
      FlatObject("fx_selection_square", piece_meshes::Shared("fx_selection_square", board_mesh::SelectionSquare), blue, false),
      FlatObject("fx_selection_blue", piece_meshes::Shared("fx_selection_ring_thin", board_mesh::SelectionRingThin), blue, false),
      FlatObject("fx_selection_round2", piece_meshes::Shared("fx_selection_ring_wide", board_mesh::SelectionRingWide), blue,
                 false)};
  board.fx_selection_KingCheck = FlatObject("fx_selection_KingCheck", piece_meshes::Shared("fx_check", board_mesh::CheckDisc),
                                            OverlayMaterial(colours, "king_check"), false);
  board.fx_selection_MakeMove = FlatObject("fx_selection_MakeMove", piece_meshes::Shared("fx_confirm", board_mesh::ConfirmRing),
                                           OverlayMaterial(colours, "make_move"), false);
  // Each holder has an empty mesh filter and a disabled renderer, so nothing is drawn until a mesh
  // is supplied and the renderer is switched on. The materials are separate, so one arrow can be
  // recoloured without the other.
  for (int i = 0; i < 2; ++i) {
    GameObject& holder = GameObject::Create("moveMarker_" + std::to_string(i));
    holder.transform().SetPosition({0.0f, 0.015f, 0.0f});
    holder.AddComponent<platform::MeshFilter>();
    auto& renderer = holder.AddComponent<platform::MeshRenderer>();
    // A plain line: a dashed texture repeated along a wide band reads as a
    // trail of separate bars rather than as one move.
    renderer.SetSharedMaterial(OverlayMaterial(colours, "move_arrow"));
    renderer.SetEnabled(false);
    board.moveMarker[static_cast<size_t>(i)] = holder;
  }
}

void AddSounds(GameObject& system, BoardVisual& board) {
  system.AddComponent<platform::AudioSource>();
  board.sound_makemove = Clip("move", 0.25f);
  board.sound_pieceCapture = Clip("capture", 0.4f);
  board.sound_pieceSelect = Clip("select", 0.12f);
  board.sound_fx_KingCheck = Clip("check", 0.6f);
  // The sliding sound has an object and a source of its own, so it can loop and fade without
  // touching the source on the system object.
  GameObject& sliding = GameObject::Create("source_pieceMovement");
  auto& source = sliding.AddComponent<platform::AudioSource>();
  source.clip = Clip("slide", 1.0f);
  // The clip lasts one second; without the loop a longer slide would end in silence.
  source.loop = true;
  board.source_pieceMovement = sliding.AddComponent<AudioFadeIn>();
  // Kept inactive so that the loop is not heard until a move switches the object on.
  sliding.SetActive(false);
}

// A null parent puts the camera at the top level of the scene. The cameras share one tag, and
// BuildCameras leaves a single one of them active.
GameObject& AddCamera(std::string name, platform::Transform* parent, bool orthographic) {
  GameObject& object = parent != nullptr ? GameObject::Create(std::move(name), *parent) : GameObject::Create(std::move(name));
  object.SetTag("MainCamera");
  auto& camera = object.AddComponent<platform::Camera>();
  camera.SetOrthographic(orthographic);
  return object;
}

// The game screen's interface root, or one of the board's own when the scene has none.
platform::UIRoot& InterfaceRoot() {
  // BuildGameScene builds the HUD before the board view, so a root made there can be found here.
  // An object of that name without a UIRoot component also leads to a new root.
  if (GameObject* hud = GameObject::Find("UI Root")) {
    if (auto* root = hud->GetComponent<platform::UIRoot>()) return *root;
  }
  return GameObject::Create("UI Board").AddComponent<platform::UIRoot>();
}

// A flat sprite in interface units; without an atlas image it is drawn in its colour.
platform::UISprite& Sprite(std::string name, platform::Transform& parent, platform::Vector2 position, int width,
                           int height, Color color, int depth) {
  GameObject& object = GameObject::Create(std::move(name), parent);
  object.transform().SetLocalPosition({position.x, position.y, 0.0f});
  auto& sprite = object.AddComponent<platform::UISprite>();
  sprite.SetSize(width, height);
  sprite.SetColor(color);
  sprite.SetDepth(depth);
  return sprite;
}

// Large enough to cover the canvas of any screen shape.
constexpr int kCoverSize = 8000;
// Higher depths are drawn in front: the camera fade is meant to cover the interface, while the
// vignettes and the demo fade lie at negative depths behind it.
constexpr int kFadeDepth = 1000;
constexpr int kDemoFadeDepth = -100;
constexpr int kVignetteDepth = -200;

// Lays the dark edges out from the root's size at this moment: three widths of side pairs and two
// heights of bottom band, each handed to the camera component.
void BuildVignettes(DragMouseOrbit& camera, platform::UIRoot& root) {
  GameObject& holder = GameObject::Create("vignettes", root.transform());
  const float half_width = root.activeWidth() * 0.5f, half_height = root.activeHeight() * 0.5f;
  const auto pair = [&](const char* name, int width, std::array<platform::WeakRef<GameObject>, 2>& into) {
    for (int i = 0; i < 2; ++i) {
      // The position is the sprite's centre, so half its width is taken off to bring the outer
      // edge to the screen's edge. On a canvas 1280 wide the 260 strip is centred at 510 and ends
      // at 640; the left one mirrors it.
      const float side = i == 0 ? -1.0f : 1.0f;
      platform::UISprite& sprite = Sprite(std::string(name) + (i == 0 ? "_L" : "_R"), holder.transform(),
                                          {side * (half_width - static_cast<float>(width) * 0.5f), 0.0f}, width,
                                          static_cast<int>(root.activeHeight()), Color::Black(), kVignetteDepth);
      sprite.gameObject().AddComponent<ColorItem>().vignetting = {&sprite};
      into[static_cast<size_t>(i)] = sprite.gameObject();
    }
  };
  pair("fx_vignetting_wide", 260, camera.fx_vignetting_wide);
  pair("fx_vignetting_mid", 200, camera.fx_vignetting_mid);
  pair("fx_vignetting_small", 140, camera.fx_vignetting_small);
  const auto bottom = [&](const char* name, int height) -> GameObject& {
    // Same sum for the lower edge: with a height of 720, a band of 120 is centred at -300 and
    // covers -360 to -240. The cover width makes it span any screen.
    platform::UISprite& sprite = Sprite(name, holder.transform(), {0.0f, -half_height + static_cast<float>(height) * 0.5f},
                                        kCoverSize, height, Color::Black(), kVignetteDepth);
    sprite.gameObject().AddComponent<ColorItem>().vignetting_2 = &sprite;
    return sprite.gameObject();
  };
  camera.fx_vignetting_botton_small = bottom("fx_vignetting_botton_small", 120);
  camera.fx_vignetting_botton_big = bottom("fx_vignetting_botton_big", 260);
}

// Builds the 3D and 2D cameras under the rig, the free demo camera and the full-screen fades, and
// links them to the camera component. Numbers come from two text files, with the second argument
// as the value for a missing entry.
void BuildCameras(DragMouseOrbit& camera, BoardVisual& board) {
  const AssetValues layout = AssetValues::Load("board/camera_layout.txt");
  ApplyLayoutPresets(camera, layout);
  // A stored value of 1 means 3D and anything else gives the flat view, so exactly one of the two
  // cameras is active below.
  const bool mode_3d = SessionManager::S().pref_cam_3dMode == 1;
  GameObject& rig = GameObject::Create("camRig", camera.transform());
  GameObject& orbit = AddCamera("cam_3D", &rig.transform(), false);
  orbit.GetComponent<platform::Camera>()->SetFieldOfView(layout.Number("field_of_view", 50.0f));
  orbit.transform().SetLocalEulerAngles({layout.Number("pitch", 55.0f), 0.0f, 0.0f});
  // Orthographic, so the height of 20 does not change the size of the picture; it just keeps the
  // camera above the pieces.
  GameObject& flat = AddCamera("cam_2D", &rig.transform(), true);
  // Straight down, with the top of the picture toward the far side of the board.
  flat.transform().SetLocalPosition({0.0f, 20.0f, 0.0f});
  flat.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  orbit.SetActive(mode_3d);
  flat.SetActive(!mode_3d);
  camera.camRig = rig;
  camera.cam_3D = orbit;
  camera.cam_2D = flat;
  camera.boardVisual = board;

  const AssetValues demo_values = AssetValues::Load("board/demo_flight.txt");
  platform::UIRoot& ui = InterfaceRoot();
  GameObject& panel = GameObject::Create("panel_demo", ui.transform());
  panel.AddComponent<platform::UIPanel>();
  // Opaque black from the start, so the panel around it has to be hidden until the demo runs, or
  // it would cover the view.
  platform::UISprite& demo_fade = Sprite("demo_fade", panel.transform(), {}, kCoverSize, kCoverSize, Color::Black(),
                                         kDemoFadeDepth);
  panel.SetActive(false);
  // Has no parent, so turning the rig does not carry the demo camera along, and its position is a
  // scene position.
  GameObject& demo = AddCamera("cam_Demo", nullptr, false);
  demo.transform().SetPosition({0.0f, demo_values.Number("height", 3.2f), 0.0f});
  demo.transform().SetLocalEulerAngles({demo_values.Number("pitch", 38.0f), 0.0f, 0.0f});
  // Switched off before CamDemoFly is added, so the component gets its references and speeds while
  // its object is inactive.
  demo.SetActive(false);
  CamDemoFly& fly = demo.AddComponent<CamDemoFly>();
  fly.boardVisual = board;
  fly.cam = demo;
  fly.panel_root = panel;
  fly.camFadeSprite = demo_fade;
  // The field's own value is passed as the fallback, so an entry left out of the file keeps the
  // component's default. The same holds for the three lines below.
  fly.move_speed = demo_values.Number("move_speed", fly.move_speed);
  fly.border = demo_values.Number("border", fly.border);
  fly.border_delata = demo_values.Number("border_delta", fly.border_delata);
  fly.cam_Fade_speed = demo_values.Number("fade_speed", fly.cam_Fade_speed);
  camera.cam_Demo = demo;

  // Starts fully transparent and inactive, so it neither tints the picture nor costs any drawing
  // until a camera change uses it.
  platform::UISprite& fade = Sprite("cam_fade", ui.transform(), {}, kCoverSize, kCoverSize, Color::Clear(), kFadeDepth);
  fade.gameObject().SetActive(false);
  camera.camFadeSprite = fade;
  BuildVignettes(camera, ui);
}

void BuildSurroundings(BoardVisual& board, const AssetValues& colours) {
  const auto floor_material = std::make_shared<Material>();
  floor_material->name = "table";
  floor_material->shader = "Standard";
  floor_material->color = colours.Colour("table");
  GameObject& floor = FlatObject("env_default", std::make_shared<Mesh>(board_mesh::Floor()), floor_material, true);
  // Below the board, whose squares lie around height 0, with the backdrop lower still at -0.5.
  floor.transform().SetPosition({0.0f, -0.35f, 0.0f});
  // Starts hidden and without a material; GameInit holds one backdrop material for each colour
  // set.
  GameObject& backdrop = FlatObject("env_grad", std::make_shared<Mesh>(board_mesh::Backdrop()), nullptr, false);
  backdrop.transform().SetPosition({0.0f, -0.5f, 0.0f});
  board.env_default = floor;
  board.env_grad = backdrop;
  // Index 0 belongs to White and 1 to Black, the same order as the side panels of a board set.
  for (int i = 0; i < 2; ++i) {
    board.board_Capture_root[static_cast<size_t>(i)] = GameObject::Create(i == 0 ? "board_Capture_W" : "board_Capture_B");
  }
}

void AddTheme(GameObject& system) {
  ColorManager& theme = system.AddComponent<ColorManager>();
  const auto text = platform::Resources::LoadText("board/theme_colours.txt");
  // The text is read through the pointer only when loading succeeded. A failure is logged and the
  // scene goes on, with the ColorManager still attached.
  if (!text || !theme.LoadTables(*text)) platform::Log::Error("the colour theme could not be read");
}

}  // namespace

// Runs last in BuildGameScene, when the HUD and the links between the main components are in
// place. The asset table must exist before the templates are registered, as they are stored in it.
void BuildBoardView(GameObject& system, ChessManager& chess, BoardVisual& board, DragMouseOrbit& camera,
                    PlayMenuManager& menu) {
  // Lives until the end of this function; whatever is needed later has to be copied out of it, as
  // the template factories do.
  const AssetValues colours = AssetValues::Load("board/board_colours.txt");
  GameInit& assets = system.AddComponent<GameInit>();
  RegisterBoardTemplates(assets, colours);
  RegisterMarkerTemplates(board, colours);
  board.game_init = assets;
  board.playMenuManager = menu;
  board.dragMouseOrbit = camera;
  AddMarkers(board, colours);
  AddSounds(system, board);
  ApplyAnimationValues(board, AssetValues::Load("board/board_view.txt"));
  BuildSurroundings(board, colours);
  BuildCameras(camera, board);
  AddTheme(system);

  GameObject& touch = GameObject::Create("TouchManager");
  TouchManager& input = touch.AddComponent<TouchManager>();
  input.boardVisual = board;
  input.chessManager = chess;
}
