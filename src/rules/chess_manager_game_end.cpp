// ChessManager: the end-of-move check, ending a game from outside, the outcome.
#include "platform/core/log.h"
#include "rules/chess_manager.h"
#include "rules/rules_views.h"
#include "chess/fen.h"
#include "chess/game_end.h"
#include "chess/repetition.h"
#include "session/session_manager.h"

using namespace chess;

using platform::Log;

namespace {

// Online opponents below these versions of the game count repetition by the
// old rule, and know neither repetition nor bare kings at all.
constexpr int kFirstVersionWithCurrentRepetition = 5;
// Together the two limits give three groups: versions up to 2 get neither draw, 3 and 4 get the
// old repetition rule and bare kings, and 5 and above get the current rules.
constexpr int kLastVersionWithoutDrawRules = 2;

// A record holds the state before its move, so this is the key of the position the move was made
// from. The castling rights must stand in the same order as in CurrentKey, or equal positions
// would not match.
RepetitionKey KeyOf(const ChessManager::BoardMove& r) {
  return {r.fen_pieces,
          {r.castling_white_kingside, r.castling_white_queenside, r.castling_black_kingside,
           r.castling_black_queenside},
          r.active_side,
          r.enpassant_square};
}

// Only the placement comes from the text; the rest is read from the live fields, so the text must
// describe the position now on the board.
RepetitionKey CurrentKey(const ChessManager& chess, std::string_view fen_text) {
  return {std::string(PlacementField(fen_text)),
          {chess.castling_white_kingside, chess.castling_white_queenside, chess.castling_black_kingside,
           chess.castling_black_queenside},
          chess.active_side,
          chess.enpassant_square};
}

// The positions of the record before the current one, leaving out the last:
// that one had the other side to move and can never match.
std::vector<RepetitionKey> EarlierKeys(const ChessManager& chess) {
  std::vector<RepetitionKey> earlier;
  // With moverec_index 5 this takes records 0 to 3 and leaves out 4, the position before the
  // latest move. Records past the index are moves still to redo and do not count.
  for (int j = 0; j + 1 < chess.moverec_index && j < static_cast<int>(chess.moverec.size()); ++j) {
    earlier.push_back(KeyOf(chess.moverec[j]));
  }
  return earlier;
}

// The facts of the position on the board; repetition and bare kings are the
// caller's, as they depend on the record and the opponent.
EndOfMoveFacts BoardFacts(const ChessManager& chess) {
  EndOfMoveFacts facts;
  facts.active_side = chess.active_side;
  // The move and check flags are those left by the last GetPieceMoves(true), so that pass must
  // have run on the current board.
  facts.white_has_moves = chess.w_has_moves;
  facts.black_has_moves = chess.b_has_moves;
  facts.white_in_check = chess.wKing_check;
  facts.black_in_check = chess.bKing_check;
  facts.halfmove = chess.halfmove;
  return facts;
}

}  // namespace

// The limit is exclusive. Outside online games the answer is false, whatever version the session
// still holds.
bool ChessManager::IsOldOnlineOpponent(int below_version) const {
  return SessionManager::GetGameMode() == GameMode::Online && SessionManager::S().opponent_gamever < below_version;
}

void ChessManager::GameConditionsUpdate() {
  Log::Info(std::string("GameConditionsUpdate ") + GameConditionName(S().game_condition));
  // An ending already set, such as a resignation, is not overwritten by what the board shows.
  if (S().game_condition != GameCondition::OK) return;

  // A copy, so that the log line at the end shows the position judged here even if Turn changes
  // the fen.
  const std::string fen_text = S().fen;
  bool repetition = IsOldOnlineOpponent(kFirstVersionWithCurrentRepetition) ? ThreefoldCheck_old(fen_text)
                                                                            : ThreefoldCheck(fen_text);
  bool bare_kings = InsufficientCheck(fen_text);
  if (IsOldOnlineOpponent(kLastVersionWithoutDrawRules + 1)) repetition = bare_kings = false;

  EndOfMoveFacts facts = BoardFacts(*this);
  facts.repetition = repetition;
  facts.bare_kings = bare_kings;
  S().game_condition = DecideEndOfMove(facts);

  if (ChessBoardView* view = boardVisual.get()) view->KingCheckFx();
  if (S().game_condition != GameCondition::OK) {
    Log::Info(std::string(GameConditionName(S().game_condition)) + "!!!!");
    gameover = true;
    const GameMode mode = SessionManager::GetGameMode();
    // Results of a game on one device are told from white's view.
    if (mode == GameMode::TwoP) SessionManager::SetSide(1);
    // The final move still goes to the online opponent.
    if (mode == GameMode::Online) Turn();
    if (ChessScreenView* menu = playMenuManager.get()) menu->OnGameOver(false);
  } else {
    Turn();
  }
  Log::Info(fen_text);
}

// For a position that was loaded rather than reached by a move: there is no record yet, so
// repetition is not looked at. On true the game has ended and the caller must not hand out a turn;
// unlike GameConditionsUpdate, this never calls Turn itself.
bool ChessManager::EndIfPositionIsOver() {
  EndOfMoveFacts facts = BoardFacts(*this);
  facts.bare_kings = InsufficientCheck(S().fen);
  const GameCondition condition = DecideEndOfMove(facts);
  if (condition == GameCondition::OK) return false;
  Log::Info(std::string(GameConditionName(condition)) + "!!!! (the position was already over)");
  S().game_condition = condition;
  gameover = true;
  if (SessionManager::GetGameMode() == GameMode::TwoP) SessionManager::SetSide(1);
  if (ChessScreenView* menu = playMenuManager.get()) menu->OnGameOver(false);
  return true;
}

bool ChessManager::ThreefoldCheck(std::string_view fen_text) {
  // A position needs at least four half-moves to come back, so shorter records are not searched.
  if (moverec_index < 3) return false;
  // Counts earlier occurrences, not the current one. If both sides move a knight out and back from
  // the start, ply 4 finds record 0 and gives 1, which only notes the candidate that EngineRequest
  // sends along; ply 8 finds records 0 and 4 and gives 2, the third occurrence and a draw.
  const int occurrences = CountEarlierOccurrences(EarlierKeys(*this), CurrentKey(*this, fen_text));
  if (occurrences >= 1) threefold_candidate = std::string(fen_text);
  return occurrences >= 2;
}

// Unlike ThreefoldCheck, this leaves threefold_candidate as it was.
bool ChessManager::ThreefoldCheck_old(std::string_view fen_text) const {
  return OldRuleRepetition(EarlierKeys(*this), CurrentKey(*this, fen_text));
}

bool ChessManager::InsufficientCheck(std::string_view fen_text) { return IsBareKings(PlacementField(fen_text)); }

// Sets the flag alone: the condition stays as it was and the screen is not told.
void ChessManager::SetGameOver(bool val) {
  gameover = val;
  Log::Error(std::string("SetGameOver: ") + (val ? "True" : "False"));
}

// Once the game is over its condition is frozen, so a late event cannot change the result.
void ChessManager::SetGameConditions(GameCondition cond) {
  if (!gameover) S().game_condition = cond;
}

// The shared path for endings that do not come from the board. The first ending wins: a
// disconnection after checkmate returns here and leaves the result alone. The true passed to the
// screen sets these apart from endings found on the board, which pass false.
void ChessManager::EndGameNow(GameCondition cond) {
  if (gameover) return;
  S().game_condition = cond;
  gameover = true;
  if (ChessScreenView* menu = playMenuManager.get()) menu->OnGameOver(true);
}

void ChessManager::GameResign(bool opponent) {
  EndGameNow(opponent ? GameCondition::OPPONENT_RESIGNED : GameCondition::PLAYER_RESIGNED);
}

void ChessManager::GameDrawAgreement() { EndGameNow(GameCondition::DRAW_AGREEMENT); }

void ChessManager::PlayerDisconnect() { EndGameNow(GameCondition::PLAYER_DISCONNECTED); }

void ChessManager::OpponentDeisconnected() { EndGameNow(GameCondition::OPPONENT_DISCONNECTED); }

void ChessManager::OnOnlineError(bool selfDisconnected) {
  Log::Info(std::string("OnOnlineError ") + (selfDisconnected ? "True" : "False"));
  if (gameover) return;
  if (selfDisconnected) PlayerDisconnect();
  else OpponentDeisconnected();
}

// Reads the condition and the local side as they are now, so both must be final first; for two
// players on one device the side has been set to white by then.
void ChessManager::GameOutcome() { game_outcome = OutcomeFor(S().game_condition, SessionManager::GetSide()); }
