// The templates the board view instantiates: three board sets of each family,
// the six pieces, the move and capture markers of each selector style, and the
// smoke puff, with the materials of the three colour sets.
#include <memory>
#include <string>

#include "app/game_scene_board.h"
#include "board/board_prefab.h"
#include "board/board_visual.h"
#include "board/game_init.h"
#include "board/mesh_shapes.h"
#include "board/piece_meshes.h"
#include "board/piece_object.h"
#include "board/smoke_puff.h"
#include "platform/runtime/animation.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/render.h"
#include "platform/runtime/template.h"

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::Mesh;
using platform::Quaternion;
using platform::Vector3;

namespace {

constexpr const char* kLitShader = "Standard";
constexpr const char* kOverlayShader = "Unlit/Transparent";

std::shared_ptr<Material> MakeMaterial(std::string name, Color color, const char* shader = kLitShader,
                                       std::string texture = "") {
  auto material = std::make_shared<Material>();
  material->name = std::move(name);
  material->shader = shader;
  material->color = color;
  material->mainTexture = std::move(texture);
  return material;
}

GameObject& MeshObject(std::string name, platform::Transform& parent, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material) {
  GameObject& object = GameObject::Create(std::move(name), parent);
  object.AddComponent<platform::MeshFilter>().mesh = std::move(mesh);
  object.AddComponent<platform::MeshRenderer>().SetSharedMaterial(std::move(material));
  return object;
}

// --- Board sets ---

struct BoardPalette {
  Color light, dark, frame, side_panel;
};

// The two families: the modern set is modelled standing up (the board view lays
// it flat), the classic one lying flat with slightly larger squares.
struct BoardFamily {
  const char* name;
  float square;
  bool upright;
  std::array<BoardPalette, GameInit::kColourSets> palettes;
};

const BoardFamily kModern{"BoardSet_modern",
                          1.0f,
                          true,
                          {{{{0.86f, 0.80f, 0.70f}, {0.45f, 0.33f, 0.24f}, {0.22f, 0.16f, 0.12f}, {0.30f, 0.23f, 0.18f}},
                            {{0.82f, 0.86f, 0.92f}, {0.32f, 0.40f, 0.54f}, {0.14f, 0.17f, 0.24f}, {0.20f, 0.24f, 0.32f}},
                            {{0.84f, 0.90f, 0.80f}, {0.34f, 0.50f, 0.36f}, {0.16f, 0.24f, 0.17f}, {0.22f, 0.30f, 0.23f}}}}};
const BoardFamily kClassic{"BoardSet_classic",
                           1.15f,
                           false,
                           {{{{0.93f, 0.85f, 0.68f}, {0.62f, 0.42f, 0.25f}, {0.36f, 0.22f, 0.12f}, {0.42f, 0.28f, 0.17f}},
                             {{0.90f, 0.90f, 0.88f}, {0.45f, 0.45f, 0.47f}, {0.20f, 0.20f, 0.22f}, {0.28f, 0.28f, 0.30f}},
                             {{0.92f, 0.88f, 0.74f}, {0.40f, 0.52f, 0.30f}, {0.26f, 0.20f, 0.14f}, {0.32f, 0.26f, 0.18f}}}}};

// One merged mesh of the 32 light or the 32 dark squares, top face at y = 0.
Mesh SquaresMesh(float s, bool light) {
  Mesh out;
  const Mesh tile = board_mesh::Slab({s, 0.1f, s}, 0.0f);
  for (int i = 0; i < 64; ++i) {
    const int file = i % 8, rank = i / 8;
    if (((file + rank) % 2 == 1) != light) continue;  // a1 is dark
    board_mesh::Append(out, tile, {(static_cast<float>(file) - 3.5f) * s, -0.05f, (static_cast<float>(rank) - 3.5f) * s});
  }
  return out;
}

Mesh FrameMesh(float s) {
  Mesh out;
  const float inner = 4.0f * s, width = 0.45f * s, outer = inner + width;
  const Mesh long_side = board_mesh::Slab({2.0f * outer, 0.14f, width}, 0.04f);
  const Mesh short_side = board_mesh::Slab({width, 0.14f, 2.0f * inner}, 0.04f);
  const float mid = inner + width * 0.5f;
  board_mesh::Append(out, long_side, {0, -0.05f, mid});
  board_mesh::Append(out, long_side, {0, -0.05f, -mid});
  board_mesh::Append(out, short_side, {mid, -0.05f, 0});
  board_mesh::Append(out, short_side, {-mid, -0.05f, 0});
  return out;
}

// The captured rows lie from this point outward; see BoardPrefab::GetSqCoordSide.
Vector3 SideReference(float s) { return {5.2f * s, 0.0f, -2.5f * s}; }

GameObject& BuildBoardSet(const BoardFamily& family, int colour_set) {
  const float s = family.square;
  const BoardPalette& palette = family.palettes[static_cast<size_t>(colour_set)];
  const std::string id = std::to_string(colour_set);
  GameObject& root = GameObject::Create(std::string(family.name) + "_" + id);
  root.SetTag("BoardSet");
  BoardPrefab& prefab = root.AddComponent<BoardPrefab>();
  prefab.marker_sq_offset = s;

  const std::string mesh_key = std::string(family.name);
  MeshObject("squares_light", root.transform(), std::make_shared<Mesh>(SquaresMesh(s, true)),
             MakeMaterial("square_light_" + id, palette.light));
  MeshObject("squares_dark", root.transform(), std::make_shared<Mesh>(SquaresMesh(s, false)),
             MakeMaterial("square_dark_" + id, palette.dark));
  MeshObject("frame", root.transform(), std::make_shared<Mesh>(FrameMesh(s)), MakeMaterial("frame_" + id, palette.frame));
  const auto panel_mesh = std::make_shared<Mesh>(board_mesh::Slab({3.4f * s, 0.06f, 6.4f * s}, 0.03f));
  const auto panel_material = MakeMaterial("side_panel_" + id, palette.side_panel);
  const Vector3 side = SideReference(s);
  for (int i = 0; i < 2; ++i) {
    GameObject& panel = MeshObject(i == 0 ? "board_side_W" : "board_side_B", root.transform(), panel_mesh, panel_material);
    panel.transform().SetLocalPosition({(i == 0 ? 1.0f : -1.0f) * (side.x + s), -0.03f, 0.0f});
    prefab.board_side[static_cast<size_t>(i)] = panel;
  }
  GameObject& a1 = GameObject::Create("marker_sq_master_A1", root.transform());
  a1.transform().SetLocalPosition({-3.5f * s, 0.0f, -3.5f * s});
  GameObject& rows = GameObject::Create("marker_sq_side_A1", root.transform());
  rows.transform().SetLocalPosition(side);
  prefab.marker_sq_master_A1 = a1;
  prefab.marker_sq_side_A1 = rows;

  if (family.upright) {
    // Modelled standing up: the children are given in the frame that the
    // board view's turn of the set lays flat.
    const Quaternion undo = Quaternion::Inverse(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    for (platform::Transform* child : root.transform().children()) {
      child->SetLocalPosition(undo * child->localPosition());
      child->SetLocalRotation(undo * child->localRotation());
    }
  }
  return root;
}

// --- Pieces ---

struct PieceKind {
  char letter;
  const char* name;
};
constexpr std::array<PieceKind, 6> kPieceKinds = {
    {{'K', "king"}, {'Q', "queen"}, {'R', "rook"}, {'B', "bishop"}, {'N', "knight"}, {'P', "pawn"}}};

GameObject& BuildPiece(const PieceKind& kind, const std::shared_ptr<Material>& shadow) {
  GameObject& root = GameObject::Create(std::string("piece_") + kind.letter);
  PieceObject& piece = root.AddComponent<PieceObject>();
  piece.type = std::string(1, kind.letter);
  GameObject& model = GameObject::Create("mesh", root.transform());
  model.AddComponent<platform::MeshFilter>().mesh = piece_meshes::Model(kind.letter);
  model.AddComponent<platform::MeshRenderer>();
  GameObject& under = MeshObject("shadow", root.transform(), piece_meshes::Shadow(), shadow);
  under.transform().SetLocalPosition({0, 0.004f, 0});
  piece.mesh = model;
  piece.shadow = under;
  for (int side : {1, -1}) {
    // The renderer draws "glyph:<side>_<piece>" from the font's chess glyphs.
    const std::string glyph = std::string("glyph:") + (side == 1 ? "white_" : "black_") + kind.name;
    GameObject& icon = MeshObject(side == 1 ? "icon_W" : "icon_B", root.transform(), piece_meshes::Icon(),
                                  MakeMaterial(glyph, Color::White(), kOverlayShader, glyph));
    icon.transform().SetLocalPosition({0, 0.03f, 0});
    icon.SetActive(false);
    (side == 1 ? piece.icon_W : piece.icon_B) = icon;
  }
  return root;
}

// --- Markers and effects ---

Mesh MoveSquare() { return board_mesh::FlatQuad(0.86f, 0.86f); }
Mesh MoveDot() { return board_mesh::FlatRing(0.0f, 0.17f, 24); }
Mesh MoveRing() { return board_mesh::FlatRing(0.17f, 0.27f, 28); }
Mesh CaptureFrame() { return board_mesh::FlatRing(0.36f, 0.46f, 4); }
Mesh CaptureRing() { return board_mesh::FlatRing(0.36f, 0.46f, 32); }
Mesh PuffMesh() { return board_mesh::FlatRing(0.0f, 0.32f, 12); }

// A flat marker stored hidden, so that fresh markers stay invisible until shown;
// showing one plays its short pulse.
platform::Template RegisterMarker(const std::string& name, Mesh (*shape)(), std::shared_ptr<Material> material) {
  return platform::Template::Register(name, [name, shape, material]() -> GameObject& {
    GameObject& root = GameObject::Create(name);
    GameObject& mark = MeshObject("mark", root.transform(), piece_meshes::Shared(name, shape), material);
    mark.transform().SetLocalPosition({0, 0.006f, 0});
    platform::AnimationClip pulse;
    pulse.name = "pulse";
    for (auto axis : {platform::AnimatedProperty::LocalScaleX, platform::AnimatedProperty::LocalScaleZ}) {
      pulse.bindings.push_back({"mark", axis, platform::AnimationCurve::EaseInOut(0.0f, 0.6f, 0.25f, 1.0f)});
    }
    root.AddComponent<platform::Animation>().AddClip(pulse);
    root.SetActive(false);
    return root;
  });
}

}  // namespace

void RegisterMarkerTemplates(BoardVisual& board) {
  board.fx_selection_blue_normal = MakeMaterial("selection_blue", {0.25f, 0.55f, 1.0f, 0.75f}, kOverlayShader);
  board.fx_selection_blue_dimmed = MakeMaterial("selection_blue_dimmed", {0.25f, 0.55f, 1.0f, 0.3f}, kOverlayShader);
  board.fx_selection_blue_green = MakeMaterial("selection_blue_green", {0.25f, 0.9f, 0.45f, 0.75f}, kOverlayShader);
  board.fx_selection_round2_light = MakeMaterial("round2_light", {1.0f, 0.95f, 0.8f, 0.7f}, kOverlayShader);
  board.fx_selection_round2_light_dimmed =
      MakeMaterial("round2_light_dimmed", {1.0f, 0.95f, 0.8f, 0.28f}, kOverlayShader);
  board.fx_selection_round2_dark = MakeMaterial("round2_dark", {0.2f, 0.15f, 0.1f, 0.7f}, kOverlayShader);
  board.fx_selection_round2_dark_dimmed = MakeMaterial("round2_dark_dimmed", {0.2f, 0.15f, 0.1f, 0.28f}, kOverlayShader);
  const auto square_move = MakeMaterial("marker_square_move", {0.45f, 0.85f, 0.35f, 0.45f}, kOverlayShader);
  const auto capture_red = MakeMaterial("marker_capture", {0.95f, 0.25f, 0.2f, 0.8f}, kOverlayShader);
  board.fx_selection_move = {RegisterMarker("fx_move_square", MoveSquare, square_move),
                             RegisterMarker("fx_move_dot", MoveDot, board.fx_selection_blue_normal),
                             RegisterMarker("fx_move_ring", MoveRing, board.fx_selection_round2_light)};
  board.fx_selection_capture = {RegisterMarker("fx_capture_frame", CaptureFrame, capture_red),
                                RegisterMarker("fx_capture_ring_blue", CaptureRing, capture_red),
                                RegisterMarker("fx_capture_ring", CaptureRing, capture_red)};
  const auto smoke = MakeMaterial("smoke", {0.85f, 0.85f, 0.85f, 0.6f}, kOverlayShader, "blob:smoke");
  board.pfb_fx_smokePuffs = platform::Template::Register("fx_smokePuffs", [smoke]() -> GameObject& {
    GameObject& root = GameObject::Create("fx_smokePuffs");
    root.AddComponent<SmokePuff>();
    MeshObject("puff", root.transform(), piece_meshes::Shared("smoke_puff", PuffMesh), smoke)
        .transform()
        .SetLocalPosition({0, 0.05f, 0});
    return root;
  });
}

void RegisterBoardTemplates(GameInit& assets) {
  struct PieceColours {
    Color white, black, gold_white, gold_black, backdrop;
  };
  static constexpr std::array<PieceColours, GameInit::kColourSets> kPieceColours = {{
      {{0.93f, 0.89f, 0.80f}, {0.17f, 0.15f, 0.14f}, {0.86f, 0.68f, 0.27f}, {0.74f, 0.55f, 0.18f}, {0.30f, 0.24f, 0.20f}},
      {{0.95f, 0.95f, 0.97f}, {0.24f, 0.17f, 0.11f}, {0.88f, 0.72f, 0.32f}, {0.80f, 0.60f, 0.22f}, {0.20f, 0.24f, 0.32f}},
      {{0.90f, 0.93f, 0.86f}, {0.11f, 0.16f, 0.12f}, {0.84f, 0.70f, 0.30f}, {0.70f, 0.56f, 0.20f}, {0.20f, 0.28f, 0.22f}},
  }};
  for (int c = 0; c < GameInit::kColourSets; ++c) {
    const auto i = static_cast<size_t>(c);
    const std::string id = std::to_string(c);
    const PieceColours& colours = kPieceColours[i];
    assets.mat_piece_white[i] = MakeMaterial("piece_white_" + id, colours.white);
    assets.mat_piece_black[i] = MakeMaterial("piece_black_" + id, colours.black);
    assets.mat_piece_gold_white[i] = MakeMaterial("piece_gold_white_" + id, colours.gold_white);
    assets.mat_piece_gold_black[i] = MakeMaterial("piece_gold_black_" + id, colours.gold_black);
    assets.env_grad[i] = MakeMaterial("backdrop_" + id, colours.backdrop, "Unlit");
    assets.boardSet[i] = platform::Template::Register(std::string(kModern.name) + "_" + id,
                                                      [c]() -> GameObject& { return BuildBoardSet(kModern, c); });
    assets.boardSet_classic[i] = platform::Template::Register(
        std::string(kClassic.name) + "_" + id, [c]() -> GameObject& { return BuildBoardSet(kClassic, c); });
  }
  const auto shadow = MakeMaterial("piece_shadow", {0, 0, 0, 0.35f}, kOverlayShader, "blob:shadow");
  for (const PieceKind& kind : kPieceKinds) {
    platform::Template t = platform::Template::Register(std::string("piece_") + kind.letter,
                                                        [kind, shadow]() -> GameObject& { return BuildPiece(kind, shadow); });
    switch (kind.letter) {
      case 'K': assets.piece_King = {t}; break;
      case 'Q': assets.piece_Queen = {t}; break;
      case 'R': assets.piece_Rook = {t}; break;
      case 'B': assets.piece_Bishop = {t}; break;
      case 'N': assets.piece_Knight = {t}; break;
      default: assets.piece_Pawn = {t}; break;
    }
  }
}
