// The game as a list of moves: playing one, replaying the list, taking back.
#include <vector>

#include "chess_strings/squares.h"
#include "chess_strings/ss_converted.h"
#include "chess_strings/text_utils.h"

namespace string_square {

namespace {

// One move of a move list: four characters, then a promotion letter in square
// brackets when there is one.
struct ListedMove {
  std::string from;
  std::string to;
  std::string promotion;
};

std::vector<ListedMove> ReadMoveList(std::string_view list, bool& ok) {
  std::vector<ListedMove> moves;
  ok = true;
  size_t i = 0;
  while (i < list.size()) {
    if (i + 4 > list.size()) {
      ok = false;
      return moves;
    }
    ListedMove move{std::string(list.substr(i, 2)), std::string(list.substr(i + 2, 2)), ""};
    const bool squares = IsSquareName(move.from) && IsSquareName(move.to);
    if (!squares && FischerCastleSide(move.from, move.to) == 0) {
      ok = false;
      return moves;
    }
    i += 4;
    if (CharAt(list, i) == '[') {
      if (CharAt(list, i + 2) != ']') {
        ok = false;
        return moves;
      }
      // "[0]" marks a castling move as the SAN reader answers it; it promotes nothing.
      if (CharAt(list, i + 1) != '0') move.promotion = std::string(1, CharAt(list, i + 1));
      i += 3;
    }
    moves.push_back(move);
  }
  return moves;
}

}  // namespace

bool ss_converted::ss_move_to(std::string_view ss_Zstr1, std::string_view ss_Zstr2) {
  if (FischerCastleSide(ss_Zstr1, ss_Zstr2) != 0) {
    if (!ss_D_can_be_moved(ss_Zstr1, ss_Zstr2, false)) return false;
    ss_moveto(ss_Zstr1, ss_Zstr2, true);
    return true;
  }
  const std::string mover = ss_D_what_at(ss_Zstr1);
  if (mover.empty() || mover[0] != (ss_sidemoves == 1 ? 'w' : 'b')) return false;
  if (!ss_D_can_be_moved(ss_Zstr1, ss_Zstr2, false)) return false;
  ss_moveto(ss_convH888(ss_Zstr1), ss_convH888(ss_Zstr2), true);
  return true;
}

bool ss_converted::ss_set_start_position(std::string_view ss_mlist) {
  bool ok = false;
  const std::vector<ListedMove> moves = ReadMoveList(ss_mlist, ok);
  const std::string start_fen = ss_start_FEN;
  if (start_fen.empty() || !ss_set_FEN(start_fen)) {
    // The standard start keeps the mode the game is played in.
    const bool fischer = ss_fischer;
    *this = ss_converted();
    ss_fischer = fischer;
  }
  for (const ListedMove& move : moves) {
    ss_become = move.promotion;
    const bool played = ss_move_to(move.from, move.to);
    ss_become.clear();
    if (!played) return false;
  }
  return ok;
}

void ss_converted::ss_take_back() {
  const std::string last = ss_D_last_move_was();
  if (last.empty()) return;
  const std::string rest = ss_moveslist.substr(0, ss_moveslist.size() - last.size());
  ss_set_start_position(rest);
}

std::string ss_converted::ss_D_last_move_was() const {
  bool ok = false;
  const std::vector<ListedMove> moves = ReadMoveList(ss_moveslist, ok);
  if (moves.empty()) return {};
  const ListedMove& last = moves.back();
  return last.from + last.to + (last.promotion.empty() ? "" : "[" + last.promotion + "]");
}

}  // namespace string_square
