/*
 * Reading goes in two steps: the text is first split into constraints without looking at the
 * board, then those constraints are tested against the engine's legal moves. Exactly one move must
 * pass, or the caller gets a reason instead of a move. Nothing here works out checks or pins; that
 * rests on the legal move list.
 */
#include "engine/san_reader.h"

#include <vector>

namespace Orlek::Chess::Engine {
namespace {

constexpr size_t kMaxSanLength = 10;

struct SanParts {
  bool castleShort = false;
  bool castleLong = false;
  int kind = ChessEngine::PAWN;
  int target = -1;
  int fromFile = -1;  // 0..7 when given
  int fromRow = -1;   // 0..7 when given (row counted from rank 8)
  int promote = 0;
};

int KindOfLetter(char letter) {
  switch (letter) {
    case 'N': return ChessEngine::KNIGHT;
    case 'B': return ChessEngine::BISHOP;
    case 'R': return ChessEngine::ROOK;
    case 'Q': return ChessEngine::QUEEN;
    case 'K': return ChessEngine::KING;
    default: return -1;
  }
}

// Cuts marks only from the end, in any number and order, so "Nf3+!?" becomes "Nf3".
std::string_view StripAnnotations(std::string_view san) {
  while (!san.empty() && std::string_view("+#!?").find(san.back()) != std::string_view::npos) {
    san.remove_suffix(1);
  }
  return san;
}

// Splits the text without looking at the position.
std::optional<SanParts> ParseSan(std::string_view san) {
  SanParts parts;
  san = StripAnnotations(san);
  if (san == "O-O" || san == "0-0") {
    parts.castleShort = true;
    return parts;
  }
  if (san == "O-O-O" || san == "0-0-0") {
    parts.castleLong = true;
    return parts;
  }
  if (san.size() < 2) return std::nullopt;
  // Piece letters are upper case only, so the b in "bxc3" stays in the text and is later read as
  // the file of a pawn.
  if (const int kind = KindOfLetter(san.front()); kind >= 0) {
    parts.kind = kind;
    san.remove_prefix(1);
  }
  if (san.size() >= 2 && san[san.size() - 2] == '=') {
    const int kind = KindOfLetter(san.back());
    if (parts.kind != ChessEngine::PAWN || kind < ChessEngine::KNIGHT || kind > ChessEngine::QUEEN) {
      return std::nullopt;
    }
    parts.promote = kind;
    san.remove_suffix(2);
  }
  if (san.size() < 2) return std::nullopt;
  parts.target = ParseSquare(san[san.size() - 2], san[san.size() - 1]);
  if (parts.target < 0) return std::nullopt;
  san.remove_suffix(2);
  if (!san.empty() && san.back() == 'x') san.remove_suffix(1);
  // What is left before the target narrows the origin. "Nbd7" leaves "b", which gives file 1;
  // "R1e2" leaves "1", which gives row 7. A second file, a second rank or another character makes
  // the text malformed.
  for (char c : san) {
    if (c >= 'a' && c <= 'h' && parts.fromFile < 0) {
      parts.fromFile = c - 'a';
    } else if (c >= '1' && c <= '8' && parts.fromRow < 0) {
      parts.fromRow = '8' - c;
    } else {
      return std::nullopt;
    }
  }
  return parts;
}

bool Matches(const ChessEngine& engine, const SanParts& parts, const Move& move) {
  const bool castle = (move.bits & Move::CASTLE) != 0;
  if (parts.castleShort || parts.castleLong) {
    const int file = move.to % 8;
    return castle && (parts.castleShort ? file == 6 : file == 2);
  }
  // A castling move is matched only by castling notation, so "Kg1" never selects it.
  if (castle || engine.PieceAt(move.from) != parts.kind || move.to != parts.target) return false;
  // Compared both ways: a text without "=" has promote 0 and so cannot name a move that carries a
  // promotion piece.
  if (move.promote != parts.promote) return false;
  if (parts.fromFile >= 0 && move.from % 8 != parts.fromFile) return false;
  if (parts.fromRow >= 0 && move.from / 8 != parts.fromRow) return false;
  return true;
}

}  // namespace

std::optional<Move> ReadSanMove(ChessEngine& engine, std::string_view san, std::string* error) {
  auto fail = [&](const char* reason) -> std::optional<Move> {
    if (error) *error = std::string(reason) + ": " + std::string(san.substr(0, kMaxSanLength));
    return std::nullopt;
  };
  if (san.size() > kMaxSanLength) return fail("move text too long");
  const std::optional<SanParts> parts = ParseSan(san);
  if (!parts) return fail("malformed move");
  std::optional<Move> found;
  for (const Move& move : engine.LegalMoves()) {
    if (!Matches(engine, *parts, move)) continue;
    if (found) return fail("ambiguous move");
    found = move;
  }
  if (!found) return fail("not a legal move");
  return found;
}

}  // namespace Orlek::Chess::Engine
