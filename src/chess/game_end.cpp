/*
 * Picks the single condition that holds after a move from facts the caller has gathered, and
 * translates a condition into a result for one side or a printable name. The functions keep no
 * state, so their answers depend on the arguments alone.
 */
#include "chess/game_end.h"

namespace chess {

GameCondition DecideEndOfMove(const EndOfMoveFacts& f) {
  const bool both_can_move = f.white_has_moves && f.black_has_moves;
  if (both_can_move && f.halfmove < kHalfmoveLimit && !f.repetition && !f.bare_kings) return GameCondition::OK;

  // Plain assignments follow, so the last reason that applies wins: repetition together with bare
  // kings gives INSUFFICIENT. If only the side not to move lacks moves, `cond` stays OK.
  GameCondition cond = GameCondition::OK;
  if (f.active_side > 0 && !f.white_has_moves) {
    cond = f.white_in_check ? GameCondition::W_CHECKMATE : GameCondition::STALEMATE_W;
  } else if (f.active_side < 0 && !f.black_has_moves) {
    cond = f.black_in_check ? GameCondition::B_CHECKMATE : GameCondition::STALEMATE_B;
  }
  if (f.halfmove >= kHalfmoveLimit) cond = GameCondition::FIFTYMOVES;
  if (f.repetition) cond = GameCondition::THREEFOLD;
  if (f.bare_kings) cond = GameCondition::INSUFFICIENT;
  return cond;
}

int OutcomeFor(GameCondition cond, int side) {
  int white_view = 0;
  switch (cond) {
    case GameCondition::PLAYER_RESIGNED:
    // These return at once and so skip the flip by side at the end.
    case GameCondition::PLAYER_DISCONNECTED: return -1;
    case GameCondition::OPPONENT_RESIGNED:
    case GameCondition::OPPONENT_DISCONNECTED: return +1;
    case GameCondition::W_CHECKMATE:
    case GameCondition::W_TIMEOVER: white_view = -1; break;
    case GameCondition::B_CHECKMATE:
    case GameCondition::B_TIMEOVER: white_view = +1; break;
    // Draws and OK both land here, so 0 alone does not tell a drawn game from one still running.
    default: return 0;
  }
  // B_CHECKMATE sets +1 for White; side -1 turns it into -1, a loss.
  return side == 1 ? white_view : -white_view;
}

// Pass the placement field only: in a full position text the side letter "b" or a castling "q"
// would count as a piece.
bool IsBareKings(std::string_view placement) {
  for (char c : placement) {
    switch (c) {
      case 'r': case 'n': case 'b': case 'q': case 'p':
      case 'R': case 'N': case 'B': case 'Q': case 'P': return false;
      default: break;
    }
  }
  return true;
}

const char* GameConditionName(GameCondition cond) {
  switch (cond) {
    case GameCondition::OK: return "OK";
    case GameCondition::FIFTYMOVES: return "FIFTYMOVES";
    case GameCondition::THREEFOLD: return "THREEFOLD";
    case GameCondition::PLAYER_RESIGNED: return "PLAYER_RESIGNED";
    case GameCondition::PLAYER_DISCONNECTED: return "PLAYER_DISCONNECTED";
    case GameCondition::OPPONENT_RESIGNED: return "OPPONENT_RESIGNED";
    case GameCondition::OPPONENT_DISCONNECTED: return "OPPONENT_DISCONNECTED";
    case GameCondition::DRAW_AGREEMENT: return "DRAW_AGREEMENT";
    case GameCondition::STALEMATE_W: return "STALEMATE_W";
    case GameCondition::STALEMATE_B: return "STALEMATE_B";
    case GameCondition::W_CHECKMATE: return "W_CHECKMATE";
    case GameCondition::B_CHECKMATE: return "B_CHECKMATE";
    case GameCondition::W_TIMEOVER: return "W_TIMEOVER";
    case GameCondition::B_TIMEOVER: return "B_TIMEOVER";
    case GameCondition::INSUFFICIENT: return "INSUFFICIENT";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "UNKNOWN";
}

}  // namespace chess
