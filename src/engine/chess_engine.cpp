/*
 * Answers a FEN position with a move in coordinate text, from the opening books early in the game
 * and otherwise by search. GetNextMove resets the figures of the last request, loads the position,
 * tries the books and then runs Think with the thinking flag raised. A book move is used only if
 * it matches an entry of the legal move list, which is built by trying each generated move with
 * Make. A call made while a search is running returns "" and leaves that search alone.
 */
#include "engine/chess_engine.h"

#include <algorithm>

#include "engine/book_move.h"
#include "engine/book_resources.h"
#include "engine/engine_failure.h"

namespace Orlek::Chess::Engine {
namespace {

// Clears the thinking flag however the search ends.
class ThinkingScope {
 public:
  explicit ThinkingScope(std::atomic<bool>& flag) : flag_(flag) {
    flag_.store(true, std::memory_order_relaxed);
  }
  // This also runs when Think throws, so a failed search does not block the next request.
  ~ThinkingScope() { flag_.store(false, std::memory_order_relaxed); }
  ThinkingScope(const ThinkingScope&) = delete;
  ThinkingScope& operator=(const ThinkingScope&) = delete;

 private:
  std::atomic<bool>& flag_;
};

}  // namespace

// The two capacities are declared first in the class and so are set before the arrays sized from
// them. A MAX_PLY of 32 means room for at least 32 x 256 = 8192 moves.
ChessEngine::ChessEngine(const FileBook* fileBook, uint32_t seed, Sizes sizes, uint64_t nodeBudget)
    : plyCapacity_(std::max(2, sizes.MAX_PLY)),
      moveCapacity_(std::max(sizes.MAX_MOV, plyCapacity_ * kMinMovesPerPly)),
      moveList_(static_cast<size_t>(moveCapacity_)),
      pivotStack_(static_cast<size_t>(moveCapacity_) + static_cast<size_t>(plyCapacity_) + 1),
      pivotCount_(static_cast<size_t>(plyCapacity_), 0),
      moveIndexList_(static_cast<size_t>(plyCapacity_) + 1, 0),
      pv_(static_cast<size_t>(plyCapacity_) * static_cast<size_t>(plyCapacity_)),
      pvLength_(static_cast<size_t>(plyCapacity_), 0),
      book_(fileBook),
      random_(seed),
      history_(static_cast<size_t>(plyCapacity_)),
      obookmem_(&CompiledOBookData(), seed),
      pawnCache_(kPawnCacheBits),
      nodeBudget_(nodeBudget) {
  // Zero would mean a light pawn on every square, so both arrays start as EMPTY.
  color_.fill(EMPTY);
  piece_.fill(EMPTY);
}

bool ChessEngine::Initialize(std::string_view fen) {
  if (!ParseFEN(fen)) return false;
  ply_ = 0;
  heuristicHistory_.fill(0);
  std::fill(pv_.begin(), pv_.end(), Move::Empty());
  std::fill(pvLength_.begin(), pvLength_.end(), 0);
  return true;
}

// The span points into the shared move list, so generating moves for this ply again overwrites
// what it shows. The extra last entry of moveIndexList_ keeps the ply_ + 1 lookup in range.
std::span<const ValuedMove> ChessEngine::PlyMoves() const {
  const int begin = moveIndexList_[static_cast<size_t>(ply_)];
  const int end = moveIndexList_[static_cast<size_t>(ply_) + 1];
  return {moveList_.data() + begin, static_cast<size_t>(std::max(0, end - begin))};
}

std::vector<Move> ChessEngine::LegalMoves() {
  GeneratePlyMoves();
  std::vector<Move> legal;
  for (const ValuedMove& entry : PlyMoves()) {
    // Make changes nothing when it refuses, so TakeBack belongs only to moves that were made.
    if (!Make(entry.move)) continue;
    TakeBack();
    legal.push_back(entry.move);
  }
  return legal;
}

std::string ChessEngine::GetNextMove(std::string_view fen, std::string_view repetitionMoveCandidate,
                                     int depth) {
  if (Thinking()) return {};
  nodes_ = 0;
  lastScore_ = 0;
  lastDepth_ = 0;
  budgetSpent_ = false;
  if (!Initialize(fen)) return {};
  try {
    if (moves_ <= Settings_Default_OpeningBookMaxMoveNo) {
      std::string bookMove = BookMove();
      if (!bookMove.empty()) return bookMove;
    }
    repMove_ = Move::ParseRegularCAN(repetitionMoveCandidate);
    // A depth of 0 becomes 1 and a depth of 50 becomes 10.
    depth = std::clamp(depth, 1, Settings_Default_ChessEngineMaxDepth);
    ThinkingScope thinking(thinking_);
    return Think(depth).ToString();
  } catch (const EngineFailure& failure) {
    Log(EngineLogLevel::Error, std::string("ChessEngine: request failed: ") + failure.what());
    return {};
  }
}

// The in-memory book first, then the file book; a stored move that is not legal
// here (a damaged book or a key shared with another position) is passed over.
std::string ChessEngine::BookMove() {
  const int key = GetHashCode();
  if (const int16_t move = obookmem_.OBookGet(key); move > 0) {
    std::string text = LegalBookMove(move, "in-memory");
    if (!text.empty()) return text;
  }
  if (!book_) return {};
  const auto entry = book_->find(key);
  if (entry == book_->end() || entry->second.empty()) return {};
  const std::vector<int16_t>& moves = entry->second;
  return LegalBookMove(moves[static_cast<size_t>(random_.Range(0, static_cast<int>(moves.size())))], "file");
}

std::string ChessEngine::LegalBookMove(int16_t bookMove, const char* bookName) {
  // Unpacks origin and target: 13348 is 52 x 256 + 36, which is e2 to e4.
  const Move wanted{static_cast<uint8_t>(BookMoveFrom(bookMove)), static_cast<uint8_t>(BookMoveTo(bookMove)),
                    0, 0};
  for (const Move& legal : LegalMoves()) {
    if (legal == wanted) return wanted.ToString();
  }
  Log(EngineLogLevel::Warning,
      std::string("ChessEngine: ") + bookName + " book move " + wanted.ToString() + " is not legal here, ignored");
  return {};
}

}  // namespace Orlek::Chess::Engine
