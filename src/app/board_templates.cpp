// The templates the board view instantiates: three board sets of each family,
// the six pieces, the move and capture markers of each selector style, and the
// smoke puff, with the materials of the three colour sets as the colour table
// in assets/ gives them.
#include <memory>
#include <string>

#include "app/game_scene_board.h"
#include "board/asset_values.h"
#include "board/board_meshes.h"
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

// Makes a new material on every call, so objects share one only where the caller hands the same
// pointer to several of them. The lit shader is the default; a caller that wants a texture has to
// name its shader first.
std::shared_ptr<Material> MakeMaterial(std::string name, Color color, const char* shader = kLitShader,
                                       std::string texture = "") {
  auto material = std::make_shared<Material>();
  material->name = std::move(name);
  material->shader = shader;
  material->color = color;
  material->mainTexture = std::move(texture);
  return material;
}

// Adds a drawable child under the parent and returns it, so that the caller can place it. Mesh and
// material are shared pointers: the two side panels of a board set hold the same pair.
GameObject& MeshObject(std::string name, platform::Transform& parent, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material) {
  GameObject& object = GameObject::Create(std::move(name), parent);
  object.AddComponent<platform::MeshFilter>().mesh = std::move(mesh);
  object.AddComponent<platform::MeshRenderer>().SetSharedMaterial(std::move(material));
  return object;
}

// --- Board sets ---

struct BoardPalette {
  // LoadPalette fills this by position, so the order of the fields must match its initialiser.
  Color light, dark, frame, side_panel;
};

// The two families: the modern set is modelled standing up (the board view lays
// it flat), the classic one lying flat with slightly larger squares.
struct BoardFamily {
  const char* name;
  const char* colours;  // the prefix of its colours in the colour table
  // Edge of one square in scene units; the meshes and marker positions of the set are worked out
  // from it.
  float square;
  bool upright;
};

constexpr BoardFamily kModern{"BoardSet_modern", "modern", 1.0f, true};
constexpr BoardFamily kClassic{"BoardSet_classic", "classic", 1.15f, false};

// Reads the four colours of one set. For the modern family and set 0 the keys are modern_light0,
// modern_dark0, modern_frame0 and modern_side_panel0, with no underscore before the number, unlike
// the object names.
BoardPalette LoadPalette(const AssetValues& colours, const BoardFamily& family, int colour_set) {
  const std::string prefix = family.colours, id = std::to_string(colour_set);
  return {colours.Colour(prefix + "_light" + id), colours.Colour(prefix + "_dark" + id),
          colours.Colour(prefix + "_frame" + id), colours.Colour(prefix + "_side_panel" + id)};
}

// Builds one board set from nothing: meshes, fresh materials, side panels and the two reference
// markers, with the links to them stored in BoardPrefab. It takes a ready palette instead of the
// colour table, because it runs inside a template's factory.
GameObject& BuildBoardSet(const BoardFamily& family, int colour_set, const BoardPalette& palette) {
  const float s = family.square;
  const std::string id = std::to_string(colour_set);
  GameObject& root = GameObject::Create(std::string(family.name) + "_" + id);
  root.SetTag("BoardSet");
  BoardPrefab& prefab = root.AddComponent<BoardPrefab>();
  // The step between neighbouring squares equals the edge of a square: 1.0 for the modern set,
  // 1.15 for the classic one.
  prefab.marker_sq_offset = s;

  const std::string mesh_key = std::string(family.name);
  MeshObject("squares_light", root.transform(), std::make_shared<Mesh>(board_mesh::SquaresMesh(s, true)),
             MakeMaterial("square_light_" + id, palette.light));
  MeshObject("squares_dark", root.transform(), std::make_shared<Mesh>(board_mesh::SquaresMesh(s, false)),
             MakeMaterial("square_dark_" + id, palette.dark));
  MeshObject("frame", root.transform(), std::make_shared<Mesh>(board_mesh::FrameMesh(s)), MakeMaterial("frame_" + id, palette.frame));
  // One mesh and one material serve both side panels; just the position tells them apart.
  const auto panel_mesh = std::make_shared<Mesh>(board_mesh::SidePanelMesh(s));
  const auto panel_material = MakeMaterial("side_panel_" + id, palette.side_panel);
  const Vector3 side = board_mesh::SideReference(s);
  for (int i = 0; i < 2; ++i) {
    GameObject& panel = MeshObject(i == 0 ? "board_side_W" : "board_side_B", root.transform(), panel_mesh, panel_material);
    // White's panel goes to positive x and Black's to the mirrored place, one square beyond the
    // side reference. The small negative y puts them a little below the height of the square
    // markers.
    panel.transform().SetLocalPosition({(i == 0 ? 1.0f : -1.0f) * (side.x + s), -0.03f, 0.0f});
    prefab.board_side[static_cast<size_t>(i)] = panel;
  }
  GameObject& a1 = GameObject::Create("marker_sq_master_A1", root.transform());
  // The board is centred on the root, so the middle of a1 lies three and a half squares from the
  // centre on both axes. With squares of 1.15 that is -4.025, and seven steps of 1.15 further on
  // comes the h file at 4.025.
  a1.transform().SetLocalPosition({-3.5f * s, 0.0f, -3.5f * s});
  GameObject& rows = GameObject::Create("marker_sq_side_A1", root.transform());
  rows.transform().SetLocalPosition(side);
  prefab.marker_sq_master_A1 = a1;
  prefab.marker_sq_side_A1 = rows;

  if (family.upright) {
    // Modelled standing up: the children are given in the frame that the
    // board view's turn of the set lays flat.
    const Quaternion undo = Quaternion::Inverse(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    // Has to come after all children are made and placed, since a child added later would miss the
    // turn. The inverse of -90 degrees about x is +90: the modern a1 marker moves from (-3.5, 0,
    // -3.5) to (-3.5, 3.5, 0), and a turn of the root by -90 brings it back to the flat place.
    for (platform::Transform* child : root.transform().children()) {
      child->SetLocalPosition(undo * child->localPosition());
      // The rotation needs the same correction as the position; otherwise the meshes would stand
      // at the right places but on edge once the set is laid flat.
      child->SetLocalRotation(undo * child->localRotation());
    }
  }
  return root;
}

// --- Pieces ---

struct PieceKind {
  // Names the template, picks the model and, in RegisterBoardTemplates, selects the field that
  // receives the template. The knight is N because K is the king.
  char letter;
  const char* name;
};
constexpr std::array<PieceKind, 6> kPieceKinds = {
    {{'K', "king"}, {'Q', "queen"}, {'R', "rook"}, {'B', "bishop"}, {'N', "knight"}, {'P', "pawn"}}};

// One template serves both sides: the root holds the model, its shadow and an icon for each
// colour, and PieceObject keeps the links to them.
GameObject& BuildPiece(const PieceKind& kind, const std::shared_ptr<Material>& shadow) {
  GameObject& root = GameObject::Create(std::string("piece_") + kind.letter);
  PieceObject& piece = root.AddComponent<PieceObject>();
  piece.type = std::string(1, kind.letter);
  GameObject& model = GameObject::Create("mesh", root.transform());
  model.AddComponent<platform::MeshFilter>().mesh = piece_meshes::Model(kind.letter);
  // No material is set here, as the model is the same for White and Black; the piece materials of
  // each colour set are stored in GameInit.
  model.AddComponent<platform::MeshRenderer>();
  GameObject& under = MeshObject("shadow", root.transform(), piece_meshes::Shadow(), shadow);
  // Lifted slightly so that it does not lie in the same plane as the squares, where the two
  // surfaces would flicker. Markers sit a little higher at 0.006 and the icons at 0.03, which
  // keeps the layers apart.
  under.transform().SetLocalPosition({0, 0.004f, 0});
  piece.mesh = model;
  piece.shadow = under;
  // 1 stands for White and -1 for Black. For the white king the text becomes glyph:white_king,
  // which serves as both the material's name and its texture.
  for (int side : {1, -1}) {
    // The renderer draws "glyph:<side>_<piece>" from the font's chess glyphs.
    const std::string glyph = std::string("glyph:") + (side == 1 ? "white_" : "black_") + kind.name;
    GameObject& icon = MeshObject(side == 1 ? "icon_W" : "icon_B", root.transform(), piece_meshes::Icon(),
                                  MakeMaterial(glyph, Color::White(), kOverlayShader, glyph));
    icon.transform().SetLocalPosition({0, 0.03f, 0});
    // Both icons start hidden while the model stays active, so a new piece first appears as its
    // solid model.
    icon.SetActive(false);
    (side == 1 ? piece.icon_W : piece.icon_B) = icon;
  }
  return root;
}

// --- Markers and effects ---

// A flat marker stored hidden, so that fresh markers stay invisible until shown;
// showing one plays its short pulse.
platform::Template RegisterMarker(const std::string& name, Mesh (*shape)(), std::shared_ptr<Material> material) {
  // The factory captures copies, because it can run after this function has returned and the
  // references to its arguments have ended.
  return platform::Template::Register(name, [name, shape, material]() -> GameObject& {
    GameObject& root = GameObject::Create(name);
    GameObject& mark = MeshObject("mark", root.transform(), piece_meshes::Shared(name, shape), material);
    mark.transform().SetLocalPosition({0, 0.006f, 0});
    platform::AnimationClip pulse;
    pulse.name = "pulse";
    for (auto axis : {platform::AnimatedProperty::LocalScaleX, platform::AnimatedProperty::LocalScaleZ}) {
      // The path "mark" must equal the name of the child made above, or the curve has nothing to
      // move. The mark grows from 0.6 to full size in a quarter of a second, along x and z alone,
      // as it is flat in y.
      pulse.bindings.push_back({"mark", axis, platform::AnimationCurve::EaseInOut(0.0f, 0.6f, 0.25f, 1.0f)});
    }
    root.AddComponent<platform::Animation>().AddClip(pulse);
    root.SetActive(false);
    return root;
  });
}

}  // namespace

void RegisterMarkerTemplates(BoardVisual& board, const AssetValues& colours) {
  // The name is both the material's name and its key in the colour table, so renaming one here
  // needs the same change in the table. The lambda holds the table by reference and is used during
  // this call only.
  const auto overlay = [&colours](const char* name, std::string texture = "") {
    return MakeMaterial(name, colours.Colour(name), kOverlayShader, std::move(texture));
  };
  board.fx_selection_blue_normal = overlay("selection_blue");
  board.fx_selection_blue_dimmed = overlay("selection_blue_dimmed");
  board.fx_selection_blue_green = overlay("selection_blue_green");
  board.fx_selection_round2_light = overlay("round2_light");
  board.fx_selection_round2_light_dimmed = overlay("round2_light_dimmed");
  board.fx_selection_round2_dark = overlay("round2_dark");
  board.fx_selection_round2_dark_dimmed = overlay("round2_dark_dimmed");
  const auto square_move = overlay("marker_square_move");
  const auto capture_red = overlay("marker_capture");
  // The entries line up by position with the capture markers below and with fx_selection_blue in
  // AddMarkers: the square style, then the blue one, then round2. Reordering one list alone would
  // mix the styles. The dot and the ring reuse selection materials, so a change to such a material
  // shows in both places.
  board.fx_selection_move = {RegisterMarker("fx_move_square", board_mesh::MoveSquare, square_move),
                             RegisterMarker("fx_move_dot", board_mesh::MoveDot, board.fx_selection_blue_normal),
                             RegisterMarker("fx_move_ring", board_mesh::MoveRing, board.fx_selection_round2_light)};
  // The last two entries have the same ring shape but are registered under separate names, and all
  // three share one material.
  board.fx_selection_capture = {RegisterMarker("fx_capture_frame", board_mesh::CaptureFrame, capture_red),
                                RegisterMarker("fx_capture_ring_blue", board_mesh::CaptureRing, capture_red),
                                RegisterMarker("fx_capture_ring", board_mesh::CaptureRing, capture_red)};
  const auto smoke = overlay("smoke", "blob:smoke");
  // Unlike the markers, the puff is not switched off in its factory. The material is captured as a
  // shared pointer, which keeps it alive for later runs.
  board.pfb_fx_smokePuffs = platform::Template::Register("fx_smokePuffs", [smoke]() -> GameObject& {
    GameObject& root = GameObject::Create("fx_smokePuffs");
    root.AddComponent<SmokePuff>();
    MeshObject("puff", root.transform(), piece_meshes::Shared("smoke_puff", board_mesh::PuffMesh), smoke)
        .transform()
        .SetLocalPosition({0, 0.05f, 0});
    return root;
  });
}

// Fills the slot of each colour set in the asset table with its piece materials, backdrop and two
// board sets, then registers the six pieces, which do not depend on the colour set.
void RegisterBoardTemplates(GameInit& assets, const AssetValues& colours) {
  for (int c = 0; c < GameInit::kColourSets; ++c) {
    const auto i = static_cast<size_t>(c);
    const std::string id = std::to_string(c);
    assets.mat_piece_white[i] = MakeMaterial("piece_white_" + id, colours.Colour("piece_white" + id));
    assets.mat_piece_black[i] = MakeMaterial("piece_black_" + id, colours.Colour("piece_black" + id));
    assets.mat_piece_gold_white[i] = MakeMaterial("piece_gold_white_" + id, colours.Colour("piece_gold_white" + id));
    assets.mat_piece_gold_black[i] = MakeMaterial("piece_gold_black_" + id, colours.Colour("piece_gold_black" + id));
    assets.env_grad[i] = MakeMaterial("backdrop_" + id, colours.Colour("backdrop" + id), "Unlit");
    // Both families are constants that live as long as the program, so the factory below can keep
    // a pointer to one.
    for (const BoardFamily* family : {&kModern, &kClassic}) {
      // Read now and copied into the factory, because the colour table is a local of
      // BuildBoardView and is gone once that function returns.
      const BoardPalette palette = LoadPalette(colours, *family, c);
      (family == &kModern ? assets.boardSet : assets.boardSet_classic)[i] = platform::Template::Register(
          std::string(family->name) + "_" + id,
          [family, c, palette]() -> GameObject& { return BuildBoardSet(*family, c, palette); });
    }
  }
  // Made once, outside the loop, so the six kinds share a single shadow material.
  const auto shadow = MakeMaterial("piece_shadow", colours.Colour("piece_shadow"), kOverlayShader, "blob:shadow");
  for (const PieceKind& kind : kPieceKinds) {
    platform::Template t = platform::Template::Register(std::string("piece_") + kind.letter,
                                                        [kind, shadow]() -> GameObject& { return BuildPiece(kind, shadow); });
    switch (kind.letter) {
      case 'K': assets.piece_King = {t}; break;
      case 'Q': assets.piece_Queen = {t}; break;
      case 'R': assets.piece_Rook = {t}; break;
      case 'B': assets.piece_Bishop = {t}; break;
      case 'N': assets.piece_Knight = {t}; break;
      // The pawn arrives here. A kind added to the table without a case of its own would land here
      // too and replace the pawn's template.
      default: assets.piece_Pawn = {t}; break;
    }
  }
}
