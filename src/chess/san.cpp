/*
 * Turns a move into SAN and SAN back into a move, relying on the move generator for what is legal.
 * Writing builds the text from the position before the move, then plays the move on a copy to find
 * the check or mate mark. Reading first splits the text into parts without looking at the board,
 * then compares those parts with each legal move and accepts only a single match. An origin file
 * or rank that the text leaves out stays at -1 in SanParts and restricts nothing.
 */
#include "chess/san.h"

#include "chess/movegen.h"
#include "chess/square.h"

namespace chess {

namespace {

// Longer than any SAN ("Qa1xb2=Q+" would be far beyond real use); longer text is
// refused before it is looked at.
constexpr size_t kMaxSanLength = 10;

// An en-passant capture lands on an empty square, so the target's contents alone would miss it.
bool IsCapture(const Position& pos, const Move& move) {
  const PieceCode target = pos.At(move.to);
  return (target != 0 && SideOf(target) != SideOf(pos.At(move.from))) || pos.IsEnPassantCapture(move.from, move.to);
}

// The other pieces of the mover's side and type that have a legal move to the
// same target decide how much of the origin the SAN must name.
std::string Disambiguation(const Position& before, const Move& move) {
  const PieceCode mover = before.At(move.from);
  Position scratch = before;
  bool any_other = false, same_file = false, same_rank = false;
  for (int sq = 0; sq < 64; ++sq) {
    // A piece code carries both side and type, so one comparison skips everything but the mover's
    // twins.
    if (sq == move.from || before.At(sq) != mover) continue;
    MoveList targets;
    GeneratePieceTargets(before, sq, targets);
    for (const Move& other : targets) {
      // A twin that would expose its own king cannot make the move, so it must not force extra
      // letters into the text.
      if (other.to != move.to || !KeepsKingSafe(scratch, other)) continue;
      any_other = true;
      same_file |= square::File(sq) == square::File(move.from);
      same_rank |= square::Rank(sq) == square::Rank(move.from);
    }
  }
  // Knights on b1 and f3 that both reach d2 share neither file nor rank yet still need "Nbd2",
  // which is why any_other is tracked apart. Rooks on a1 and a5 going to a3 share the file, so the
  // rank decides: "R1a3".
  if (!any_other) return "";
  const std::string name = square::Name(move.from);
  if (!same_file) return name.substr(0, 1);
  if (!same_rank) return name.substr(1, 1);
  return name;
}

// Check is tested before the search for a reply, so a stalemate, which also leaves no legal move,
// gets no mark.
std::string CheckMark(const Position& before, const Move& move) {
  Position after = before;
  after.Make(move);
  if (!after.InCheck(after.active_side)) return "";
  return HasLegalMove(after, after.active_side) ? "+" : "#";
}

// What a SAN text says about the move it names.
struct SanParts {
  PieceType type = kNoPiece;
  int from_file = -1;
  int from_rank = -1;
  int to = -1;
  char promotion = '\0';
  // Castling is named by "O-O" or "O-O-O" only, never as a king move.
  bool castling = false;
};

// FromName would also take a capital file letter and ignore extra characters, so both are ruled
// out first.
int TargetSquare(std::string_view text) {
  if (text.size() != 2 || text[0] < 'a' || text[0] > 'h') return -1;
  return square::FromName(text);
}

bool ParsePieceMove(std::string_view core, SanParts& parts) {
  parts.type = TypeFromLetter(core[0]);
  if (core.size() < 3) return false;
  parts.to = TargetSquare(core.substr(core.size() - 2));
  // For "Qa1xb2" the last two characters are the target and the middle is "a1x". The steps below
  // use it up in the order file, rank, "x", and anything left over refuses the text.
  std::string_view middle = core.substr(1, core.size() - 3);
  if (!middle.empty() && middle[0] >= 'a' && middle[0] <= 'h') {
    parts.from_file = middle[0] - 'a';
    middle.remove_prefix(1);
  }
  if (!middle.empty() && square::RankFromDigit(middle[0]) >= 0) {
    parts.from_rank = square::RankFromDigit(middle[0]);
    middle.remove_prefix(1);
  }
  if (!middle.empty() && middle[0] == 'x') middle.remove_prefix(1);
  return parts.to >= 0 && middle.empty();
}

bool ParsePawnMove(std::string_view core, SanParts& parts) {
  parts.type = kPawn;
  // ParseSan has already checked that the first letter is a file, so "exd5" gives origin file 4
  // and leaves "d5" to be read as the target.
  if (core.size() >= 2 && core[1] == 'x') {
    parts.from_file = core[0] - 'a';
    core.remove_prefix(2);
  }
  if (core.size() < 2) return false;
  parts.to = TargetSquare(core.substr(0, 2));
  if (parts.to < 0) return false;
  // A pawn that takes nothing stays on its file.
  if (parts.from_file < 0) parts.from_file = square::File(parts.to);
  std::string_view rest = core.substr(2);
  if (rest.size() == 2 && rest[0] == '=') {
    if (std::string_view("QRBN").find(rest[1]) == std::string_view::npos) return false;
    parts.promotion = rest[1];
    rest.remove_prefix(2);
  }
  return rest.empty();
}

bool ParseSan(std::string_view text, SanParts& parts) {
  if (!text.empty() && (text.back() == '+' || text.back() == '#')) text.remove_suffix(1);
  if (text == "O-O" || text == "O-O-O") {
    parts.castling = true;
    parts.type = kKing;
    // "O-O" has three characters and gives the g-file, "O-O-O" the c-file.
    parts.to = text.size() == 3 ? 6 : 2;  // file only; the rank follows the side
    return true;
  }
  if (text.empty()) return false;
  const char first = text[0];
  if (first == 'K' || first == 'Q' || first == 'R' || first == 'B' || first == 'N') return ParsePieceMove(text, parts);
  if (first >= 'a' && first <= 'h') return ParsePawnMove(text, parts);
  return false;
}

bool Matches(const Position& pos, const Move& move, const SanParts& parts) {
  if (parts.castling) return move.code == kCastling && square::File(move.to) == parts.to;
  if (move.code == kCastling || move.to != parts.to) return false;
  // Promotion must agree exactly: "e8" leaves it at '\0' and so does not match a move that
  // promotes.
  if (TypeOf(pos.At(move.from)) != parts.type || move.promotion != parts.promotion) return false;
  if (parts.from_file >= 0 && square::File(move.from) != parts.from_file) return false;
  return parts.from_rank < 0 || square::Rank(move.from) == parts.from_rank;
}

}  // namespace

std::string WriteSan(const Position& before, const Move& move) {
  std::string san;
  if (move.code == kCastling) {
    san = square::File(move.to) == 6 ? "O-O" : "O-O-O";
  } else {
    const PieceType type = TypeOf(before.At(move.from));
    const bool capture = IsCapture(before, move);
    if (type != kPawn) san += TypeLetter(type) + Disambiguation(before, move);
    // A capturing pawn names its file even when no other pawn could take there, since
    // ParsePawnMove would read a bare "d5" as a move along the d-file.
    if (type == kPawn && capture) san += square::Name(move.from).substr(0, 1);
    if (capture) san += 'x';
    san += square::Name(move.to);
    if (move.promotion != '\0') san += std::string("=") + move.promotion;
  }
  return san + CheckMark(before, move);
}

SanReadResult ReadSan(const Position& pos, std::string_view text) {
  SanReadResult result;
  SanParts parts;
  if (text.size() > kMaxSanLength || !ParseSan(text, parts)) {
    result.error = "malformed move text";
    return result;
  }
  MoveList legal;
  GenerateLegalMoves(pos, legal);
  int found = 0;
  // The search goes on after the first match, because only a second one shows that the text is
  // ambiguous.
  for (const Move& move : legal) {
    if (!Matches(pos, move, parts)) continue;
    if (++found == 1) result.move = move;
  }
  if (found == 1) return result;
  result.move.reset();
  result.error = found == 0 ? "no legal move matches" : "move text is ambiguous";
  return result;
}

}  // namespace chess
