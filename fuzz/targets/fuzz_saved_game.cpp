// The saved game and the saved replay as the rules core takes them, on a fresh
// device each run, with the board view, game screen and clocks wired as the game
// scene wires them. The first byte picks the reader:
// - even: the saved game, from stored values given as "<kind><key>=<value>"
//   lines. The game continues from the saved position when it reads, else from
//   the start; a game not over has a move for the side to move.
// - odd: a replay whose plies are the remaining lines. Each step plays one legal
//   move or stops, and the position always reads.
#include "board/board_visual.h"
#include "chess/fen.h"
#include "chess/movegen.h"
#include "device_per_run.h"
#include "fuzz_check.h"
#include "game_screen/play_menu_manager.h"
#include "game_screen/player_time_manager.h"
#include "platform/runtime/game_object.h"
#include "pref_lines.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

namespace {

constexpr size_t kMaxPlies = 64;

ChessManager& WiredChessManager() {
  platform::GameObject& go = platform::GameObject::Create("ChessManager");
  ChessManager& chess = go.AddComponent<ChessManager>();
  BoardVisual& board = go.AddComponent<BoardVisual>();
  PlayMenuManager& menu = go.AddComponent<PlayMenuManager>();
  PlayerTimeManager& clocks = go.AddComponent<PlayerTimeManager>();
  chess.boardVisual = board;
  chess.playMenuManager = menu;
  chess.playerTimeManager = clocks;
  board.chessManager = chess;
  menu.chessManager = chess;
  return chess;
}

chess::Position CurrentPosition() {
  const chess::FenReadResult read = chess::ReadFen(ChessManager::S().fen);
  FUZZ_CHECK(read.position.has_value(), ChessManager::S().fen);
  return *read.position;
}

void CheckSavedGame(ChessManager& chess, const std::string& saved_fen) {
  chess.LoadGame();
  const bool readable = chess::ReadFen(saved_fen).position.has_value();
  FUZZ_CHECK(ChessManager::S().fen == (readable ? chess::WriteFen(*chess::ReadFen(saved_fen).position)
                                                : std::string(ChessManager::fen_initial)),
             saved_fen);
  const chess::Position pos = CurrentPosition();
  if (!chess.GetGameOver()) FUZZ_CHECK(chess::HasLegalMove(pos, pos.active_side), ChessManager::S().fen);
}

void CheckReplay(ChessManager& chess, fuzz::InputReader& input) {
  chess.moverec.clear();
  while (!input.empty() && chess.moverec.size() < kMaxPlies) {
    ChessManager::BoardMove record;
    record.pgn_record = std::string(input.Line());
    chess.moverec.push_back(std::move(record));
  }
  chess.moverec_index = static_cast<int>(chess.moverec.size());
  chess.PGN_Replay_Start();
  chess.moverec_index = 0;
  for (size_t ply = 0; ply < chess.moverec.size(); ++ply) {
    const int before = chess.moverec_index;
    chess.MoveRedo();
    chess.OnVisualCompleted();
    CurrentPosition();
    if (chess.moverec_index == before) break;
    FUZZ_CHECK(chess.moverec_index == before + 1, chess.moverec[ply].pgn_record);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputReader input(data, size);
  const bool replay = input.Byte() & 1;
  fuzz::DevicePerRun run("fuzz_saved_game");
  ChessManager& chess = WiredChessManager();
  if (replay) {
    CheckReplay(chess, input);
  } else {
    fuzz::StoreLines(run.device().prefs(), input);
    CheckSavedGame(chess, run.device().prefs().GetString("savegame_fen"));
  }
  return 0;
}
