// Standard algebraic notation: reading a move's text into a coordinate move and
// writing a coordinate move as text.
#include <cstdlib>

#include "chess_strings/squares.h"
#include "chess_strings/ss_converted.h"
#include "chess_strings/text_utils.h"

namespace string_square {

namespace {

// Each piece takes five characters of ss_position: the side, the piece letter and a two-character
// square at offsets 2 and 3. The fifth is not read here.
constexpr size_t kEntry = 5;
constexpr size_t kMaxSanLength = 16;

bool IsFile(char c) { return c >= 'a' && c <= 'h'; }
bool IsRank(char c) { return c >= '1' && c <= '8'; }
bool IsPromotionPiece(char c) { return c == 'Q' || c == 'R' || c == 'B' || c == 'N'; }
bool IsPieceLetter(char c) { return IsPromotionPiece(c) || c == 'K'; }

// The text without the marks a reader may pass over.
std::string WithoutMarks(std::string_view text) {
  // Dropping '-' turns "O-O-O" into "OOO" and "e2-e4" into "e2e4", which Split reads as origin
  // plus target. The '=' stays because Split uses it to find a promotion.
  std::string out;
  for (char c : text) {
    if (c != '+' && c != '-' && c != 'x' && c != 'X' && c != '#' && c != '!' && c != '?' && c != ' ') out += c;
  }
  return out;
}

struct SanParts {
  char piece = 'p';
  int from_file = 0;  // 0 when not given
  int from_rank = 0;
  std::string to;
  char promotion = '\0';
};

// "Nbd7", "e8=Q", "e8Q", "exd5" (marks gone: "ed5"), "R1a3".
bool Split(std::string text, SanParts& out) {
  // A last letter counts as a promotion only after '=' or a rank digit. This must come off before
  // the length test: "bc8=Q" has five characters but leaves "bc8", which passes.
  if (text.size() >= 2 && IsPromotionPiece(text.back()) && (text[text.size() - 2] == '=' || IsRank(text[text.size() - 2]))) {
    out.promotion = text.back();
    text.pop_back();
    if (!text.empty() && text.back() == '=') text.pop_back();
  }
  // Only capitals name a piece, so "Bc3" is a bishop move while "bc3" stays a pawn move from the
  // b-file.
  if (!text.empty() && IsPieceLetter(text.front())) {
    out.piece = text.front();
    text.erase(0, 1);
  }
  // What is left is the target square, preceded by at most one origin file and one origin rank.
  if (text.size() < 2 || text.size() > 4) return false;
  out.to = text.substr(text.size() - 2);
  if (!IsSquareName(out.to)) return false;
  for (char c : text.substr(0, text.size() - 2)) {
    // A second file or second rank falls through to the refusal, so "aab3" fails.
    if (IsFile(c) && out.from_file == 0) {
      out.from_file = c - 'a' + 1;
    } else if (IsRank(c) && out.from_rank == 0) {
      out.from_rank = c - '0';
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

// Castling is settled first, then two-file pawn captures, then everything Split can read. The
// position is only queried, not played on; text that fits no move gives "".
std::string ss_converted::ss_from_Crafty_standard(std::string_view ss_move, std::string_view ss_color47) const {
  const char side = CharAt(ss_color47, 0);
  if (ss_move.size() > kMaxSanLength) return {};
  const std::string rank{side == 'w' ? '1' : '8'};
  const std::string king = "e" + rank;
  const std::string bare = WithoutMarks(ss_move);
  const bool queen_side = bare == "OOO" || bare == "000";
  if (queen_side || bare == "OO" || bare == "00") {
    // The first four characters of the castling code are the two squares the move check needs; the
    // whole code goes into the answer.
    if (ss_fischer) {
      const std::string_view code = queen_side ? kFischerQueenSide : kFischerKingSide;
      return ss_D_can_be_moved(code.substr(0, 2), code.substr(2, 2), false) ? std::string(code) + "[0]" : "";
    }
    const std::string to = (queen_side ? "c" : "g") + rank;
    return ss_D_can_be_moved(king, to, false) ? king + to + "[0]" : "";
  }

  SanParts parts;
  // A pawn capture written as two files ("ed"): the target's rank is the one the
  // pawn can capture onto.
  if (bare.size() == 2 && IsFile(bare[0]) && IsFile(bare[1])) {
    // Ranks are tried from 1 upwards. For White, "ed" with a pawn on e5 that may capture on d6
    // matches at r = 5 and sets the target to d6. The origin file is kept too, so the search below
    // finds that pawn again.
    const int forward = side == 'w' ? 1 : -1;
    for (int r = 1; r <= 8 && parts.to.empty(); ++r) {
      const std::string from = ss_convE2(r, bare[0] - 'a' + 1);
      const std::string to = ss_convE2(r + forward, bare[1] - 'a' + 1);
      if (ss_D_what_at(from) == std::string{side, 'p'} && ss_D_can_be_moved(from, to, false)) parts.to = to;
    }
    parts.from_file = bare[0] - 'a' + 1;
    if (parts.to.empty()) return {};
  } else if (!Split(bare, parts)) {
    return {};
  }

  // The first piece of the kind, in position order, that fits and may go there.
  for (size_t i = 0; i + kEntry <= ss_position.size(); i += kEntry) {
    if (CharAt(ss_position, i) != side || CharAt(ss_position, i + 1) != parts.piece) continue;
    const std::string from = ss_position.substr(i + 2, 2);
    if ((parts.from_file != 0 && FileOf(from) != parts.from_file) ||
        (parts.from_rank != 0 && RankOf(from) != parts.from_rank)) {
      continue;
    }
    if (!ss_D_can_be_moved(from, parts.to, false)) continue;
    const bool promotes = parts.piece == 'p' && (RankOf(parts.to) == 8 || RankOf(parts.to) == 1);
    // A promotion letter on a move that does not promote, such as "e4=Q", rejects the whole text
    // instead of trying the next piece. Without a letter a promoting pawn becomes a queen: "e8"
    // from e7 gives "e7e8[Q]".
    if (parts.promotion != '\0' && !promotes) return {};
    return from + parts.to + (promotes ? std::string("[") + (parts.promotion ? parts.promotion : 'Q') + "]" : "");
  }
  return {};
}

// The origin as far as it tells the mover from the other pieces of its kind that
// could also go to the target: its file when that alone does, else its rank, else both.
std::string ss_converted::Disambiguation(std::string_view from, std::string_view to, char side, char piece) const {
  // It reads the board before the move is played. With knights on b1 and f3 both able to reach d2,
  // the one on b1 gets "b". With rooks on a1 and a5 both able to reach a3, the file is shared and
  // the one on a1 gets "1".
  bool any = false, same_file = false, same_rank = false;
  for (size_t i = 0; i + kEntry <= ss_position.size(); i += kEntry) {
    if (CharAt(ss_position, i) != side || CharAt(ss_position, i + 1) != piece) continue;
    const std::string other = ss_position.substr(i + 2, 2);
    if (other == from || !ss_D_can_be_moved(other, to, false)) continue;
    any = true;
    // The two flags may come from different pieces. For queens on a1, a3 and c1 heading for c3,
    // the one on a1 shares its file with a3 and its rank with c1, so it needs "a1".
    same_file = same_file || FileOf(other) == FileOf(from);
    same_rank = same_rank || RankOf(other) == RankOf(from);
  }
  if (!any) return {};
  if (!same_file) return std::string(from.substr(0, 1));
  if (!same_rank) return std::string(from.substr(1, 1));
  return std::string(from);
}

// The check or mate mark of the move just played.
std::string ss_converted::CheckMark(char mover_side) const {
  const std::string other(1, mover_side == 'w' ? 'b' : 'w');
  // Mate is asked first because a mated king is also in check and would otherwise get "+".
  if (ss_is_mate_to_king(other, false)) return "#";
  if (ss_is_check_to_king(other)) return "+";
  return {};
}

// On success the move is also played on this object, so a caller can write a whole game move by
// move. Each refusal returns "" before ss_moveto is reached.
std::string ss_converted::ss_to_Crafty_standard(std::string_view ss_move, std::string_view ss_color47) {
  const char side = CharAt(ss_color47, 0);
  const std::string from(ss_move.substr(0, 2));
  // Taking a substring from beyond the end would throw, so text under four characters gets an
  // empty target instead.
  const std::string to(ss_move.size() >= 4 ? ss_move.substr(2, 2) : std::string_view{});
  if (const int castle_side = FischerCastleSide(from, to)) {
    if (side != (ss_sidemoves == 1 ? 'w' : 'b') || !ss_D_can_be_moved(from, to, false)) return {};
    ss_moveto(from, to, true);
    return (castle_side > 0 ? "0-0" : "0-0-0") + CheckMark(side);
  }
  const std::string mover = ss_D_what_at(from);
  if (mover.empty() || mover[0] != side || !ss_D_can_be_moved(from, to, false)) return {};
  const char piece = mover[1];
  const char chosen = CharAt(ss_move, 4) == '[' && IsPromotionPiece(CharAt(ss_move, 5)) ? CharAt(ss_move, 5) : 'Q';

  std::string san;
  if (piece == 'K' && std::abs(FileOf(to) - FileOf(from)) == 2) {
    san = FileOf(to) == 7 ? "O-O" : "O-O-O";
  } else {
    // An en passant capture lands on an empty square, so a pawn that changes file counts as
    // capturing as well.
    const bool capture = !ss_is_empty(to) || (piece == 'p' && FileOf(from) != FileOf(to));
    if (piece == 'p') {
      if (capture) san += from[0];
    } else {
      san += piece;
      san += Disambiguation(from, to, side, piece);
    }
    if (capture) san += 'x';
    san += to;
    if (piece == 'p' && (RankOf(to) == 8 || RankOf(to) == 1)) san += std::string("=") + chosen;
  }
  // ss_become holds the chosen piece while ss_moveto runs and then gets its former value back. The
  // check mark comes last because it needs the position after the move.
  const std::string become = ss_become;
  ss_become = std::string(1, chosen);
  ss_moveto(ss_convH888(from), ss_convH888(to), true);
  ss_become = become;
  return san + CheckMark(side);
}

}  // namespace string_square
