// The position text: finding, placing and moving its entries.
#include <cstdlib>

#include "chess_strings/squares.h"
#include "chess_strings/ss_converted.h"
#include "chess_strings/text_utils.h"

namespace string_square {

namespace {
constexpr size_t kEntry = 5;

char Other(char side) { return side == 'w' ? 'b' : 'w'; }
}  // namespace

// The position must be in place first, because the castling record is built from the entries found
// in it.
ss_converted::ss_converted() : ss_position(kStartPosition) { ss_fisch_castl_save("KQkq"); }

// The index holds only until the text next changes: erasing an entry shifts all that follow it.
size_t ss_converted::EntryAt(std::string_view square) const {
  if (!IsSquareName(square)) return std::string::npos;
  for (size_t i = 0; i + kEntry <= ss_position.size(); i += kEntry) {
    if (CharAt(ss_position, i + 2) == square[0] && CharAt(ss_position, i + 3) == square[1]) return i;
  }
  return std::string::npos;
}

void ss_converted::RemoveAt(std::string_view square) {
  const size_t at = EntryAt(square);
  if (at != std::string::npos) ss_position.erase(at, kEntry);
}

// Clearing the square first keeps to one entry a square. The new entry goes to the end, so the
// order of pieces changes as they move.
void ss_converted::Put(char side, char piece, std::string_view square) {
  RemoveAt(square);
  ss_position += side;
  ss_position += piece;
  ss_position += square;
  ss_position += ';';
}

bool ss_converted::ss_is_empty(std::string_view square) const { return EntryAt(square) == std::string::npos; }

bool ss_converted::ss_is_enemy(std::string_view square, std::string_view color) const {
  const size_t at = EntryAt(square);
  return at != std::string::npos && CharAt(ss_position, at) != CharAt(color, 0);
}

std::string ss_converted::ss_D_what_at(std::string_view square) const {
  const size_t at = EntryAt(square);
  return at == std::string::npos ? "" : ss_position.substr(at, 2);
}

bool ss_converted::ss_is_emptyline(std::string_view from, std::string_view to) const {
  const int df = FileOf(to) - FileOf(from);
  const int dr = RankOf(to) - RankOf(from);
  if (!IsSquareName(from) || !IsSquareName(to) || (df == 0 && dr == 0)) return false;
  // Only a straight or diagonal line passes; on any other the loop below would step past the
  // target without ever meeting it.
  if (df != 0 && dr != 0 && std::abs(df) != std::abs(dr)) return false;
  const int sf = (df > 0) - (df < 0);
  const int sr = (dr > 0) - (dr < 0);
  // Starts one step beyond the origin and stops at the target, so a1 to c3 tests only b2, and
  // neighbouring squares count as clear.
  for (int f = FileOf(from) + sf, r = RankOf(from) + sr; f != FileOf(to) || r != RankOf(to); f += sf, r += sr) {
    if (!ss_is_empty(ss_convE2(r, f))) return false;
  }
  return true;
}

// A rook that leaves its home square, or is taken there, can no longer castle:
// the corners in standard chess, the squares of the castling record in Chess960.
void ss_converted::UpdateRookFlags(std::string_view square) {
  const bool fischer = ss_fischer;
  auto is_home = [&](std::string_view tag, std::string_view corner) {
    return fischer ? square == FischerSquare(tag) : square == corner;
  };
  // Only the square is compared, not the piece on it, so any move from or to a1 ends that right in
  // standard chess.
  if (is_home("wLR", "a1")) ss_wLRockmoved = true;
  if (is_home("wRR", "h1")) ss_wRRockmoved = true;
  if (is_home("bLR", "a8")) ss_bLRockmoved = true;
  if (is_home("bRR", "h8")) ss_bRRockmoved = true;
}

void ss_converted::EndTurn(char side, bool reset_halfmove) {
  ss_halfmove = reset_halfmove ? 0 : ss_halfmove + 1;
  // The full-move number grows only after Black's move.
  if (side == 'b') ++ss_fullmove;
  ss_sidemoves = side == 'w' ? -1 : 1;
}

void ss_converted::MoveCastlingRook(std::string_view king_to, char side, std::string& steps) {
  const char rank = side == 'w' ? '1' : '8';
  const bool king_side = CharAt(king_to, 0) == 'g';
  const std::string rook_from{king_side ? 'h' : 'a', rank};
  const std::string rook_to{king_side ? 'f' : 'd', rank};
  // Without the expected rook in the corner only the king moves, and neither the castled flag nor
  // the steps change.
  if (ss_D_what_at(rook_from) != std::string{side, 'R'}) return;
  RemoveAt(rook_from);
  Put(side, 'R', rook_to);
  steps += rook_from + rook_to;
  (side == 'w' ? ss_w00 : ss_b00) = true;
}

void ss_converted::ss_moveto(std::string_view ss_from_at, std::string_view ss_to_at, bool ss_draw) {
  // Castling codes are handled first because they name no squares and would come out of
  // ss_convE777 empty. Outside Chess960 mode such a code does nothing.
  if (const int castle_side = FischerCastleSide(ss_from_at, ss_to_at)) {
    if (ss_fischer) MakeFischerCastle(castle_side, ss_draw);
    return;
  }
  const std::string from = ss_convE777(ss_from_at);
  const std::string to = ss_convE777(ss_to_at);
  const std::string mover = ss_D_what_at(from);
  if (mover.empty() || from == to || to.empty()) return;
  const char side = mover[0];
  char piece = mover[1];
  // Must be read before the target is cleared, or each capture would look like a quiet move.
  bool captured = !ss_is_empty(to);
  std::string steps = from + to;

  RemoveAt(to);
  UpdateRookFlags(from);
  UpdateRookFlags(to);
  if (piece == 'K') {
    (side == 'w' ? ss_wKingmoved : ss_bKingmoved) = true;
    const bool home = from == (side == 'w' ? "e1" : "e8");
    if (!ss_fischer && home && std::abs(FileOf(to) - FileOf(from)) == 2) MoveCastlingRook(to, side, steps);
  }
  std::string promotion;
  // For a white pawn going from e5 to d6 the square beside it is d5: the origin's rank with the
  // target's file.
  if (piece == 'p') {
    // A diagonal step onto an empty square takes the pawn beside it, if there is one.
    const std::string beside = ss_convE2(RankOf(from), FileOf(to));
    if (FileOf(from) != FileOf(to) && !captured && ss_D_what_at(beside) == std::string{Other(side), 'p'}) {
      RemoveAt(beside);
      captured = true;
    }
    if (RankOf(to) == 8 || RankOf(to) == 1) {
      // The confirmation hook always answers yes to "Promote a QUEEN?".
      piece = ss_become.empty() ? 'Q' : ss_become[0];
      promotion = std::string("[") + piece + "]";
    }
  }
  // The original letter in mover is used here and for the clock, since piece may already be the
  // promoted one. After e2 to e4 the field holds 5; any move that is not a double step sets it
  // back to 0.
  const bool double_step = mover[1] == 'p' && std::abs(RankOf(to) - RankOf(from)) == 2;
  ss_lastmovepawn = double_step ? FileOf(from) : 0;
  RemoveAt(from);
  Put(side, piece, to);

  EndTurn(side, mover[1] == 'p' || captured);
  // Board, flags and counters have changed by now even when ss_draw is false; only the lists
  // depend on it. White castling king side adds "e1g1" to ss_moveslist but "e1g1h1f1" to
  // ss_moves2do, which also needs the rook's step.
  if (ss_draw) {
    ss_moveslist += from + to + promotion;
    ss_moves2do += steps + promotion;
  }
}

}  // namespace string_square
