#include "engine/opening_book_builder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>

#include "engine/book_move.h"
#include "engine/chess_engine.h"
#include "engine/san_reader.h"

namespace Orlek::Chess::Engine {
namespace {

constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Lines are short; this also keeps a replay inside the engine's ply capacity.
constexpr size_t kMaxLinePlies = 24;

// A move stored for a position and how many lines play it there.
struct LineCount {
  int16_t move;
  int lines;
};
// Moves stored for one position key, in the order the lines first played them.
using BookEntries = std::map<int, std::vector<LineCount>>;

// A move's share of the draws follows how many lines play it, with the most
// played move of a position stored up to this many times; every move at least
// once. The file book takes the most copies that keep it within its records.
constexpr int kMostCopies = 8;

struct Builder {
  ChessEngine engine{nullptr, 0};
  BookEntries memory;
  BookEntries file;
  // What each key stands for, to catch two positions sharing one key.
  std::map<int, std::string> positionOfKey;
  std::string error;
};

std::string PositionIdentity(const ChessEngine& engine) {
  static constexpr char kLetters[] = "pnbrqk";
  std::string id;
  for (int square = 0; square < ChessEngine::SQUARE_NO; ++square) {
    const int color = engine.ColorAt(square);
    if (color == ChessEngine::EMPTY) {
      id += '.';
    } else {
      const char letter = kLetters[engine.PieceAt(square)];
      id += color == ChessEngine::LIGHT ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
  }
  id += engine.Side() == ChessEngine::LIGHT ? " w " : " b ";
  id += std::to_string(engine.Castle()) + " " + std::to_string(engine.Ep());
  return id;
}

void AddMove(BookEntries& entries, int key, int16_t move) {
  std::vector<LineCount>& moves = entries[key];
  for (LineCount& known : moves) {
    if (known.move == move) {
      ++known.lines;
      return;
    }
  }
  moves.push_back(LineCount{move, 1});
}

// The moves of one position, each repeated by its weight, in first-played order.
// Weights are scaled to the most played move and divided by their common factor,
// so a position whose moves are all played equally stores each once.
std::vector<int16_t> WeightedMoves(const std::vector<LineCount>& moves, int mostCopies) {
  int most = 0;
  for (const LineCount& m : moves) most = std::max(most, m.lines);
  std::vector<int> copies;
  int common = 0;
  for (const LineCount& m : moves) {
    const int scaled = static_cast<int>(std::lround(static_cast<double>(m.lines) * mostCopies / most));
    copies.push_back(std::max(1, scaled));
    common = std::gcd(common, copies.back());
  }
  std::vector<int16_t> out;
  for (size_t i = 0; i < moves.size(); ++i) out.insert(out.end(), static_cast<size_t>(copies[i] / common), moves[i].move);
  return out;
}

// "12." and "12..." stand alone or in front of a move ("1.e4").
std::string WithoutMoveNumber(const std::string& token) {
  size_t digits = 0;
  while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits]))) ++digits;
  size_t dots = digits;
  while (dots < token.size() && token[dots] == '.') ++dots;
  return digits > 0 && dots > digits ? token.substr(dots) : token;
}

std::vector<std::string> MoveTokens(const std::string& line) {
  std::istringstream words(line.substr(0, line.find('#')));
  std::vector<std::string> tokens;
  for (std::string word; words >> word;) {
    std::string move = WithoutMoveNumber(word);
    if (!move.empty()) tokens.push_back(std::move(move));
  }
  return tokens;
}

bool RecordPosition(Builder& b, int16_t move, bool inMemoryBook) {
  const int key = b.engine.GetHashCode();
  if (key == 0) {
    b.error = "position key 0";
    return false;
  }
  const std::string identity = PositionIdentity(b.engine);
  const auto [known, inserted] = b.positionOfKey.emplace(key, identity);
  if (!inserted && known->second != identity) {
    b.error = "key " + std::to_string(key) + " shared by two positions";
    return false;
  }
  AddMove(b.file, key, move);
  if (inMemoryBook) AddMove(b.memory, key, move);
  return true;
}

bool ReplayLine(Builder& b, const std::vector<std::string>& sans, bool inMemoryBook) {
  if (sans.size() > kMaxLinePlies) {
    b.error = "line longer than " + std::to_string(kMaxLinePlies) + " plies";
    return false;
  }
  b.engine.Initialize(kStartFen);
  for (size_t ply = 0; ply < sans.size(); ++ply) {
    const std::optional<Move> move = ReadSanMove(b.engine, sans[ply], &b.error);
    if (!move) return false;
    const int fullMove = 1 + static_cast<int>(ply / 2);
    if (fullMove <= ChessEngine::Settings_Default_OpeningBookMaxMoveNo &&
        !RecordPosition(b, MakeBookMove(move->from, move->to), inMemoryBook)) {
      b.error += " (before " + sans[ply] + ")";
      return false;
    }
    b.engine.Make(*move);
  }
  return true;
}

OBookData ToMemoryBook(const BookEntries& entries) {
  OBookData data;
  int previousKey = 0;
  for (const auto& [key, moves] : entries) {
    const std::vector<int16_t> weighted = WeightedMoves(moves, kMostCopies);
    data.ob_idx.push_back(key - previousKey);
    data.ob_idx.push_back(static_cast<int32_t>(weighted.size()));
    data.ob_moves.insert(data.ob_moves.end(), weighted.begin(), weighted.end());
    previousKey = key;
  }
  return data;
}

std::vector<BookRecord> ToFileRecords(const BookEntries& entries, int mostCopies) {
  std::vector<BookRecord> records;
  for (const auto& [key, moves] : entries) {
    for (int16_t move : WeightedMoves(moves, mostCopies)) records.push_back(BookRecord{key, move});
  }
  return records;
}

std::vector<BookRecord> FittingFileRecords(const BookEntries& entries) {
  std::vector<BookRecord> records;
  for (int mostCopies = kMostCopies; mostCopies >= 1; --mostCopies) {
    records = ToFileRecords(entries, mostCopies);
    if (records.size() <= static_cast<size_t>(kBookFileRecords)) break;
  }
  return records;
}

}  // namespace

std::optional<OpeningBooks> BuildOpeningBooks(const std::vector<OpeningSource>& sources, std::string* error) {
  Builder b;
  for (const OpeningSource& source : sources) {
    std::istringstream lines(source.text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
      ++lineNumber;
      const std::vector<std::string> sans = MoveTokens(line);
      if (sans.empty()) continue;
      if (!ReplayLine(b, sans, source.inMemoryBook)) {
        if (error) *error = source.name + ":" + std::to_string(lineNumber) + ": " + b.error;
        return std::nullopt;
      }
    }
  }
  OpeningBooks books{ToMemoryBook(b.memory), FittingFileRecords(b.file), static_cast<int>(b.file.size())};
  if (books.fileRecords.size() > static_cast<size_t>(kBookFileRecords)) {
    if (error) *error = "the file book holds more than " + std::to_string(kBookFileRecords) + " records";
    return std::nullopt;
  }
  return books;
}

}  // namespace Orlek::Chess::Engine
