// Building the board set, the touch planes, the markers and the piece objects,
// and switching between the 3D and the 2D view.
#include <algorithm>
#include <cctype>

#include "board/object_ref_helpers.h"
#include "board/board_prefab.h"
#include "board/board_visual.h"
#include "board/drag_mouse_orbit.h"
#include "board/game_init.h"
#include "board/piece_object.h"
#include "platform/core/log.h"
#include "platform/runtime/physics.h"
#include "platform/runtime/world.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

using board_refs::SetActive;

namespace {

// Init finds earlier sets by this tag. BuildBoardSet does not assign it, so a set is found only if
// its template carries the tag.
constexpr const char* kBoardSetTag = "BoardSet";
constexpr const char* kTouchPlaneTag = "touch_plane";
// Sets of board style 0 are modelled standing up and are laid flat by this turn.
constexpr Vector3 kUprightSetAngles{-90.0f, 0.0f, 0.0f};

// Selector style by colour set.
constexpr std::array<int, GameInit::kColourSets> kSelectorStyleByColourSet = {2, 0, 1};

const std::vector<platform::Template>* TemplatesFor(const GameInit& init, char letter) {
  switch (letter) {
    case 'R': return &init.piece_Rook;
    case 'N': return &init.piece_Knight;
    case 'B': return &init.piece_Bishop;
    case 'K': return &init.piece_King;
    case 'Q': return &init.piece_Queen;
    case 'P': return &init.piece_Pawn;
    default: return nullptr;
  }
}

// The stored id is clamped because callers index the style, board set, backdrop and material
// tables with the result unchecked.
int ColourSet() { return std::clamp(SessionManager::GetGameSetColorsId(), 0, GameInit::kColourSets - 1); }

bool Mode3d() { return SessionManager::S().pref_cam_3dMode == 1; }
bool Portrait() { return SessionManager::S().pref_cam_portraitMode != 0; }

// Removes the object at once and empties the reference, so the slot can be refilled in the same
// call. An empty reference is accepted.
void DestroyNow(platform::WeakRef<GameObject>& object) {
  if (GameObject* o = object.get()) platform::DestroyImmediate(*o);
  object.Reset();
}

}  // namespace

void BoardVisual::Awake() { ApplySelectorStyle(); }

// The 2D view uses style 1 whatever the colour set; the 3D view looks its style up by colour set.
void BoardVisual::ApplySelectorStyle() { fx_type = Mode3d() ? kSelectorStyleByColourSet[ColourSet()] : 1; }

// Rebuilds the whole board, and the order matters: the set supplies square_positions, which the
// touch planes, selectors and pieces then read. SelectorsInit takes fx_type as it stands, so a new
// colour set or view mode must reach fx_type before this runs. Without a prefab the square
// positions keep their former values.
void BoardVisual::Init() {
  for (GameObject* old : GameObject::FindGameObjectsWithTag(kBoardSetTag)) platform::DestroyImmediate(*old);
  const int colour_set = ColourSet();
  BuildBoardSet(colour_set);
  if (const BoardPrefab* prefab = bPrefab.get()) {
    const auto centres = prefab->GetSqCoord();
    std::copy(centres.begin(), centres.end(), square_positions.begin());
    const auto white_row = prefab->GetSqCoordSide(1);
    const auto black_row = prefab->GetSqCoordSide(-1);
    square_positions_Cap_W.assign(white_row.begin(), white_row.end());
    square_positions_Cap_B.assign(black_row.begin(), black_row.end());
    BuildTouchPlanes();
  }
  SelectorsInit();
  PiecesFromBoard();
  const GameInit* init = game_init.get();
  if (GameObject* backdrop = env_grad.get(); backdrop != nullptr && init != nullptr) {
    if (auto* renderer = backdrop->GetComponent<platform::Renderer>()) {
      renderer->SetSharedMaterial(init->env_grad[static_cast<size_t>(colour_set)]);
    }
  }
  S() = State{};
  built_ = true;
}

void BoardVisual::BuildBoardSet(int colour_set) {
  // Emptied first, so that every early return below leaves it null and Init skips the steps that
  // need a prefab.
  bPrefab.Reset();
  const GameInit* init = game_init.get();
  if (init == nullptr) {
    platform::Log::Error("BoardVisual: no asset table; the board set is not built");
    return;
  }
  const bool classic = SessionManager::S().style_board != 0;
  const auto& sets = classic ? init->boardSet_classic : init->boardSet;
  GameObject* set = platform::Instantiate(sets[static_cast<size_t>(colour_set)], Vector3::Zero(),
                                          Quaternion::Identity());
  if (set == nullptr) return;
  set->transform().SetLocalEulerAngles(classic ? Vector3::Zero() : kUprightSetAngles);
  set->SetActive(true);
  bPrefab = set->GetComponent<BoardPrefab>();
  platform::Log::Info(set->name());
}

// An invisible trigger on every square, named by its number. It keeps its world
// pose under the set's root, so it lies flat whatever the set's own turn.
void BoardVisual::BuildTouchPlanes() {
  // Dereferenced without a check: the caller must have made sure that bPrefab is set and
  // square_positions is filled.
  const BoardPrefab* prefab = bPrefab.get();
  const float s = prefab->marker_sq_offset;
  for (int i = 0; i < kSquares; ++i) {
    GameObject& plane = GameObject::Create(std::to_string(i));
    plane.transform().SetParent(&prefab->transform(), true);
    plane.transform().SetPosition(square_positions[i]);
    plane.SetTag(kTouchPlaneTag);
    auto& collider = plane.AddComponent<platform::BoxCollider>();
    collider.SetIsTrigger(true);
    // The share scales the thickness as well as the sides. With s = 2 and a share of 0.5, the
    // sides would be 1 long, leaving a gap between neighbouring triggers.
    collider.SetSize(Vector3{s, kTouchPlaneThickness, s} * kTouchPlaneShare);
  }
}

// Replaces the move and capture markers of all 64 squares with those of the current style. It can
// be called repeatedly, since the old pair is destroyed before the new one is created, but
// square_positions must be filled first.
void BoardVisual::SelectorsInit() {
  const auto style = static_cast<size_t>(std::clamp(fx_type, 0, kSelectorStyles - 1));
  for (int i = 0; i < kSquares; ++i) {
    DestroyNow(board_selection_move[i]);
    DestroyNow(board_selection_capture[i]);
    board_selection_move[i] = platform::Instantiate(fx_selection_move[style], square_positions[i], Quaternion::Identity());
    board_selection_capture[i] =
        platform::Instantiate(fx_selection_capture[style], square_positions[i], Quaternion::Identity());
  }
}

float BoardVisual::MeshYaw(const std::string& type, int square, int side, float random_yaw) const {
  // Squares count from a1 = 0 along the ranks, so the limits split the home ranks: white's b1 and
  // c1 are 1 and 2 and give -90, f1 and g1 are 5 and 6 and give 90. For black, b8 and c8 are 57
  // and 58 and give -90, f8 and g8 are 61 and 62 and give 90. On other squares the same limits
  // apply, so a white knight on 18 gets 90.
  if (type == "B" || type == "N") {
    // Bishops and knights on the b, c, f and g files look toward the centre.
    const bool faces_minus = side == 1 ? square <= 3 : square <= 58;
    return faces_minus ? -90.0f : 90.0f;
  }
  if (type == "K") return 0.0f;
  return random_yaw;
}

// Makes the piece objects match the rules board. Selection, promotion and movement state are
// dropped first because they refer to pieces about to be destroyed. Without a rules object the
// board ends up empty.
void BoardVisual::PiecesFromBoard() {
  ClearSelection();
  pending_promotion = false;
  ResetMovementState();
  const ChessManager* chess = chessManager.get();
  platform::Random& random = platform::DeviceContext::Current().random();
  for (int sq = 0; sq < kSquares; ++sq) {
    if (PieceObject* old = board_pieces[sq].get()) platform::Destroy(old->gameObject());
    board_pieces[sq].Reset();
    if (chess == nullptr || !chess->board[sq]) continue;
    const ChessManager::Piece& rules_piece = *chess->board[sq];
    // Drawn for each occupied square, even where MeshYaw ignores it, so the number of draws does
    // not depend on the piece types.
    const float random_yaw = random.Range(0.0f, 360.0f);
    PieceObject* piece = InstancePiece(rules_piece.type, sq, rules_piece.side);
    if (piece == nullptr) continue;
    board_pieces[sq] = piece;
    if (GameObject* model = piece->mesh.get()) {
      model->transform().SetLocalEulerAngles({0, MeshYaw(rules_piece.type, sq, rules_piece.side, random_yaw), 0});
    }
  }
  DestroyRows();
}

// Empties both captured rows and sets their counts to zero together, because ReadRow uses the
// count as the index of the next free slot.
void BoardVisual::DestroyRows() {
  for (bool white_row : {true, false}) {
    RowCount(white_row) = 0;
    for (auto& slot : Row(white_row)) {
      if (PieceObject* piece = slot.get()) platform::Destroy(piece->gameObject());
      slot.Reset();
    }
  }
}

// Creates a piece with its materials, side and icon set, but does not store it: the caller puts
// the result in a board square or row slot. It returns null for a bad square, an unknown letter or
// a piece set id without a template. ReadRow passes square 0 merely as a valid start and then
// moves the piece to its slot.
PieceObject* BoardVisual::InstancePiece(const std::string& type, int square, int side) {
  const GameInit* init = game_init.get();
  if (init == nullptr || type.empty() || square < 0 || square >= kSquares) return nullptr;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(type[0])));
  const std::vector<platform::Template>* templates = TemplatesFor(*init, letter);
  const int pieces_id = SessionManager::GetGameSetPiecesId();
  if (templates == nullptr || pieces_id < 0 || pieces_id >= static_cast<int>(templates->size())) {
    platform::Log::Error("InstancePiece: no template for '" + type + "'");
    return nullptr;
  }
  GameObject* object = platform::Instantiate((*templates)[static_cast<size_t>(pieces_id)], square_positions[square],
                                             Quaternion::Identity());
  PieceObject* piece = object != nullptr ? object->GetComponent<PieceObject>() : nullptr;
  if (piece == nullptr) return nullptr;
  const auto c = static_cast<size_t>(ColourSet());
  // Any side other than -1 counts as white here.
  const bool white = side != -1;
  auto first = white ? init->mat_piece_white[c] : init->mat_piece_black[c];
  // A nonzero piece style repeats the main material in the second slot; style 0 puts the gold one
  // there.
  auto second = SessionManager::S().style_pieces != 0 ? first
                : white                                ? init->mat_piece_gold_white[c]
                                                       : init->mat_piece_gold_black[c];
  if (GameObject* model = piece->mesh.get()) {
    if (auto* renderer = model->GetComponent<platform::Renderer>()) {
      // Pawns get one material and the other pieces two, so the order of the list must match the
      // models' material slots.
      if (letter == 'P') {
        renderer->SetSharedMaterials({first});
      } else {
        renderer->SetSharedMaterials({first, second});
      }
    }
  }
  // Kept to a single upper-case letter because GetCapturedPieces writes it as the first half of a
  // two-character pair.
  piece->type = std::string(1, letter);
  piece->side = side;
  piece->IconMode(Mode3d(), side);
  const DragMouseOrbit* camera = dragMouseOrbit.get();
  piece->IconTurn(camera != nullptr ? camera->viewside_current : 1);
  return piece;
}

// Switches the existing pieces between model and icon, then rebuilds the selectors in the style of
// the new view. Board pieces take their side from the rules board, or from their own field when
// that square is empty there.
void BoardVisual::ApplyViewMode(bool mode_3d) {
  const ChessManager* chess = chessManager.get();
  for (int sq = 0; sq < kSquares; ++sq) {
    PieceObject* piece = board_pieces[sq].get();
    if (piece == nullptr) continue;
    const bool known = chess != nullptr && chess->board[sq].has_value();
    piece->IconMode(mode_3d, known ? chess->board[sq]->side : piece->side);
  }
  // The icon side is fixed by row, not read from the piece: the white row shows side -1 and the
  // black row side 1.
  for (auto& slot : board_pieces_cap_W) {
    if (PieceObject* piece = slot.get()) piece->IconMode(mode_3d, -1);
  }
  for (auto& slot : board_pieces_cap_B) {
    if (PieceObject* piece = slot.get()) piece->IconMode(mode_3d, 1);
  }
  // Must be set before SelectorsInit, which picks the marker templates by it.
  fx_type = mode_3d ? kSelectorStyleByColourSet[ColourSet()] : 1;
  ClearSelection();
  ClearVisulSelectors();
  SelectorsInit();
  CaptureRoomEnbled(mode_3d && !Portrait());
  // The backdrops follow the stored preference, not the argument, so the preference has to be
  // saved before this call for the two to agree.
  SetActive(env_default, Mode3d());
  SetActive(env_grad, !Mode3d());
}

void BoardVisual::OnSwitchOrient() {
  CaptureRoomEnbled(!Portrait() && Mode3d());
  SetActive(env_default, Mode3d());
  SetActive(env_grad, !Mode3d());
}

void BoardVisual::CaptureRoomEnbled(bool state) {
  // Hiding moves the roots 100 units up instead of deactivating them, so the captured pieces
  // parented to them go along and keep their slots.
  const Vector3 place = state ? Vector3::Zero() : Vector3{0.0f, 100.0f, 0.0f};
  for (auto& root : board_Capture_root) {
    if (GameObject* r = root.get()) r->transform().SetPosition(place);
  }
  if (const BoardPrefab* prefab = bPrefab.get()) {
    for (const auto& panel : prefab->board_side) SetActive(panel, state);
  }
}

void BoardVisual::TurnPIcons() {
  const DragMouseOrbit* camera = dragMouseOrbit.get();
  // Without a camera the icons face side 1, the same default InstancePiece uses.
  const int side = camera != nullptr ? camera->viewside_current : 1;
  for (auto& ref : board_pieces) {
    if (PieceObject* piece = ref.get()) piece->IconTurn(side);
  }
}
