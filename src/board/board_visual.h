#pragma once
// The board view of the game scene. It builds the board set chosen by the style
// settings with a touch plane, a move marker and a capture marker on every
// square, and one piece object per piece of the rules core's board; it turns
// accepted presses into a selection and a move; and it plays every move the
// rules core hands it (slide, capture into the captured rows, castling rook,
// promotion, taking back) before reporting completion to the rules core.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/vector3.h"
#include "platform/runtime/animation.h"
#include "platform/runtime/audio.h"
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/render.h"
#include "platform/runtime/template.h"
#include "platform/runtime/weak_ref.h"
#include "rules/rules_views.h"

class BoardScreenView;
class AudioFadeIn;
class BoardPrefab;
class ChessManager;
class DragMouseOrbit;
class GameInit;
class PieceObject;

class BoardVisual : public platform::Component, public ChessBoardView {
 public:
  // After the rules core and the clocks, before the pieces, the camera and the
  // game screen.
  static constexpr int kExecutionOrder = 300;
  static constexpr int kSquares = 64;
  // A captured row holds at most this many pieces; the captured-rows string has
  // one pair per slot of both rows.
  static constexpr int kRowSlots = 16;
  static constexpr size_t kCapturedTextLength = 4 * kRowSlots;
  static constexpr int kSelectorStyles = 3;
  // Touch planes are this share of a square and this thin (before the share).
  static constexpr float kTouchPlaneShare = 0.9f;
  static constexpr float kTouchPlaneThickness = 0.05f;
  // Frames this long or longer, and frames that took no time, are left out of
  // the frame-rate average.
  static constexpr float kLongestSampledFrame = 3.0f;

  // Class-wide: the frame-time sampler of slides.
  struct State {
    float t_fps_total = 0.0f;
    int t_fps_count = 0;
  };
  static State& S() { return platform::ClassState<State>(); }

  // --- Scene references ---
  platform::WeakRef<GameInit> game_init;
  platform::WeakRef<ChessManager> chessManager;
  platform::WeakRef<BoardScreenView> playMenuManager;
  platform::WeakRef<DragMouseOrbit> dragMouseOrbit;

  // --- The board set and the pieces ---
  platform::WeakRef<BoardPrefab> bPrefab;
  std::array<platform::Vector3, kSquares> square_positions{};
  std::vector<platform::Vector3> square_positions_Cap_W = std::vector<platform::Vector3>(kRowSlots);
  std::vector<platform::Vector3> square_positions_Cap_B = std::vector<platform::Vector3>(kRowSlots);
  std::array<platform::WeakRef<PieceObject>, kSquares> board_pieces;
  // The white row holds the pieces white has taken (all black), the black row
  // those black has taken; slots 0 to count-1 are filled.
  std::array<platform::WeakRef<PieceObject>, kRowSlots> board_pieces_cap_W;
  std::array<platform::WeakRef<PieceObject>, kRowSlots> board_pieces_cap_B;
  int pieces_captured_lastId_W = 0;
  int pieces_captured_lastId_B = 0;
  std::array<platform::WeakRef<platform::GameObject>, 2> board_Capture_root;
  platform::WeakRef<platform::GameObject> env_default;
  platform::WeakRef<platform::GameObject> env_grad;
  platform::Template pfb_fx_smokePuffs;

  // --- Selection and markers ---
  int fx_type = 2;
  std::array<platform::Template, kSelectorStyles> fx_selection_move;
  std::array<platform::Template, kSelectorStyles> fx_selection_capture;
  std::array<platform::WeakRef<platform::GameObject>, kSquares> board_selection_move;
  std::array<platform::WeakRef<platform::GameObject>, kSquares> board_selection_capture;
  std::array<platform::WeakRef<platform::GameObject>, kSelectorStyles> fx_selection_blue;
  platform::WeakRef<platform::GameObject> fx_selection_KingCheck;
  platform::WeakRef<platform::GameObject> fx_selection_MakeMove;
  std::shared_ptr<platform::Material> fx_selection_blue_normal, fx_selection_blue_dimmed, fx_selection_blue_green;
  std::shared_ptr<platform::Material> fx_selection_round2_light, fx_selection_round2_light_dimmed;
  std::shared_ptr<platform::Material> fx_selection_round2_dark, fx_selection_round2_dark_dimmed;
  std::shared_ptr<platform::AudioClip> sound_pieceSelect, sound_fx_KingCheck;

  int piece_selected = -1;
  int makeMove_pendingSquare = -1;
  // pending_promotion: shared with the rules core (ChessBoardView).
  int pending_sqFrom = -1;
  int pending_sqTo = -1;
  // The check marker as last placed: shown, and on which square.
  bool king_check_shown = false;
  int king_check_square = -1;

  // --- Move animation ---
  std::vector<platform::AnimationCurve> speed_curve;
  float anim_speed = 5.0f;
  float capture_distance = 0.5f;
  // piece_movement, piece_animation_pending: shared with the rules core (ChessBoardView).
  std::array<platform::WeakRef<PieceObject>, 2> piece_to_move;
  std::array<platform::Vector3, 2> pos_piece_target{};
  std::array<platform::Vector3, 2> pos_piece_begin{};
  int square_from = -1;
  std::array<int, 2> square_trg{-1, -1};
  int move_castling = 0;
  bool move_undo = false;
  bool move_undo_active = false;
  int side_current = 0;
  platform::WeakRef<PieceObject> piece_to_capture;
  platform::WeakRef<PieceObject> piece_to_promote;
  int piece_to_uncapture_targedId = -1;
  int piece_to_uncapture_targedSide = 0;
  std::string piece_to_uncapture_type;
  bool hold_movement = false;
  bool visual_complete_pending = false;
  // A captured piece shrinking on its square, and the slot it then grows in.
  platform::WeakRef<PieceObject> piece_pending;
  platform::Vector3 piece_pendingPos{};
  bool piece_pendingPos_set = false;
  std::array<platform::WeakRef<platform::GameObject>, 2> moveMarker;
  float moveMarker_wight = 0.4f;
  float moveMarker_scale = 2.0f;
  std::shared_ptr<platform::AudioClip> sound_makemove, sound_pieceCapture;
  platform::WeakRef<AudioFadeIn> source_pieceMovement;

  void Awake() override;
  void Update() override;

  // --- Building (board set, pieces, view mode) ---
  void Init() override;
  void PiecesFromBoard() override;
  // A new piece object of `type` on `square` for `side`; null for a letter or
  // square out of range.
  PieceObject* InstancePiece(const std::string& type, int square, int side);
  void SelectorsInit();
  void ApplyViewMode(bool mode_3d);
  void OnSwitchOrient();
  void CaptureRoomEnbled(bool state);
  void TurnPIcons();

  // --- Selection and touch input ---
  // The board takes a press now: the local side is to move in a game (not a
  // replay) that is neither over, paused nor stopped, no piece moves and no
  // promotion choice is open.
  bool AcceptsPress() const;
  void ChangeSelected(int _square_id);
  void GetVisualSelectors(int _square_id);
  void MakeMove(int _square_id);
  void OnMakeMove();
  void OnPromotionSelected(const std::string& _piece_promoted);
  void ClearVisulSelectors() override;
  void KingCheckFx() override;

  // --- Move animation and captured rows ---
  void PieceMovementInit(bool _undo_move, int _squre_piece1, int _square_target1, int _squre_piece2,
                         int _square_target2, const std::string& piece_captured_type, int enpassant_capture_host,
                         const std::string& promoted, int side) override;
  // `piece` ended its grow (scale 1) or shrink (scale 0).
  void OnPieceObjectDone(PieceObject& piece, float scale);
  // Hides the arrow of holder `side`; or draws it from pos_from to pos_to.
  void MoveMarker(int side) override;
  void MoveMarker(platform::Vector3 pos_from, platform::Vector3 pos_to, int side);
  std::string GetCapturedPieces() const override;
  void SetCapruredPieces(const std::string& pieces) override;
  static float GetAverageFps();
  bool IsBuilt() const { return built_; }
  // Steps `piece`'s grow or shrink each frame until it ends.
  void AddAnimatingPiece(PieceObject& piece);

 private:
  // Building.
  void BuildBoardSet(int colour_set);
  void BuildTouchPlanes();
  void DestroyRows();
  float MeshYaw(const std::string& type, int square, int side, float random_yaw) const;
  void ApplySelectorStyle();

  // Selection.
  bool LocalMoveAllowed() const;
  bool SelectionStillValid(int target) const;
  void ClearSelection();
  void ShowMoveMarker(int square, int code);
  void PlaySound(const std::shared_ptr<platform::AudioClip>& clip);

  // Animation.
  void SetUpForwardMove(int from, int to, int rook_from, int rook_to, int host, const std::string& promoted,
                        int side);
  void SetUpUndo(int from, int to, int rook_from, int rook_to, const std::string& captured_type, int host,
                 const std::string& promoted, int side);
  void SetUpCastlingRook(int rook_from, int rook_to);
  void SlideStep(float dt);
  bool SlideLegEnded();
  void FinishMovement();
  void DrawArrowWhileSliding(platform::Vector3 piece_position);
  void PieceCapture(PieceObject& piece);
  // Returns whether the slide must wait for the piece to leave its row.
  bool PieceUncapture(int square, int side, bool disappear, const std::string& type = "");
  void AwaitAnimationOf(PieceObject& piece);
  void UpdateSlidingSound(bool running);
  void ResetMovementState();
  std::shared_ptr<platform::Mesh>& ArrowMesh(int holder);
  void StepPieceAnimations();

  // Rows.
  std::array<platform::WeakRef<PieceObject>, kRowSlots>& Row(bool white_row);
  int& RowCount(bool white_row);
  platform::GameObject* RowParent(bool white_row) const;
  const std::vector<platform::Vector3>& RowSlots(bool white_row) const;
  void ReadRow(std::string_view pairs, bool white_row);

  // Init has run: until then moves are followed but not played.
  bool built_ = false;
  // The piece whose grow or shrink the movement waits for.
  platform::WeakRef<PieceObject> awaited_piece_;
  std::vector<platform::WeakRef<PieceObject>> animating_;
  std::array<std::shared_ptr<platform::Mesh>, 2> arrow_meshes_;
};
