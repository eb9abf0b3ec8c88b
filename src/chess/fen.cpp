/*
 * Converts between six-field position text and a Position. Reading cuts the text at spaces and
 * hands the fields, in order, to small readers that fill one local Position; the first fault ends
 * the read with its reason in the result's error. The position reaches the result only after the
 * whole-board check has passed and unusable rights are dropped, so a refused text never yields a
 * half-filled board. Writing goes through the same fields in the same order.
 */
#include "chess/fen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "chess/position_checks.h"
#include "chess/square.h"

namespace chess {

namespace {

// Far above any real position text; longer input is refused before it is split.
constexpr size_t kMaxFenLength = 256;
// Six digits cap a counter at 999999, so the int arithmetic in ReadCounter cannot overflow.
constexpr size_t kMaxCounterDigits = 6;

bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// The pieces returned are views into `text`, so they are valid only while its buffer lives. A run
// of several spaces separates fields just as one does.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // Reached with trailing spaces; without this exit they would add an empty field and upset the
    // count of six.
    if (pos >= text.size()) break;
    // The last field has no space after it, so find returns npos and min turns that into the end
    // of the text.
    const size_t end = std::min(text.find(' ', pos), text.size());
    fields.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return fields;
}

// Ranks arrive from the eighth down, and `file` counts the squares of the current rank already
// described, so 8 means full. For "4P3" it goes 4, then 5 after the pawn on the e-file, then 8.
bool ReadPlacement(std::string_view field, Position& pos, std::string& error) {
  int rank = 7;
  int file = 0;
  for (char c : field) {
    if (c == '/') {
      // A slash needs a full rank before it and another rank below, so neither a short rank nor a
      // ninth one gets through.
      if (file != 8 || rank == 0) return Fail(error, "rank " + std::to_string(rank + 1) + " is not 8 squares");
      --rank;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return Fail(error, "rank " + std::to_string(rank + 1) + " is over 8 squares");
    } else {
      const PieceCode piece = PieceFromFenLetter(c);
      if (piece == 0) return Fail(error, "unknown piece letter in rank " + std::to_string(rank + 1));
      // Must come before Put: with `file` at 8 the square computed would no longer lie on this
      // rank.
      if (file >= 8) return Fail(error, "rank " + std::to_string(rank + 1) + " is over 8 squares");
      // No pawn can stand on the first or last rank; the engines would step off the board.
      if (TypeOf(piece) == kPawn && (rank == 0 || rank == 7)) return Fail(error, "pawn on rank " + std::to_string(rank + 1));
      pos.Put(square::At(file, rank), piece);
      ++file;
    }
  }
  // No slash follows the last rank, so its length is checked here, along with text that stops too
  // early.
  if (rank != 0 || file != 8) return Fail(error, "placement is not 8 ranks of 8 squares");
  return true;
}

bool ReadCastling(std::string_view field, CastlingRights& rights, std::string& error) {
  rights = {};
  if (field == "-") return true;
  for (char c : field) {
    bool* flag = nullptr;
    switch (c) {
      case 'K': flag = &rights.white_kingside; break;
      case 'Q': flag = &rights.white_queenside; break;
      case 'k': flag = &rights.black_kingside; break;
      case 'q': flag = &rights.black_queenside; break;
      default: return Fail(error, "bad castling field");
    }
    // Letters may come in any order, "qK" as well as "Kq", but a second "K" finds its flag already
    // set and is refused.
    if (*flag) return Fail(error, "castling letter repeated");
    *flag = true;
  }
  return true;
}

bool ReadEnPassant(std::string_view field, int& square_out, std::string& error) {
  if (field == "-") {
    square_out = -1;
    return true;
  }
  // Size and file letter are tested before the lookup, and any mismatch becomes -1. Ranks count
  // from 0, so 2 and 5 below are ranks 3 and 6.
  const int sq = field.size() == 2 && field[0] >= 'a' && field[0] <= 'h' ? square::FromName(field) : -1;
  if (sq < 0 || (square::Rank(sq) != 2 && square::Rank(sq) != 5)) return Fail(error, "bad en-passant field");
  square_out = sq;
  return true;
}

bool ReadCounter(std::string_view field, int& value, std::string& error) {
  if (field.empty() || field.size() > kMaxCounterDigits) return Fail(error, "bad move counter");
  int result = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return Fail(error, "bad move counter");
    result = result * 10 + (c - '0');
  }
  value = result;
  return true;
}

void WritePlacement(const Position& pos, std::string& out) {
  for (int rank = 7; rank >= 0; --rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const PieceCode piece = pos.At(square::At(file, rank));
      if (piece == 0) {
        ++empty;
        continue;
      }
      // The pending run of empty squares has to be written before the piece that ends it; a run
      // reaching the edge is written after the loop.
      if (empty > 0) out += static_cast<char>('0' + empty);
      empty = 0;
      out += FenLetter(piece);
    }
    if (empty > 0) out += static_cast<char>('0' + empty);
    if (rank > 0) out += '/';
  }
}

std::string CastlingText(const CastlingRights& rights) {
  std::string text;
  if (rights.white_kingside) text += 'K';
  if (rights.white_queenside) text += 'Q';
  if (rights.black_kingside) text += 'k';
  if (rights.black_queenside) text += 'q';
  return text.empty() ? "-" : text;
}

}  // namespace

FenReadResult ReadFen(std::string_view text) {
  FenReadResult result;
  if (text.size() > kMaxFenLength) {
    result.error = "text too long";
    return result;
  }
  const std::vector<std::string_view> fields = SplitFields(text);
  if (fields.size() != 6) {
    result.error = "expected 6 fields, found " + std::to_string(fields.size());
    return result;
  }
  Position pos;
  if (!ReadPlacement(fields[0], pos, result.error)) return result;
  if (fields[1] != "w" && fields[1] != "b") {
    result.error = "bad side to move";
    return result;
  }
  pos.active_side = fields[1] == "w" ? kWhite : kBlack;
  if (!ReadCastling(fields[2], pos.castling, result.error)) return result;
  if (!ReadEnPassant(fields[3], pos.enpassant_square, result.error)) return result;
  if (!ReadCounter(fields[4], pos.halfmove, result.error)) return result;
  if (!ReadCounter(fields[5], pos.fullmove, result.error)) return result;
  // The count starts at 1 and only grows.
  if (pos.fullmove == 0) {
    result.error = "full-move number 0";
    return result;
  }
  // Runs after all six fields are read, since it judges the position as a whole; an empty reason
  // means accepted.
  result.error = ImpossiblePositionReason(pos);
  if (!result.error.empty()) return result;
  DropUnusableRights(pos);
  result.position = pos;
  return result;
}

std::string WriteFen(const Position& pos) {
  std::string out;
  out.reserve(90);
  WritePlacement(pos, out);
  out += pos.active_side == kWhite ? " w " : " b ";
  out += CastlingText(pos.castling);
  out += ' ';
  out += pos.enpassant_square >= 0 ? square::Name(pos.enpassant_square) : "-";
  out += ' ' + std::to_string(pos.halfmove) + ' ' + std::to_string(pos.fullmove);
  return out;
}

// Without a space find gives npos, and substr then returns the whole text. The view shares the
// caller's buffer.
std::string_view PlacementField(std::string_view fen) { return fen.substr(0, fen.find(' ')); }

}  // namespace chess
