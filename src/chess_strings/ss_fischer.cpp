// Chess960 castling: the record of which rooks castle, when a castling move is
// allowed, making it, and the castling field of the position text it writes.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "chess_strings/squares.h"
#include "chess_strings/ss_converted.h"
#include "chess_strings/text_utils.h"

namespace string_square {

namespace {

char Other(char side) { return side == 'w' ? 'b' : 'w'; }
char HomeRank(char side) { return side == 'w' ? '1' : '8'; }
std::string Tag(char side, std::string_view what) { return "{" + std::string(1, side) + std::string(what) + "}"; }
// A positive castle side is the king side and a negative one the queen side throughout this file.
std::string_view RookTag(int castle_side) { return castle_side > 0 ? "RR" : "LR"; }

// The flag of the rook that castles to that side (const or not with the board).
template <typename Board>
auto& RookMoved(Board& board, char side, int castle_side) {
  if (side == 'w') return castle_side > 0 ? board.ss_wRRockmoved : board.ss_wLRockmoved;
  return castle_side > 0 ? board.ss_bRRockmoved : board.ss_bLRockmoved;
}

}  // namespace

// The castling codes are no squares and pass unchanged; anything else goes through ss_convH888.
std::string ss_converted::TwoDigit(std::string_view square_or_code) {
  if (square_or_code == "00" || square_or_code == "0*" || square_or_code == "**") return std::string(square_or_code);
  return ss_convH888(square_or_code);
}

// The record is a run of entries such as "{wK}wKe1;{wLR}wRa1;{wRR}wRh1;". For "wLR" the search
// finds the marker, skips the two letters "wR" and returns a1; a missing entry gives an empty
// string.
std::string ss_converted::FischerSquare(std::string_view tag) const {
  const std::string marker = "{" + std::string(tag) + "}";
  const size_t at = ss_fischer_cst.find(marker);
  if (at == std::string::npos) return {};
  const std::string square = ss_fischer_cst.substr(at + marker.size() + 2, 2);
  return IsSquareName(square) ? square : std::string();
}

// Uses only the king's file; the search itself stays on the side's home rank. Empty when there is
// no king, or no rook on that side of it.
std::string ss_converted::FirstRook(char side, bool king_side) const {
  const std::string king = KingSquare(side);
  if (king.empty()) return {};
  for (int file = 1; file <= 8; ++file) {
    if (king_side ? file <= FileOf(king) : file >= FileOf(king)) continue;
    const std::string square = ss_convE2(HomeRank(side) - '0', file);
    if (ss_D_what_at(square) == std::string{side, 'R'}) return square;
  }
  return {};
}

void ss_converted::ss_fisch_castl_save(std::string_view castling) {
  ss_fischer_cst.clear();
  for (const char side : {'w', 'b'}) {
    const std::string king = KingSquare(side);
    // A king away from its home rank gets no entry, and its rooks none either, so
    // FlagsFromFischerRecord marks that side as unable to castle.
    if (king.empty() || king[1] != HomeRank(side)) continue;
    ss_fischer_cst += Tag(side, "K") + side + "K" + king + ";";
    std::string rooks[2];  // queen side, king side
    for (const char letter : castling) {
      const bool own = side == 'w' ? std::isupper(static_cast<unsigned char>(letter))
                                   : std::islower(static_cast<unsigned char>(letter));
      if (!own) continue;
      const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
      if (lower == 'k' || lower == 'q') {
        rooks[lower == 'k'] = FirstRook(side, lower == 'k');
      } else if (lower >= 'a' && lower <= 'h') {
        const std::string square{lower, HomeRank(side)};
        // A file letter counts only when an own rook stands there: with the king on e1, "H" and a
        // rook on h1 fill the king side, while an empty h1 leaves it unset.
        if (ss_D_what_at(square) == std::string{side, 'R'} && FileOf(square) != FileOf(king)) {
          rooks[FileOf(square) > FileOf(king)] = square;
        }
      }
    }
    if (!rooks[0].empty()) ss_fischer_cst += Tag(side, "LR") + side + "R" + rooks[0] + ";";
    if (!rooks[1].empty()) ss_fischer_cst += Tag(side, "RR") + side + "R" + rooks[1] + ";";
  }
}

// Reads what ss_fisch_castl_save stored, so that has to run first. A side with no recorded rook
// has its king marked as moved too.
void ss_converted::FlagsFromFischerRecord() {
  for (const char side : {'w', 'b'}) {
    bool any = false;
    for (const int castle_side : {1, -1}) {
      const bool named = !FischerSquare(std::string(1, side) + std::string(RookTag(castle_side))).empty();
      RookMoved(*this, side, castle_side) = !named;
      any = any || named;
    }
    (side == 'w' ? ss_wKingmoved : ss_bKingmoved) = !any;
  }
}

bool ss_converted::FischerCastlingAllowed(int castle_side, char side) const {
  const bool king_moved = side == 'w' ? ss_wKingmoved : ss_bKingmoved;
  if (!ss_fischer || king_moved || RookMoved(*this, side, castle_side)) return false;
  const std::string king = FischerSquare(std::string(1, side) + "K");
  const std::string rook = FischerSquare(std::string(1, side) + std::string(RookTag(castle_side)));
  // The flags alone do not settle it: king and rook must also still stand on their recorded
  // squares.
  if (king.empty() || rook.empty() || ss_D_what_at(king) != std::string{side, 'K'} ||
      ss_D_what_at(rook) != std::string{side, 'R'}) {
    return false;
  }
  const int king_to = castle_side > 0 ? 7 : 3;
  const int rook_to = castle_side > 0 ? 6 : 4;
  const int rank = HomeRank(side) - '0';
  // Every square the king and the rook pass or land on is free of other pieces.
  const int low = std::min({FileOf(king), FileOf(rook), king_to, rook_to});
  // With king b1 and rook a1 castling queen side the files are 2, 1, 3 and 4, so a1 to d1 is
  // scanned and c1 and d1 must be empty.
  const int high = std::max({FileOf(king), FileOf(rook), king_to, rook_to});
  for (int file = low; file <= high; ++file) {
    const std::string square = ss_convE2(rank, file);
    if (square != king && square != rook && !ss_is_empty(square)) return false;
  }
  // The king is not in check and crosses no attacked square.
  const int step = king_to >= FileOf(king) ? 1 : -1;
  // The test comes before the exit, so a king already on its target, such as g1 on the king side,
  // still has that square checked once.
  for (int file = FileOf(king);; file += step) {
    if (IsAttacked(ss_convE2(rank, file), Other(side))) return false;
    if (file == king_to) break;
  }
  return true;
}

void ss_converted::MakeFischerCastle(int castle_side, bool ss_draw) {
  const char side = ss_sidemoves == 1 ? 'w' : 'b';
  const std::string king = FischerSquare(std::string(1, side) + "K");
  const std::string rook = FischerSquare(std::string(1, side) + std::string(RookTag(castle_side)));
  if (ss_D_what_at(king) != std::string{side, 'K'} || ss_D_what_at(rook) != std::string{side, 'R'}) return;
  const std::string king_to{castle_side > 0 ? 'g' : 'c', HomeRank(side)};
  const std::string rook_to{castle_side > 0 ? 'f' : 'd', HomeRank(side)};
  // Both pieces leave before either is put down, because the squares can overlap: king f1 and rook
  // g1 simply change places.
  RemoveAt(king);
  RemoveAt(rook);
  Put(side, 'K', king_to);
  Put(side, 'R', rook_to);
  (side == 'w' ? ss_wKingmoved : ss_bKingmoved) = true;
  // A castled king ends both rights, so both rook flags are set whichever rook moved.
  RookMoved(*this, side, 1) = true;
  RookMoved(*this, side, -1) = true;
  (side == 'w' ? ss_w00 : ss_b00) = true;
  ss_lastmovepawn = 0;
  EndTurn(side, false);
  // Without ss_draw the position changes but neither list does. ss_moveslist takes the castling
  // code, ss_moves2do the squares as from and to pairs, such as "b1c1a1d1".
  if (ss_draw) {
    ss_moveslist += castle_side > 0 ? kFischerKingSide : kFischerQueenSide;
    ss_moves2do += king + king_to + rook + rook_to;
  }
}

void ss_converted::FischerCastlingField(char side, std::string& field) const {
  if (side == 'w' ? ss_wKingmoved : ss_bKingmoved) return;
  for (const int castle_side : {1, -1}) {
    const std::string rook = FischerSquare(std::string(1, side) + std::string(RookTag(castle_side)));
    // Tested against the board as well as the flag, so a rook no longer on its recorded square
    // yields no letter.
    if (rook.empty() || RookMoved(*this, side, castle_side) ||
        ss_D_what_at(rook) != std::string{side, 'R'}) {
      continue;
    }
    // K and Q where they name this rook, else the rook's file.
    char letter = FirstRook(side, castle_side > 0) == rook ? (castle_side > 0 ? 'K' : 'Q')
                                                           : static_cast<char>('A' + FileOf(rook) - 1);
    if (side == 'b') letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    field += letter;
  }
}

}  // namespace string_square
