// Presses on the board: the selection of one of the local player's pieces, its
// target markers, the confirm and double-tap roads to a move, the promotion
// choice and the check marker.
#include <algorithm>

#include "board/object_ref_helpers.h"
#include "board/board_views.h"
#include "board/board_visual.h"
#include "board/piece_object.h"
#include "chess/move.h"
#include "platform/runtime/animation.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

using platform::GameObject;

using board_refs::SetActive;

namespace {

void ShowAt(const platform::WeakRef<GameObject>& object, platform::Vector3 position) {
  if (GameObject* o = object.get()) {
    o->transform().SetPosition(position);
    o->SetActive(true);
  }
}

void ShowAnimated(const platform::WeakRef<GameObject>& marker) {
  GameObject* o = marker.get();
  if (o == nullptr) return;
  o->SetActive(true);
  if (auto* animation = o->GetComponent<platform::Animation>()) animation->Play();
}

// A marker keeps its current material when the new one is unset.
void SetMarkerMaterial(const platform::WeakRef<GameObject>& marker, const std::shared_ptr<platform::Material>& material) {
  GameObject* o = marker.get();
  if (o == nullptr || !material) return;
  if (auto* renderer = o->GetComponentInChildren<platform::Renderer>(true)) renderer->SetSharedMaterial(material);
}

}  // namespace

// True when the local player may make a move right now. Running or queued piece animations block
// it, so a second move cannot start before the first has been shown. It leaves out the promotion
// state, because OnPromotionSelected and OnMakeMove check that themselves.
bool BoardVisual::LocalMoveAllowed() const {
  const ChessManager* chess = chessManager.get();
  if (chess == nullptr) return false;
  const GameMode mode = SessionManager::GetGameMode();
  return !chess->game_paused && mode != GameMode::PGN_Viewer && mode != GameMode::PGN_replay && !piece_movement &&
         !piece_animation_pending && chess->active_side == SessionManager::GetSide() && !chess->GetGameOver() &&
         !chess->terminate_user_interaction;
}

// While a promotion choice is open, presses are refused, so the stored pending squares are not
// overwritten.
bool BoardVisual::AcceptsPress() const { return LocalMoveAllowed() && !pending_promotion; }

// The selected square still holds a piece of the local side that may go to
// `target`: a take-back or a new game in between leaves no stale selection.
bool BoardVisual::SelectionStillValid(int target) const {
  const ChessManager* chess = chessManager.get();
  // The range test comes before the board lookup because piece_selected is -1 when nothing is
  // selected.
  if (chess == nullptr || piece_selected < 0 || piece_selected >= kSquares) return false;
  const auto& piece = chess->board[piece_selected];
  return piece && piece->side == SessionManager::GetSide() && chess->CheckLegalMove(piece_selected, target);
}

// Drops the selected square and the waiting confirmation, but leaves the blue ring and target
// markers showing; callers that want those gone also call ClearVisulSelectors.
void BoardVisual::ClearSelection() {
  piece_selected = -1;
  makeMove_pendingSquare = -1;
  if (BoardScreenView* menu = playMenuManager.get()) menu->ActivateMakeMoveBtn(false);
  SetActive(fx_selection_MakeMove, false);
}

void BoardVisual::PlaySound(const std::shared_ptr<platform::AudioClip>& clip) {
  if (auto* source = gameObject().GetComponent<platform::AudioSource>()) source->PlayOneShot(clip, 1.0f);
}

// Handles a press in one of two ways: a square with a local piece becomes the new selection, and
// any other square is tried as the target of the current one. Pressing another own piece therefore
// switches the selection.
void BoardVisual::ChangeSelected(int _square_id) {
  const ChessManager* chess = chessManager.get();
  if (chess == nullptr || _square_id < 0 || _square_id >= kSquares) return;
  MoveMarker(0);
  // Each press on a valid square cancels a waiting confirmation first, so OnMakeMove cannot play a
  // target from an earlier press.
  makeMove_pendingSquare = -1;
  if (BoardScreenView* menu = playMenuManager.get()) menu->ActivateMakeMoveBtn(false);
  SetActive(fx_selection_MakeMove, false);

  const auto& here = chess->board[_square_id];
  if (here && here->side == SessionManager::GetSide()) {
    // All rings are hidden, not just the current style's, since fx_type may have changed since the
    // last selection.
    for (auto& ring : fx_selection_blue) SetActive(ring, false);
    ShowAt(fx_selection_blue[static_cast<size_t>(std::clamp(fx_type, 0, kSelectorStyles - 1))],
           square_positions[_square_id]);
    piece_selected = _square_id;
    PlaySound(sound_pieceSelect);
    GetVisualSelectors(_square_id);
    return;
  }
  if (piece_selected < 0 || !chess->board[piece_selected]) return;
  // A target that is not legal leaves the piece selected and its markers up, so the player can
  // press another square.
  if (!chess::IsLegalCode(chess->board[piece_selected]->moves[_square_id])) return;
  // With the check preference at 0 the move is made at once. Otherwise the target waits in
  // makeMove_pendingSquare until OnMakeMove.
  if (SessionManager::S().pref_checkMoves == 0) {
    MakeMove(_square_id);
    return;
  }
  makeMove_pendingSquare = _square_id;
  if (BoardScreenView* menu = playMenuManager.get()) menu->ActivateMakeMoveBtn(true);
  ShowAt(fx_selection_MakeMove, square_positions[_square_id]);
}

// Reads the selected piece's move codes, one per target square, and sets or clears both markers on
// every square, so markers of an earlier selection disappear without a separate clearing pass.
// When the preference is not 1, markers are left as they are.
void BoardVisual::GetVisualSelectors(int _square_id) {
  const ChessManager* chess = chessManager.get();
  if (SessionManager::S().pref_pieces_showMoves != 1 || chess == nullptr) return;
  if (_square_id < 0 || _square_id >= kSquares || !chess->board[_square_id]) return;
  const auto& codes = chess->board[_square_id]->moves;
  for (int i = 0; i < kSquares; ++i) {
    const int code = codes[i];
    if (code == chess::kQuiet || code == chess::kKingExposed || code == chess::kCastling) {
      ShowMoveMarker(i, code);
    } else {
      SetActive(board_selection_move[i], false);
    }
    if (code == chess::kCapture) {
      ShowAnimated(board_selection_capture[i]);
    } else {
      SetActive(board_selection_capture[i], false);
    }
  }
}

void BoardVisual::ShowMoveMarker(int square, int code) {
  const platform::WeakRef<GameObject>& marker = board_selection_move[square];
  ShowAnimated(marker);
  switch (fx_type) {
    case 1:
      SetMarkerMaterial(marker, code == chess::kQuiet         ? fx_selection_blue_normal
                                : code == chess::kKingExposed ? fx_selection_blue_dimmed
                                                              : fx_selection_blue_green);
      break;
    case 0:
      // This style shows only the moves that can be chosen.
      if (code == chess::kKingExposed) SetActive(marker, false);
      break;
    default:
      // Castling looks like a quiet move in this style; only style 1 has a material of its own for
      // it.
      SetMarkerMaterial(marker, code == chess::kKingExposed ? fx_selection_round2_light_dimmed
                                                            : fx_selection_round2_light);
      break;
  }
}

// Checks the selection again because the board may have changed since the target was chosen. A
// pawn reaching a last rank is not moved yet: its squares are stored and the menu asks for the
// piece, which comes back through OnPromotionSelected.
void BoardVisual::MakeMove(int _square_id) {
  ChessManager* chess = chessManager.get();
  if (chess == nullptr || !SelectionStillValid(_square_id)) {
    ClearSelection();
    ClearVisulSelectors();
    return;
  }
  // The second character of the square's text is its rank: 60 is e8 and gives '8'. Testing both
  // end ranks without the side is enough, since pawns do not move backwards.
  const char rank = ChessManager::Num_to_Index(_square_id)[1];
  if (chess->board[piece_selected]->type == "P" && (rank == '8' || rank == '1')) {
    pending_sqFrom = piece_selected;
    pending_sqTo = _square_id;
    pending_promotion = true;
    if (BoardScreenView* menu = playMenuManager.get()) menu->OnPromotion();
    return;
  }
  const int from = piece_selected;
  chess->MakeBoardMove(from, _square_id, "");
  ClearVisulSelectors();
  piece_selected = -1;
}

// Plays the waiting target if a move is still allowed, and otherwise drops the selection. The
// confirm state is cleared on both paths, so a second call finds no target.
void BoardVisual::OnMakeMove() {
  const int target = makeMove_pendingSquare;
  if (target != -1 && LocalMoveAllowed() && !pending_promotion) {
    MakeMove(target);
  } else {
    ClearSelection();
  }
  makeMove_pendingSquare = -1;
  SetActive(fx_selection_MakeMove, false);
  if (BoardScreenView* menu = playMenuManager.get()) menu->ActivateMakeMoveBtn(false);
}

void BoardVisual::OnPromotionSelected(const std::string& _piece_promoted) {
  ChessManager* chess = chessManager.get();
  const bool was_pending = pending_promotion;
  // Cleared before any check, so that a refused choice does not leave the board blocked for
  // presses.
  pending_promotion = false;
  // SelectionStillValid tests piece_selected, so the stored start square is put back first.
  piece_selected = pending_sqFrom;
  const bool allowed = was_pending && chess != nullptr && LocalMoveAllowed() && SelectionStillValid(pending_sqTo);
  if (allowed) chess->MakeBoardMove(pending_sqFrom, pending_sqTo, _piece_promoted);
  ClearSelection();
  ClearVisulSelectors();
}

// Also hides the king-check marker, while king_check_shown and king_check_square keep their
// values; KingCheckFx shows it again.
void BoardVisual::ClearVisulSelectors() {
  for (auto& ring : fx_selection_blue) SetActive(ring, false);
  SetActive(fx_selection_KingCheck, false);
  SetActive(fx_selection_MakeMove, false);
  for (int i = 0; i < kSquares; ++i) {
    SetActive(board_selection_move[i], false);
    SetActive(board_selection_capture[i], false);
  }
}

void BoardVisual::KingCheckFx() {
  const ChessManager* chess = chessManager.get();
  const bool in_check = chess != nullptr && (chess->wKing_check || chess->bKing_check);
  // White's king is taken first if both flags are set. With only bKing_check set and bKing_sq at
  // 60 the result is 60; without a check it is -1, which the range test below treats as nothing to
  // show.
  const int square = !in_check ? -1 : chess->wKing_check ? chess->wKing_sq : chess->bKing_sq;
  if (square < 0 || square >= kSquares) {
    // No check, or a king square the rules core does not know.
    king_check_shown = false;
    king_check_square = -1;
    SetActive(fx_selection_KingCheck, false);
    return;
  }
  king_check_shown = true;
  king_check_square = square;
  ShowAt(fx_selection_KingCheck, square_positions[square]);
  PlaySound(sound_fx_KingCheck);
}
