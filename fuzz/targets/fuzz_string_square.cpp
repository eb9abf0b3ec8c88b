// The string-square library's readers of outside text: FEN, SAN and PGN. The
// first byte picks the reader (and Chess960 mode). An accepted position text
// writes back to one that reads as the same and writes the same again, and every
// move it lists keeps the mover's king safe; a SAN answer is a move the board
// plays; a PGN game that reads writes back to a text that reads as the same moves.
#include "chess_strings/ss_converted.h"
#include "chess_strings/ss_pgn.h"
#include "fuzz_check.h"

namespace {

using string_square::ss_converted;

void CheckFen(std::string_view text, bool fischer) {
  ss_converted board;
  board.ss_fischer = fischer;
  if (!board.ss_set_FEN(text)) return;
  const std::string written = board.ss_get_FEN();
  ss_converted again;
  again.ss_fischer = fischer;
  FUZZ_CHECK(again.ss_set_FEN(written), written);
  FUZZ_CHECK(again.ss_get_FEN() == written, written);
  const std::string moves = board.ss_get_next_moves();
  const char side = board.ss_sidemoves == 1 ? 'w' : 'b';
  for (size_t i = 0; i + 5 <= moves.size(); i += 5) {
    ss_converted trial = board;
    FUZZ_CHECK(trial.ss_move_to(moves.substr(i, 2), moves.substr(i + 2, 2)), written + " " + moves.substr(i, 4));
    FUZZ_CHECK(!trial.ss_is_check_to_king(std::string(1, side)), written + " " + moves.substr(i, 4));
  }
}

void CheckSan(fuzz::InputReader& input, bool fischer) {
  ss_converted board;
  board.ss_fischer = fischer;
  const std::string_view fen = input.Line();
  if (!fen.empty() && !board.ss_set_FEN(fen)) return;
  const std::string side = board.ss_sidemoves == 1 ? "w" : "b";
  const std::string_view san = input.Rest();
  const std::string move = board.ss_from_Crafty_standard(san, side);
  if (move.empty()) return;
  FUZZ_CHECK(move.size() == 4 || move.size() == 7, move);
  board.ss_become = move.size() == 7 && move[5] != '0' ? std::string(1, move[5]) : "";
  FUZZ_CHECK(board.ss_move_to(move.substr(0, 2), move.substr(2, 2)), std::string(san) + " " + move);
}

void CheckPgn(std::string_view text) {
  const string_square::ss_pgn_game game = string_square::ss_get_moves_from_PGN(text);
  FUZZ_CHECK(game.ss_errflag == !game.ss_messages.empty(), text);
  if (game.ss_errflag) return;
  string_square::ss_pgn_game status;
  const std::string written =
      string_square::ss_put_to_PGN({}, game.ss_start_FEN, game.ss_PG_1, status, game.ss_fischer);
  FUZZ_CHECK(!status.ss_errflag, written + ": " + status.ss_error_text);
  const string_square::ss_pgn_game again = string_square::ss_get_moves_from_PGN(written);
  FUZZ_CHECK(!again.ss_errflag, written + ": " + again.ss_error_text);
  FUZZ_CHECK(again.ss_PG_1 == game.ss_PG_1, written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputReader input(data, size);
  const uint8_t choice = input.Byte();
  const bool fischer = (choice & 0x10) != 0;
  switch (choice % 3) {
    case 0: CheckFen(input.Rest(), fischer); break;
    case 1: CheckSan(input, fischer); break;
    default: CheckPgn(input.Rest()); break;
  }
  return 0;
}
