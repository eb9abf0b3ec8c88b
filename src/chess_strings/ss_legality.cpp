// Which moves the rules allow: piece steps, castling, the own king's safety,
// check, mate and stalemate, and the list of legal moves.
#include <cstdlib>

#include "chess_strings/squares.h"
#include "chess_strings/ss_converted.h"
#include "chess_strings/text_utils.h"

namespace string_square {

namespace {

// Length of one position entry, such as "wpe2;": side, piece, two characters of square and the
// semicolon. The loops step by it and ignore a shorter rest.
constexpr size_t kEntry = 5;
// Steps are rank first, then file, as ss_get_next_moves adds them.
constexpr int kKnightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr int kDirections[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

char Other(char side) { return side == 'w' ? 'b' : 'w'; }
char SideOf(int sidemoves) { return sidemoves == 1 ? 'w' : 'b'; }

}  // namespace

// The piece's own step pattern, with a free line for the sliders; occupancy of
// the target is the caller's. Pawns are PawnMayGo's; castling CastlingAllowed's.
bool ss_converted::Reaches(std::string_view from, std::string_view to, char side, char piece) const {
  const int df = FileOf(to) - FileOf(from);
  const int dr = RankOf(to) - RankOf(from);
  const int af = std::abs(df);
  const int ar = std::abs(dr);
  switch (piece) {
    case 'N': return (af == 1 && ar == 2) || (af == 2 && ar == 1);
    case 'B': return af == ar && af > 0 && ss_is_emptyline(from, to);
    case 'R': return (af == 0) != (ar == 0) && ss_is_emptyline(from, to);
    case 'Q': return (af == ar || af == 0 || ar == 0) && ss_is_emptyline(from, to);
    case 'K': return af <= 1 && ar <= 1 && (af + ar) > 0;
    // Reached through IsAttacked; ss_D_can_be_moved sends pawn moves to PawnMayGo, where a
    // diagonal needs something to take.
    case 'p': {
      const int forward = side == 'w' ? 1 : -1;
      return dr == forward && af == 1;  // the squares a pawn attacks
    }
    default: return false;
  }
}

bool ss_converted::PawnMayGo(std::string_view from, std::string_view to, char side) const {
  const int forward = side == 'w' ? 1 : -1;
  const int dr = RankOf(to) - RankOf(from);
  const int df = FileOf(to) - FileOf(from);
  if (df == 0) {
    if (dr == forward) return ss_is_empty(to);
    const int start = side == 'w' ? 2 : 7;
    // A double step needs the pawn on its start rank and both squares empty: e2 to e4 looks at e4
    // and e3.
    return dr == 2 * forward && RankOf(from) == start && ss_is_empty(to) &&
           ss_is_empty(ss_convE2(RankOf(from) + forward, FileOf(from)));
  }
  if (std::abs(df) != 1 || dr != forward) return false;
  if (ss_is_enemy(to, std::string(1, side))) return true;
  // En passant: onto the square the last double step passed, taking the pawn beside.
  const int passed_rank = side == 'w' ? 6 : 3;
  // For a white pawn going e5 to d6, ss_lastmovepawn must be 4, the target rank 6, and a black
  // pawn must stand on d5.
  return ss_is_empty(to) && FileOf(to) == ss_lastmovepawn && RankOf(to) == passed_rank &&
         ss_D_what_at(ss_convE2(RankOf(from), FileOf(to))) == std::string{Other(side), 'p'};
}

// Asks only whether a piece of that side could step there, not whether the step would expose its
// own king, so a pinned piece still attacks. Not calling ss_D_can_be_moved also keeps the
// king-safety test from calling itself without end.
bool ss_converted::IsAttacked(std::string_view square, char by_side) const {
  for (size_t i = 0; i + kEntry <= ss_position.size(); i += kEntry) {
    if (CharAt(ss_position, i) != by_side) continue;
    const std::string from = ss_position.substr(i + 2, 2);
    if (Reaches(from, square, by_side, CharAt(ss_position, i + 1))) return true;
  }
  return false;
}

std::string ss_converted::KingSquare(char side) const {
  for (size_t i = 0; i + kEntry <= ss_position.size(); i += kEntry) {
    if (CharAt(ss_position, i) == side && CharAt(ss_position, i + 1) == 'K') return ss_position.substr(i + 2, 2);
  }
  return {};
}

bool ss_converted::CastlingAllowed(std::string_view from, std::string_view to, char side) const {
  const char rank = side == 'w' ? '1' : '8';
  if (from != std::string{'e', rank} || CharAt(to, 1) != rank) return false;
  const bool king_side = CharAt(to, 0) == 'g';
  if (!king_side && CharAt(to, 0) != 'c') return false;
  const bool king_moved = side == 'w' ? ss_wKingmoved : ss_bKingmoved;
  const bool rook_moved = side == 'w' ? (king_side ? ss_wRRockmoved : ss_wLRockmoved)
                                      : (king_side ? ss_bRRockmoved : ss_bLRockmoved);
  const std::string rook{king_side ? 'h' : 'a', rank};
  if (king_moved || rook_moved || ss_D_what_at(rook) != std::string{side, 'R'}) return false;
  // The line runs to the rook, so b1 must be empty for queen-side castling although the king does
  // not cross it. The attack tests below cover only the king's three squares, so an attacked b1
  // does not matter.
  if (!ss_is_emptyline(from, rook)) return false;
  const std::string crossed{king_side ? 'f' : 'd', rank};
  const char enemy = Other(side);
  return !IsAttacked(from, enemy) && !IsAttacked(crossed, enemy) && !IsAttacked(to, enemy);
}

// Plays the move on a full copy and asks about check there, so this board stays untouched.
bool ss_converted::KeepsKingSafe(std::string_view from, std::string_view to, char side) const {
  ss_converted trial = *this;
  trial.ss_moveto(TwoDigit(from), TwoDigit(to), false);
  return !trial.ss_is_check_to_king(std::string(1, side));
}

bool ss_converted::ss_D_can_be_moved(std::string_view from, std::string_view to, bool ss_just_move_or_eat) const {
  // Castling codes name no squares, so the side comes from ss_sidemoves. Other moves take it from
  // the piece, and whose turn it is goes unchecked here; ss_move_to makes that check.
  if (const int castle_side = FischerCastleSide(from, to)) {
    const char side = SideOf(ss_sidemoves);
    // FischerCastlingAllowed tests attacks with the rook still in place, so the trial is needed as
    // well: with king c1 and rook b1 the rook goes to d1, and an enemy rook on a1 then attacks the
    // king.
    return FischerCastlingAllowed(castle_side, side) && (ss_just_move_or_eat || KeepsKingSafe(from, to, side));
  }
  const std::string mover = ss_D_what_at(from);
  if (mover.empty() || !IsSquareName(to) || from == to) return false;
  const char side = mover[0];
  if (!ss_is_empty(to) && !ss_is_enemy(to, std::string(1, side))) return false;
  bool allowed = false;
  if (mover[1] == 'p') {
    allowed = PawnMayGo(from, to, side);
  } else if (mover[1] == 'K' && std::abs(FileOf(to) - FileOf(from)) == 2 && RankOf(to) == RankOf(from)) {
    // In Chess960 mode a two-file king move is refused; castling goes by the codes alone.
    allowed = !ss_fischer && CastlingAllowed(from, to, side);
  } else {
    allowed = Reaches(from, to, side, mover[1]);
  }
  // The order matters for cost: KeepsKingSafe copies the whole object, and here that happens only
  // for moves that already fit the piece.
  return allowed && (ss_just_move_or_eat || KeepsKingSafe(from, to, side));
}

bool ss_converted::ss_can_be_moved(std::string_view ss_from_at, std::string_view ss_to_at,
                                   bool ss_just_move_or_eat) const {
  if (FischerCastleSide(ss_from_at, ss_to_at) != 0) return ss_D_can_be_moved(ss_from_at, ss_to_at, ss_just_move_or_eat);
  return ss_D_can_be_moved(ss_convE777(ss_from_at), ss_convE777(ss_to_at), ss_just_move_or_eat);
}

bool ss_converted::ss_is_check_to_king(std::string_view ss_ZKcolor) const {
  const char side = CharAt(ss_ZKcolor, 0);
  const std::string king = KingSquare(side);
  // A side without a king is never in check, so KeepsKingSafe refuses none of its moves.
  return !king.empty() && IsAttacked(king, Other(side));
}

bool ss_converted::HasLegalMove(char side) const {
  // Castling can be the only move; it is the side to move's, and so is the question.
  if (ss_fischer && side == SideOf(ss_sidemoves) &&
      (ss_D_can_be_moved("00", "**", false) || ss_D_can_be_moved("00", "0*", false))) {
    return true;
  }
  for (size_t i = 0; i + kEntry <= ss_position.size(); i += kEntry) {
    if (CharAt(ss_position, i) != side) continue;
    const std::string from = ss_position.substr(i + 2, 2);
    // All 64 targets are tried for each piece until one is legal; standard castling is found this
    // way too, as a king move of two files.
    for (int r = 1; r <= 8; ++r) {
      for (int f = 1; f <= 8; ++f) {
        if (ss_D_can_be_moved(from, ss_convE2(r, f), false)) return true;
      }
    }
  }
  return false;
}

bool ss_converted::ss_is_mate_to_king(std::string_view ss_ZKcolor, bool ss_just_mate) const {
  // With ss_just_mate the check test is skipped, so the answer is then only that no legal move
  // exists, which stalemate meets too.
  return (ss_just_mate || ss_is_check_to_king(ss_ZKcolor)) && !HasLegalMove(CharAt(ss_ZKcolor, 0));
}

bool ss_converted::ss_is_pate_to_king(std::string_view ss_ZWcolor) const {
  return !ss_is_check_to_king(ss_ZWcolor) && !HasLegalMove(CharAt(ss_ZWcolor, 0));
}

bool ss_converted::ss_D_is_pate_to_king(std::string_view ss_ZWcolor) const { return ss_is_pate_to_king(ss_ZWcolor); }

std::string ss_converted::ss_get_next_moves() const {
  const char side = SideOf(ss_sidemoves);
  std::string moves;
  // Candidates may be too generous, since ss_D_can_be_moved has the last word; a step that gives
  // an empty square name is dropped. A move is written as "e2e4,", and a pawn reaching the last
  // rank is listed once, without a promotion letter.
  auto probe = [&](const std::string& from, int rank, int file) {
    const std::string to = ss_convE2(rank, file);
    if (!to.empty() && ss_D_can_be_moved(from, to, false)) moves += from + to + ",";
  };
  for (size_t i = 0; i + kEntry <= ss_position.size(); i += kEntry) {
    if (CharAt(ss_position, i) != side) continue;
    const char piece = CharAt(ss_position, i + 1);
    const std::string from = ss_position.substr(i + 2, 2);
    const int r = RankOf(from);
    const int f = FileOf(from);
    if (piece == 'p') {
      const int forward = side == 'w' ? 1 : -1;
      for (const auto& step : {std::pair{forward, 0}, {2 * forward, 0}, {forward, -1}, {forward, 1}}) {
        probe(from, r + step.first, f + step.second);
      }
    } else if (piece == 'N') {
      for (const auto& step : kKnightSteps) probe(from, r + step[0], f + step[1]);
    } else if (piece == 'K') {
      for (const auto& step : kDirections) probe(from, r + step[0], f + step[1]);
      if (!ss_fischer) {
        probe(from, r, f + 2);
        probe(from, r, f - 2);
      }
    } else {
      for (const auto& step : kDirections) {
        // Bishop, rook and queen share all eight directions; Reaches throws out those the piece
        // cannot take and lines that are blocked.
        for (int n = 1; n <= 8; ++n) probe(from, r + n * step[0], f + n * step[1]);
      }
    }
  }
  if (ss_fischer) {
    for (const std::string_view code : {kFischerQueenSide, kFischerKingSide}) {
      if (ss_D_can_be_moved(code.substr(0, 2), code.substr(2, 2), false)) moves += std::string(code) + ",";
    }
  }
  return moves;
}

}  // namespace string_square
