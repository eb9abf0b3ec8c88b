#pragma once
// The rules core and controller of the game scene: the position with its
// move-code tables, the move record with SAN, taking back and redoing moves, the
// end of the game, the game start by mode, the turn change with the dispatch of
// the opponent's move (local engine, the server's engines, the online peer), the
// saved game in progress and stepping through replays. The chess itself is done
// by the side-effect-free Position underneath; this component keeps the game's
// view of it and talks to the board view, the camera, the game screen, the
// clocks, the engine manager, the online layer and the session hub.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"
#include "chess/fen.h"
#include "chess/position.h"
#include "types/chess_manager_state.h"
#include "types/engine_answer_receiver.h"
#include "types/game_condition.h"
#include "types/move_transmitt.h"

namespace platform {
class GameObject;
}
class ChessBoardView;
class ChessCameraView;
class ChessClockView;
class ChessScreenView;
class OrlekManager;

class ChessManager : public platform::Component, public EngineAnswerReceiver {
 public:
  using GameCondition = ::GameCondition;

  // Before the clocks, the board view, the camera and the game screen.
  static constexpr int kExecutionOrder = 100;
  // Seconds without a touch after which the idle board saves power.
  static constexpr float kIdleSecondsForPowerSaving = 2.0f;

  static constexpr const char* fen_initial = chess::kStartFen.data();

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
  using State = ChessManagerState;
  static State& S() { return platform::ClassState<State>(); }

  // Components of the game scene this one works with; set by the scene.
  // Through the calls this class makes on them (rules/rules_views.h).
  platform::WeakRef<ChessBoardView> boardVisual;
  platform::WeakRef<ChessScreenView> playMenuManager;
  platform::WeakRef<ChessClockView> playerTimeManager;
  platform::WeakRef<ChessCameraView> dragMouseOrbit;
  platform::WeakRef<OrlekManager> orlekManager;
  // The replay screen's back button; hidden for saved replays.
  platform::WeakRef<platform::GameObject> pgn_undo_btn;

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

  // Flow. Board presses are ignored while terminate_user_interaction is set.
  bool terminate_user_interaction = false;
  bool game_paused = false;
  // A turn change waits for the end of the camera intro.
  bool turn_pending = false;
  // Seconds since the last touch or primary mouse button.
  float activity_touch_passed = 0.0f;
  // The FEN a continued game started from, "" otherwise.
  std::string fen_loaded;
  bool pgn_autoplay = false;
  void PauseGame() { terminate_user_interaction = game_paused = true; }
  void ResumeGame() { terminate_user_interaction = game_paused = false; }

  // --- Lifecycle: game start, per-frame duties, quitting ---
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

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
  chess::Position CurrentPosition() const;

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
  // Ends the game at once, with its outcome, when the position on the board is
  // already over (no legal move, the half-move limit, bare kings); true if so.
  bool EndIfPositionIsOver();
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

  // --- Game flow and opponent dispatch ---
  // Passes the move on once the end-of-move check lets the game go on.
  void Turn();
  // Asks for the computer's move: the server's rating engine when `use_online`,
  // else the server's level engine or the local one.
  void EngineRequest(bool use_online);
  // The board view has ended the animation of a made, undone or redone move.
  void OnVisualCompleted();
  void OnEngineAnswer(const std::string& ai_move) override;
  void OnEngineOnlineAnswer(int answer_move_num, const std::string& ai_move);
  // A server-engine request has waited out its time-out.
  void OnEngineRequestFail();
  // The online opponent's move; true when it was made.
  bool OnOnlineAnswer(const std::string& move, int peer_move_num);
  // Nothing animates: camera, pieces and the promotion choice are idle.
  bool GetVisualsState() const;
  // Which clock runs: true when slot 1 (the opponent, or black with two
  // players on one device) is to move.
  bool GetActiveSide() const;
  // Starts a new game from the FEN in the running scene.
  void NewGame(std::string fen_text);

  // --- Saved game and replays ---
  // Writes the game in progress to the preference store; false when the store
  // could not be written.
  bool SaveGame();
  void LoadGame();
  void PGN_Replay_Start();
  void PgnReplayInit();
  void OnButtonPgnNext();
  void OnButtonPgnBack();
  void OnButtonPgnAutoPlay();

 private:
  void StartNewGame();
  bool SetUpPosition(const std::string& fen_text);
  void ShowGameFromLocalSide(bool intro);
  void InitLocalEngine(int level);
  bool ComputerToMove() const;
  bool PiecesIdle() const;
  void ResumeForAnswer();
  void AskLocalEngine();
  void CallLocalEngine();
  void PlayFirstLegalMove();
  void QueueMoveRequest(const MoveTransmitt& request);
  int NextEngineRequestNumber();
  void UpdatePowerSaving();
  void RestoreSavedOptions();
  void RestoreSavedCaptures();
  void SetAutoplay(bool on);

  void SetFromPosition(const chess::Position& pos);
  void RecordPGN(const chess::Position& before, const chess::Move& move, int capture_host, const std::string& captured_type);
  void BoardPiecesUpdate(chess::Position& pos, const chess::Move& move);
  void EndGameNow(GameCondition cond);
  bool IsOldOnlineOpponent(int below_version) const;

  // The last request number sent to a server engine in this scene; numbers are
  // never reused, so a late answer to an earlier request cannot be taken for
  // the answer to a later one.
  int engine_request_last_ = -1;
};
