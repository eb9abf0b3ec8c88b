#pragma once
// The rules core of the game scene: the position with its move-code tables, the
// move record with SAN, taking back and redoing moves, and the end of the game.
// The chess itself is done by the side-effect-free Position underneath; this
// component keeps the game's view of it and talks to the board view, the game
// screen, the clocks and the session hub.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"
#include "rules/fen.h"
#include "rules/position.h"
#include "types/game_condition.h"

class BoardVisual;
class PlayMenuManager;
class PlayerTimeManager;

class ChessManager : public platform::Component {
 public:
  using GameCondition = ::GameCondition;

  static constexpr const char* fen_initial = kStartFen.data();

  // The content of one square: its type letter ("K", "Q", "R", "B", "N", "P"),
  // its side and its move code towards every square.
  struct Piece {
    std::string type;
    int side = +1;
    std::array<int, 64> moves{};
  };

  // One recorded ply, with everything needed to take it back and redo it.
  struct BoardMove {
    int active_side = 0;
    int castling_type = 0;  // +1 short, -1 long, 0 none
    int enpassant_square = -1;
    int sq_from1 = -1;
    int sq_to1 = -1;
    int sq_from2 = -1;
    int sq_to2 = -1;
    std::string pgn_record;
    std::string fen_record;
    std::string piece_captured_type;
    int enpassant_capture_host = -1;
    std::string pawn_promotion;
    bool castling_white_queenside = false;
    bool castling_white_kingside = false;
    bool castling_black_queenside = false;
    bool castling_black_kingside = false;
    int fullmove = 0;
    int halfmove = 0;
    int playerSide = 0;
    float player1_time = 0.0f;
    float player2_time = 0.0f;
    std::string fen_pieces;
  };

  // Class-wide state; read by other subsystems without an instance.
  struct State {
    std::string fen;
    GameCondition game_condition = GameCondition::OK;
  };
  static State& S() { return platform::ClassState<State>(); }

  // Components of the game scene this one works with; set by the scene.
  platform::WeakRef<BoardVisual> boardVisual;
  platform::WeakRef<PlayMenuManager> playMenuManager;
  platform::WeakRef<PlayerTimeManager> playerTimeManager;

  // Position: the board read by the board view, and its state.
  std::array<std::optional<Piece>, 64> board;
  int active_side = +1;
  bool castling_white_kingside = false;
  bool castling_white_queenside = false;
  bool castling_black_kingside = false;
  bool castling_black_queenside = false;
  int enpassant_square = -1;
  int halfmove = 0;
  int fullmove = 1;
  int wKing_sq = -1;
  int bKing_sq = -1;
  bool wKing_check = false;
  bool bKing_check = false;
  bool w_has_moves = false;
  bool b_has_moves = false;

  // Move record. It grows with the game; records from moverec_index on are the
  // plies that can be redone.
  std::vector<BoardMove> moverec;
  int moverec_index = 0;
  int moverec_redo_available = 0;
  bool moverec_redo_move = false;
  bool undo_move_pending = false;
  bool redo_move_pending = false;
  std::string last_move;
  int move_num = 0;
  int move_num_avaiting = -1;
  // Index 0: black pieces taken by white; index 1: white pieces taken by black.
  std::array<int, 2> pCaptured_Pawn{};
  std::array<int, 2> pCaptured_Knight{};
  std::array<int, 2> pCaptured_Bishop{};
  std::array<int, 2> pCaptured_Rook{};
  std::array<int, 2> pCaptured_Queen{};

  // Game end.
  bool gameover = false;
  int game_outcome = 0;
  std::string threefold_candidate;

  // Pause state; board presses are ignored while terminate_user_interaction is set.
  bool terminate_user_interaction = false;
  bool game_paused = false;
  void PauseGame() { terminate_user_interaction = game_paused = true; }
  void ResumeGame() { terminate_user_interaction = game_paused = false; }

  // --- Position, FEN and move generation ---
  // Replaces the position with the FEN's, and `fen` with its text as written
  // back. Text that does not read leaves everything unchanged, logs and
  // returns false.
  bool Fen_to_Board(std::string_view fen_text);
  std::string Board_to_Fen() const;
  // Regenerates every piece's move codes and the has-moves flags; with
  // `king_safety_check` moves that leave the own king attacked become code 3
  // and the check state is settled.
  void GetPieceMoves(bool king_safety_check);
  void KingsCondition();
  // A piece of the side to move stands on `from` and may legally go to `to`.
  bool CheckLegalMove(int from, int to) const;
  // The position the fields describe, for the rules underneath.
  Position CurrentPosition() const;

  static std::string Num_to_Index(int number);
  static int Index_To_Num(std::string_view name);
  static int File_to_Digit(char letter);
  static Piece CreatePiece(char letter);

  // --- Making, recording and taking back moves ---
  void MakeBoardMove(int from, int to, std::string promoted);
  void MoveUndo();
  void MoveRedo();
  std::vector<std::string> GetPGNRecord() const;
  // Coordinate text of the SAN move of the side to move, "" when it names none.
  std::string PgnMoveToAnswer(std::string_view san) const;
  void OnPgnAnswer(std::string_view text);
  void CapturedPiecesUpdate(std::string_view type, int side, bool uncapture);

  // --- Game end and outcome ---
  void GameConditionsUpdate();
  bool GetGameOver() const { return gameover; }
  void SetGameOver(bool val);
  static GameCondition GetGameConditions() { return S().game_condition; }
  void SetGameConditions(GameCondition cond);
  void GameResign(bool opponent);
  void GameDrawAgreement();
  void PlayerDisconnect();
  void OpponentDeisconnected();
  void OnOnlineError(bool selfDisconnected);
  void GameOutcome();
  bool ThreefoldCheck(std::string_view fen_text);
  bool ThreefoldCheck_old(std::string_view fen_text) const;
  static bool InsufficientCheck(std::string_view fen_text);

  // Passes the move on once the end-of-move check lets the game go on.
  void Turn();

 private:
  void SetFromPosition(const Position& pos);
  void RecordPGN(const Position& before, const Move& move, int capture_host, const std::string& captured_type);
  void BoardPiecesUpdate(Position& pos, const Move& move);
  void EndGameNow(GameCondition cond);
  bool IsOldOnlineOpponent(int below_version) const;
};
