// Playing a move the rules core has applied or taken back: the slide, the
// captured piece into its row and back, the castling rook, the promoted piece,
// and the completion report once everything that matters has ended.
#include <algorithm>

#include "board/audio_fade_in.h"
#include "board/board_visual.h"
#include "board/piece_object.h"
#include "platform/core/log.h"
#include "platform/core/mathf.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

using platform::GameObject;
using platform::Vector3;

namespace {

bool IsPromotionLetter(const std::string& letter) {
  return letter == "Q" || letter == "R" || letter == "B" || letter == "N";
}

bool OnBoard(int square) { return square >= 0 && square < BoardVisual::kSquares; }

}  // namespace

// Brings board_pieces to the position after the move at once, while the piece objects still stand
// on their old squares and catch up in SlideStep. Everything the slide reads is reset first, so
// nothing of the previous move's targets or captures carries over.
void BoardVisual::PieceMovementInit(bool _undo_move, int _squre_piece1, int _square_target1, int _squre_piece2,
                                    int _square_target2, const std::string& piece_captured_type,
                                    int enpassant_capture_host, const std::string& promoted, int side) {
  PlaySound(sound_makemove);
  MoveMarker(0);
  side_current = side;
  move_undo = move_undo_active = _undo_move;
  ClearSelection();
  ClearVisulSelectors();
  piece_to_move = {};
  piece_to_capture.Reset();
  piece_to_promote.Reset();
  piece_to_uncapture_targedId = -1;
  hold_movement = false;
  move_castling = 0;
  square_trg = {-1, -1};
  square_from = -1;
  if (OnBoard(_squre_piece1) && OnBoard(_square_target1)) {
    pos_piece_begin[0] = square_positions[_squre_piece1];
    // Where the piece starts; the arrow of a forward move ends here.
    square_from = _squre_piece1;
    if (_undo_move) {
      SetUpUndo(_squre_piece1, _square_target1, _squre_piece2, _square_target2, piece_captured_type,
                enpassant_capture_host, promoted, side);
    } else {
      SetUpForwardMove(_squre_piece1, _square_target1, _squre_piece2, _square_target2, enpassant_capture_host,
                       promoted, side);
    }
  }
  // A view that was never built has nothing to play and reports nothing; on a
  // built one a move without a piece to slide ends at its first step.
  piece_movement = built_;
}

void BoardVisual::SetUpForwardMove(int from, int to, int rook_from, int rook_to, int host,
                                   const std::string& promoted, int side) {
  // Read before the target entry is overwritten below. On a quiet move it is empty, and SlideStep
  // then captures nothing.
  piece_to_capture = board_pieces[to];
  // En passant: the victim stands beside the target, so its own square must be emptied here; the
  // mover's arrival does not overwrite it.
  if (OnBoard(host)) {
    piece_to_capture = board_pieces[host];
    board_pieces[host].Reset();
  }
  piece_to_move[0] = board_pieces[from];
  pos_piece_target[0] = square_positions[to];
  board_pieces[to] = board_pieces[from];
  board_pieces[from].Reset();
  square_trg[0] = to;
  SetUpCastlingRook(rook_from, rook_to);
  if (IsPromotionLetter(promoted)) {
    // `side` is the side to move next, so a white promotion arrives with side -1 and the new piece
    // is made for side 1. It stays hidden until the pawn arrives. From here on the pawn is reached
    // through piece_to_move[0], which SlideLegEnded uses to remove it.
    PieceObject* promoted_piece = InstancePiece(promoted, to, -side);
    if (promoted_piece != nullptr) {
      promoted_piece->gameObject().SetActive(false);
      piece_to_promote = promoted_piece;
      board_pieces[to] = promoted_piece;
    }
  }
}

void BoardVisual::SetUpUndo(int from, int to, int rook_from, int rook_to, const std::string& captured_type,
                            int host, const std::string& promoted, int side) {
  if (IsPromotionLetter(promoted)) {
    PieceObject* pawn = InstancePiece("P", from, side);
    // Looks up the old piece after the pawn has been created, so InstancePiece must not enter the
    // pawn in board_pieces itself, or the pawn would be destroyed here.
    if (PieceObject* promoted_piece = board_pieces[from].get()) platform::Destroy(promoted_piece->gameObject());
    board_pieces[from] = pawn;
    piece_to_promote = pawn;
  }
  piece_to_move[0] = board_pieces[from];
  board_pieces[to] = board_pieces[from];
  // `from` is emptied when the captured piece returns elsewhere or there is none. For an ordinary
  // capture it is left alone, because PieceUncapture writes the returning piece into that same
  // entry.
  if (OnBoard(host)) {
    piece_to_uncapture_targedId = host;
    piece_to_uncapture_targedSide = -side;
    piece_to_uncapture_type = captured_type.empty() ? "P" : captured_type;
    board_pieces[from].Reset();
  } else if (!captured_type.empty()) {
    piece_to_uncapture_targedId = from;
    piece_to_uncapture_targedSide = -side;
    piece_to_uncapture_type = captured_type;
  } else {
    board_pieces[from].Reset();
  }
  // The first of two PieceUncapture calls: the piece shrinks in its row and the slide waits for
  // it. Without a capture, or when the row had no piece to give, the slide starts at once.
  hold_movement = piece_to_uncapture_targedId >= 0 &&
                  PieceUncapture(piece_to_uncapture_targedId, piece_to_uncapture_targedSide, true,
                                 piece_to_uncapture_type);
  pos_piece_target[0] = square_positions[to];
  square_trg[0] = to;
  SetUpCastlingRook(rook_from, rook_to);
}

// Records the rook on its new square and stores its slide as a second leg, run after the king's.
// move_castling counts the legs still to come, so squares off the board leave a single leg.
void BoardVisual::SetUpCastlingRook(int rook_from, int rook_to) {
  if (!OnBoard(rook_from) || !OnBoard(rook_to)) {
    move_castling = 0;
    return;
  }
  move_castling = 1;
  piece_to_move[1] = board_pieces[rook_from];
  pos_piece_target[1] = square_positions[rook_to];
  board_pieces[rook_to] = board_pieces[rook_from];
  board_pieces[rook_from].Reset();
  square_trg[1] = rook_to;
}

void BoardVisual::Update() {
  const float dt = platform::Time::deltaTime();
  const ChessManager* chess = chessManager.get();
  if (chess != nullptr && chess->game_paused) {
    // The board stands still while paused, and the sliding sound is silent.
    UpdateSlidingSound(false);
  } else {
    if (piece_movement) SlideStep(dt);
    // Evaluated after SlideStep, so the sound stops in the same frame in which the slide ends.
    UpdateSlidingSound(piece_movement && !hold_movement);
    if (piece_movement && dt > 0.0f && dt < kLongestSampledFrame) {
      S().t_fps_total += dt;
      S().t_fps_count += 1;
    }
  }
  StepPieceAnimations();
}

// Moves one leg a frame further and starts the capture effects by distance. The distances are
// taken before the piece moves, so an arrival is noticed in the step after the one that reached
// the target.
void BoardVisual::SlideStep(float dt) {
  if (hold_movement) return;
  PieceObject* piece = piece_to_move[0].get();
  // A missing piece counts as already arrived: the remaining distance is 0 and the leg ends in
  // this step, so the rules core still gets its report.
  const Vector3 position = piece != nullptr ? piece->transform().position() : pos_piece_target[0];
  const float remaining = Vector3::Distance(position, pos_piece_target[0]);
  const float travelled = Vector3::Distance(position, pos_piece_begin[0]);
  // The curve is read by remaining distance, not by time; anything farther than 1 unit uses its
  // value at 1.
  const float curve = speed_curve.empty() ? 1.0f : speed_curve[0].Evaluate(platform::Mathf::Clamp01(remaining));
  // With anim_speed 5, a preference of 0.5 and a curve value of 1 this gives 5 units a second. A
  // preference of 0 gives 0, which the minimum of 1 below raises so that the piece still arrives.
  const float speed = curve * (anim_speed + 10.0f * SessionManager::S().pref_pieces_speed - 5.0f);
  if (AudioFadeIn* sound = source_pieceMovement.get()) sound->distance = remaining;
  if (piece != nullptr) {
    const Vector3 next = Vector3::MoveTowards(position, pos_piece_target[0], std::max(speed, 1.0f) * dt);
    piece->transform().SetPosition(next);
    DrawArrowWhileSliding(next);
  }

  if (move_undo) {
    // The second PieceUncapture call, made once the mover has left enough room on the square.
    // Setting the id to -1 keeps it from repeating on later steps.
    if (piece_to_uncapture_targedId >= 0 && travelled > capture_distance) {
      PieceUncapture(piece_to_uncapture_targedId, piece_to_uncapture_targedSide, false);
      piece_to_uncapture_targedId = -1;
    }
  } else if (PieceObject* captured = piece_to_capture.get(); captured != nullptr && remaining < capture_distance) {
    // Cleared first, because the following steps are also within the capture distance and would
    // capture the piece again.
    piece_to_capture.Reset();
    PieceCapture(*captured);
  }
  // The exact comparison relies on MoveTowards ending precisely on the target instead of stopping
  // near it.
  if (remaining != 0.0f) return;
  if (SlideLegEnded()) return;
  // The king has arrived; the castling rook slides next.
  --move_castling;
  piece_to_move[0] = piece_to_move[1];
  pos_piece_target[0] = pos_piece_target[1];
  square_trg[0] = square_trg[1];
}

// Handles the end of the last leg; false while a castling rook is still to come.
bool BoardVisual::SlideLegEnded() {
  if (move_castling > 0) return false;
  if (!move_undo) {
    // Swaps the sliding pawn for the piece prepared by SetUpForwardMove. An undo skips this, as
    // its pawn replaced the promoted piece before the slide began.
    if (PieceObject* promoted = piece_to_promote.get()) {
      promoted->gameObject().SetActive(true);
      if (PieceObject* pawn = piece_to_move[0].get(); pawn != nullptr && pawn != promoted) {
        platform::Destroy(pawn->gameObject());
      }
      piece_to_promote.Reset();
    }
  }
  FinishMovement();
  return true;
}

void BoardVisual::FinishMovement() {
  piece_movement = false;
  // A captured piece is still shrinking or growing, so the report is left to OnPieceObjectDone.
  if (piece_animation_pending) {
    visual_complete_pending = true;
    return;
  }
  if (ChessManager* chess = chessManager.get()) chess->OnVisualCompleted();
}

void BoardVisual::DrawArrowWhileSliding(Vector3 piece_position) {
  if (!OnBoard(square_from) || move_undo) return;
  const GameMode mode = SessionManager::GetGameMode();
  if (mode == GameMode::PGN_replay) return;
  // side_current is the side to move after this move, so equality with the local side means the
  // opponent made it. The local player's own moves get an arrow only in the two-player mode.
  if (side_current == SessionManager::GetSide() || mode == GameMode::TwoP) {
    MoveMarker(piece_position, square_positions[square_from], 0);
  }
}

// Books the piece into the next free slot and starts its shrink on the square where it was taken.
// The slot position is only remembered here; OnPieceObjectDone moves the piece there once it has
// shrunk and lets it grow again.
void BoardVisual::PieceCapture(PieceObject& piece) {
  const bool white_row = side_current != 1;
  int& count = RowCount(white_row);
  if (count < 0 || count >= kRowSlots) {
    platform::Log::Warning("PieceCapture: the captured row is full; the piece is removed");
    platform::Destroy(piece.gameObject());
    return;
  }
  Row(white_row)[count] = piece;
  // Read before the count goes up: the first capture goes to slot 0 and leaves the count at 1.
  piece_pendingPos = RowSlots(white_row)[static_cast<size_t>(count)];
  piece_pendingPos_set = true;
  ++count;
  if (GameObject* parent = RowParent(white_row)) piece.transform().SetParent(&parent->transform(), true);
  piece_pending = piece;
  piece.Animate(0.0f);
  AwaitAnimationOf(piece);
  PlaySound(sound_pieceCapture);
}

// Runs twice per undone capture. With `disappear` it takes the last piece out of the row and
// shrinks it; without, it places that piece on its square and grows it. `side` is the captured
// piece's own side, so a black piece comes out of the white row. Taking the last entry is right
// only if moves are undone in reverse order.
bool BoardVisual::PieceUncapture(int square, int side, bool disappear, const std::string& type) {
  if (!OnBoard(square)) return false;
  if (!disappear) {
    // Nothing waits for this growth, so the move may be reported complete while the piece is still
    // growing.
    if (PieceObject* piece = board_pieces[square].get()) {
      piece->transform().SetPosition(square_positions[square]);
      piece->Animate(1.0f);
    }
    return false;
  }
  const bool white_row = side != 1;
  int& count = RowCount(white_row);
  PieceObject* piece = count > 0 && count <= kRowSlots ? Row(white_row)[count - 1].get() : nullptr;
  if (piece == nullptr) {
    // The row has lost the piece (a saved game with other rows, say): it comes
    // back new on its square, and the slide need not wait for it.
    if (count > 0 && count <= kRowSlots) Row(white_row)[--count].Reset();
    board_pieces[square] = InstancePiece(type, square, side);
    return false;
  }
  Row(white_row)[--count].Reset();
  piece->transform().SetParent(nullptr, true);
  board_pieces[square] = piece;
  piece->Animate(0.0f);
  AwaitAnimationOf(*piece);
  // Drops a row slot still remembered from the capture; otherwise OnPieceObjectDone would send the
  // piece back to the row when its shrink ends.
  piece_pending.Reset();
  piece_pendingPos_set = false;
  return true;
}

// Only one piece is awaited at a time; a second call replaces the first, whose end is then
// ignored.
void BoardVisual::AwaitAnimationOf(PieceObject& piece) {
  awaited_piece_ = piece;
  piece_animation_pending = true;
}

// Links the stages of a capture. The end of a shrink releases a held slide and, if a row slot is
// remembered, places the piece there and awaits its growth. The end of that growth finds no slot
// and can only deliver a postponed report.
void BoardVisual::OnPieceObjectDone(PieceObject& piece, float scale) {
  if (awaited_piece_.get() != &piece) return;
  // The wait is cleared before the follow-up below, which may set it again for the growth.
  awaited_piece_.Reset();
  hold_movement = false;
  piece_animation_pending = false;
  PieceObject* pending = piece_pending.get();
  if (pending != nullptr && piece_pendingPos_set) {
    pending->transform().SetLocalPosition(piece_pendingPos);
    piece_pendingPos_set = false;
    piece_pending.Reset();
    pending->Animate(1.0f);
    AwaitAnimationOf(*pending);
  }
  // If a forward slide ended during the shrink, the end of the shrink is enough to report, and the
  // growth in the row goes on afterwards. In an undo a shrink never triggers the report, since the
  // slide it was holding has yet to run.
  if (visual_complete_pending && (scale != 0.0f || !move_undo_active)) {
    visual_complete_pending = false;
    if (ChessManager* chess = chessManager.get()) chess->OnVisualCompleted();
  }
}

// Each piece is listed once; a duplicate would be stepped twice a frame and animate at double
// pace.
void BoardVisual::AddAnimatingPiece(PieceObject& piece) {
  for (const auto& ref : animating_) {
    if (ref.get() == &piece) return;
  }
  animating_.emplace_back(&piece);
}

void BoardVisual::StepPieceAnimations() {
  if (animating_.empty()) return;
  // Steps may start other animations; those join in the next frame.
  const std::vector<platform::WeakRef<PieceObject>> now = animating_;
  // Looping over the copy also keeps the iteration valid when a step makes AddAnimatingPiece
  // enlarge animating_.
  for (const auto& ref : now) {
    if (PieceObject* piece = ref.get()) piece->StepAnimation();
  }
  // Checked after the steps, so a piece whose animation is active again by then stays listed.
  std::erase_if(animating_, [](const platform::WeakRef<PieceObject>& ref) {
    const PieceObject* piece = ref.get();
    return piece == nullptr || !piece->animation_active;
  });
}

// Switches the sound's object only on a change, so its enable and disable hooks do not run every
// frame.
void BoardVisual::UpdateSlidingSound(bool running) {
  AudioFadeIn* sound = source_pieceMovement.get();
  if (sound != nullptr && sound->gameObject().activeSelf() != running) sound->gameObject().SetActive(running);
}

// Abandons a move in progress without reporting it to the rules core. board_pieces and the
// captured rows keep the position already recorded.
void BoardVisual::ResetMovementState() {
  piece_movement = false;
  hold_movement = false;
  piece_animation_pending = false;
  visual_complete_pending = false;
  move_castling = 0;
  piece_to_move = {};
  piece_to_capture.Reset();
  piece_to_promote.Reset();
  piece_pending.Reset();
  piece_pendingPos_set = false;
  piece_to_uncapture_targedId = -1;
  awaited_piece_.Reset();
  animating_.clear();
}

// Divides frames by total time, so 120 frames in 2 seconds give 60; it returns 0 before anything
// is sampled.
float BoardVisual::GetAverageFps() {
  const State& s = S();
  if (s.t_fps_count <= 0 || s.t_fps_total <= 0.0f) return 0.0f;
  return static_cast<float>(s.t_fps_count) / s.t_fps_total;
}
