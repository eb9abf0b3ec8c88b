// Reading a position from FEN text, checked as a whole before anything changes.
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "engine/chess_engine.h"
#include "engine/parsed_fen.h"

namespace Orlek::Chess::Engine {
namespace {

constexpr size_t kMaxLoggedFen = 120;
// Nine digits always fit an int.
constexpr size_t kMaxCounterDigits = 9;

// The views point into the text, so it must outlive them. A run of white space counts as one
// separator, and white space at either end adds no empty field.
std::vector<std::string_view> SplitOnWhiteSpace(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) fields.push_back(text.substr(start, i - start));
  }
  return fields;
}

// Case is ignored here; ReadBoard takes the side from it. Returns -1 for a letter that names no
// piece.
int PieceKind(char letter) {
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'p': return ChessEngine::PAWN;
    case 'n': return ChessEngine::KNIGHT;
    case 'b': return ChessEngine::BISHOP;
    case 'r': return ChessEngine::ROOK;
    case 'q': return ChessEngine::QUEEN;
    case 'k': return ChessEngine::KING;
    default: return -1;
  }
}

// Eight ranks of eight squares from rank 8 down; pawns never stand on the first
// or last rank, where the move generator would step off the board.
const char* ReadBoard(std::string_view field, ParsedFen& out) {
  // Digits in the text only move the file on, so the squares they skip have to be empty
  // beforehand.
  out.color.fill(ChessEngine::EMPTY);
  out.piece.fill(ChessEngine::EMPTY);
  int row = 0;
  int file = 0;
  for (char c : field) {
    if (c == '/') {
      if (file != 8) return "rank without 8 squares";
      if (++row > 7) return "more than 8 ranks";
      file = 0;
    } else if (c >= '1' && c <= '8') {
      // For 4P3 the file goes to 4, the pawn makes it 5, and the 3 brings it to 8, a full rank.
      file += c - '0';
      if (file > 8) return "rank with more than 8 squares";
    } else {
      const int kind = PieceKind(c);
      if (kind < 0) return "unknown piece letter";
      if (file >= 8) return "rank with more than 8 squares";
      if (kind == ChessEngine::PAWN && (row == 0 || row == 7)) return "pawn on the first or last rank";
      // Row 0 is rank 8, so e1 is row 7, file 4: square 60.
      const int square = row * 8 + file;
      out.color[square] =
          std::isupper(static_cast<unsigned char>(c)) ? ChessEngine::LIGHT : ChessEngine::DARK;
      out.piece[square] = kind;
      ++file;
    }
  }
  // No slash follows the last rank, so its width is checked only here, along with a board that
  // ends early.
  if (row != 7 || file != 8) return "board without 64 squares";
  return nullptr;
}

// Each letter has its own bit, so KQkq in any order gives 15 and a lone dash gives 0.
const char* ReadCastling(std::string_view field, ParsedFen& out) {
  out.castle = 0;
  if (field == "-") return nullptr;
  for (char c : field) {
    int right = 0;
    switch (c) {
      case 'K': right = 1; break;
      case 'Q': right = 2; break;
      case 'k': right = 4; break;
      case 'q': right = 8; break;
      default: return "unknown castling letter";
    }
    if (out.castle & right) return "castling letter repeated";
    out.castle |= right;
  }
  return nullptr;
}

// The target square behind a pawn that has just stepped twice, on rank 3 or 6;
// a square no pawn can just have passed is dropped afterwards.
const char* ReadEnPassant(std::string_view field, ParsedFen& out) {
  out.ep = -1;
  if (field == "-") return nullptr;
  if (field.size() != 2 || field[0] < 'a' || field[0] > 'h') return "bad en-passant square";
  if (field[1] != '3' && field[1] != '6') return "en-passant square not on rank 3 or 6";
  // For e3 this is 5 * 8 + 4 = 44, for e6 it is 2 * 8 + 4 = 20.
  out.ep = ('8' - field[1]) * 8 + (field[0] - 'a');
  return nullptr;
}

// Accepts digits alone, so a sign is refused. With the length capped as well, from_chars cannot
// fail and its result needs no check; value stays untouched when this returns false.
bool ReadCounter(std::string_view field, int& value) {
  if (field.empty() || field.size() > kMaxCounterDigits) return false;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
  }
  std::from_chars(field.data(), field.data() + field.size(), value);
  return true;
}

// Returns null when all six fields are read, otherwise the reason for the first failure, with out
// then possibly only partly filled.
const char* ReadFen(std::string_view fen, ParsedFen& out) {
  const std::vector<std::string_view> fields = SplitOnWhiteSpace(fen);
  if (fields.size() != 6) return "not six fields";
  if (const char* error = ReadBoard(fields[0], out)) return error;
  if (fields[1] == "w") {
    out.side = ChessEngine::LIGHT;
  } else if (fields[1] == "b") {
    out.side = ChessEngine::DARK;
  } else {
    return "side to move is neither w nor b";
  }
  if (const char* error = ReadCastling(fields[2], out)) return error;
  if (const char* error = ReadEnPassant(fields[3], out)) return error;
  if (!ReadCounter(fields[4], out.fifty)) return "half-move clock is not a number";
  if (!ReadCounter(fields[5], out.moves)) return "full-move number is not a number";
  // Full moves are counted from 1.
  if (out.moves == 0) return "full-move number is 0";
  return nullptr;
}

// Control bytes in a refused text would break the log line.
std::string LoggableFen(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // The cast keeps bytes from 0x80 up out of this test; as negative chars they would count as
    // below 0x20.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return out;
}

}  // namespace

// The engine's board stays untouched until the text has been read and ImpossiblePositionReason has
// raised no objection. InCheck works on the engine's own board, so a position refused for check is
// loaded first and then replaced by the saved one.
bool ChessEngine::ParseFEN(std::string_view fen) {
  ParsedFen parsed;
  const char* error = ReadFen(fen, parsed);
  if (!error) error = ImpossiblePositionReason(parsed);
  if (!error) {
    DropUnusableRights(parsed);
    const ParsedFen before = CurrentFields();
    LoadFields(parsed);
    // Else the side to move could take the king.
    if (InCheck(xside_)) {
      error = "the side not to move is in check";
      LoadFields(before);
    }
  }
  if (error) {
    Log(EngineLogLevel::Warning,
        std::string("ChessEngine: FEN rejected (") + error + "): " + LoggableFen(fen.substr(0, kMaxLoggedFen)));
    return false;
  }
  return true;
}

// Filled by position, so the order here has to follow the members of ParsedFen.
ParsedFen ChessEngine::CurrentFields() const {
  return ParsedFen{color_, piece_, side_, castle_, ep_, fifty_, moves_};
}

// RebuildSquareSets derives the sets from the two arrays, so both must be assigned before it runs.
void ChessEngine::LoadFields(const ParsedFen& parsed) {
  color_ = parsed.color;
  piece_ = parsed.piece;
  RebuildSquareSets();
  side_ = parsed.side;
  xside_ = side_ ^ 1;
  castle_ = parsed.castle;
  ep_ = parsed.ep;
  fifty_ = parsed.fifty;
  moves_ = parsed.moves;
}

}  // namespace Orlek::Chess::Engine
