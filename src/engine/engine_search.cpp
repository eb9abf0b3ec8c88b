// Iterative deepening over an alpha-beta search with check extension and a
// capture search at the leaves. No transposition table; the cost is bounded by
// the depth, by MAX_PLY and by the node budget of the request.
#include "engine/chess_engine.h"
#include "engine/engine_failure.h"

namespace Orlek::Chess::Engine {

namespace {
constexpr int kPvBonus = 10'000'000;
// The half-move clock value at which the engine counts a line as drawn.
constexpr int kFiftyMoveDraw = 100;

// Thrown at the node past the budget; Think catches it at the root.
struct NodeBudgetSpent {};
}  // namespace

Move ChessEngine::Think(int depth) {
  Move best = Move::Empty();
  try {
    for (int d = 1; d <= depth; ++d) {
      followPV_ = true;
      const int score = Search(-kMateScore, kMateScore, d);
      best = PV(0, 0);
      lastScore_ = score;
      lastDepth_ = d;
      if (score > kMateFound || score < -kMateFound) break;
    }
  } catch (const NodeBudgetSpent&) {
    budgetSpent_ = true;
    TakeBackToRoot();
    // Before any iteration finished: the best root move of the one under way,
    // else the move the search would have tried first.
    if (best == Move::Empty()) best = PV(0, 0) == Move::Empty() ? FirstOrderedLegalMove() : PV(0, 0);
  }
  return best;
}

void ChessEngine::CountNode() {
  if (!thinking_.load(std::memory_order_relaxed)) throw EngineFailure("search stopped");
  if (++nodes_ > nodeBudget_) throw NodeBudgetSpent{};
}

void ChessEngine::TakeBackToRoot() {
  while (ply_ > 0) TakeBack();
}

Move ChessEngine::FirstOrderedLegalMove() {
  GeneratePlyMoves();
  QuickSortMoveList(moveIndexList_[ply_], moveIndexList_[ply_ + 1] - 1);
  for (const ValuedMove& entry : PlyMoves()) {
    if (!Make(entry.move)) continue;
    TakeBack();
    return entry.move;
  }
  return Move::Empty();
}

int ChessEngine::Search(int alpha, int beta, int depth) {
  if (depth <= 0) return QuiescentSearch(alpha, beta);
  CountNode();
  pvLength_[ply_] = ply_;
  // The root move that would repeat a position counts as a draw.
  if (ply_ == 1 && history_[0].move == repMove_) return 0;
  if (ply_ >= plyCapacity_ - 1) return Evaluate();

  const bool inCheck = InCheck(side_);
  GeneratePlyMoves();
  if (followPV_) SortPV();
  StartOrderedMoves();

  const int extended = inCheck ? depth + 1 : depth;
  bool anyLegal = false;
  for (int i = moveIndexList_[ply_]; i < moveIndexList_[ply_ + 1]; ++i) {
    const Move move = moveList_[static_cast<size_t>(NextOrderedMove(i))].move;
    if (!Make(move)) continue;
    anyLegal = true;
    const int score = -Search(-beta, -alpha, extended - 1);
    TakeBack();
    if (score <= alpha) continue;
    heuristicHistory_[move.from * 64 + move.to] += extended;
    if (score >= beta) {
      // At the root the move that fails high is the answer: returning beta
      // alone would leave the previous move, or none, to be played.
      if (ply_ == 0) UpdatePV(move);
      return beta;
    }
    alpha = score;
    UpdatePV(move);
  }
  if (!anyLegal) return inCheck ? ply_ - kMateScore : 0;
  if (fifty_ >= kFiftyMoveDraw) return 0;
  return alpha;
}

int ChessEngine::QuiescentSearch(int alpha, int beta) {
  CountNode();
  pvLength_[ply_] = ply_;
  const int standPat = Evaluate();
  if (ply_ >= plyCapacity_ - 1) return standPat;
  if (standPat >= beta) return beta;
  if (standPat > alpha) alpha = standPat;

  GeneratePlyCaptureMoves();
  if (followPV_) SortPV();
  StartOrderedMoves();

  for (int i = moveIndexList_[ply_]; i < moveIndexList_[ply_ + 1]; ++i) {
    const Move move = moveList_[static_cast<size_t>(NextOrderedMove(i))].move;
    if (!Make(move)) continue;
    const int score = -QuiescentSearch(-beta, -alpha);
    TakeBack();
    if (score <= alpha) continue;
    if (score >= beta) return beta;
    alpha = score;
    UpdatePV(move);
  }
  return alpha;
}

void ChessEngine::UpdatePV(Move move) {
  PV(ply_, ply_) = move;
  for (int q = ply_ + 1; q < pvLength_[ply_ + 1]; ++q) PV(ply_, q) = PV(ply_ + 1, q);
  pvLength_[ply_] = pvLength_[ply_ + 1];
}

// Puts the previous iteration's move for this ply first, while the search is
// still on that line.
void ChessEngine::SortPV() {
  followPV_ = false;
  const Move wanted = PV(0, ply_);
  for (int i = moveIndexList_[ply_]; i < moveIndexList_[ply_ + 1]; ++i) {
    ValuedMove& entry = moveList_[static_cast<size_t>(i)];
    if (entry.move == wanted) {
      followPV_ = true;
      entry.score += kPvBonus;
      return;
    }
  }
}

// Descending by score. Not stable: among equal scores the partition steps and
// the generation order decide.
void ChessEngine::QuickSortMoveList(int from, int to) {
  while (from < to) {
    const int pivot = PartitionMoveList(from, to);
    QuickSortMoveList(from, pivot - 1);
    from = pivot + 1;
  }
}

// The search takes the ply's moves in the order QuickSortMoveList gives them, but
// sorts only as far as it reads: a cut-off after the first moves leaves the rest
// unsorted. The sort of one range never looks outside it, so putting off the
// ranges right of each pivot until they are reached ends in the same order.
// The ply keeps a stack of the pivots still ahead, nearest on top, starting with
// one past its last move.
void ChessEngine::StartOrderedMoves() {
  pivotStack_[static_cast<size_t>(moveIndexList_[ply_] + ply_)] = moveIndexList_[ply_ + 1];
  pivotCount_[ply_] = 1;
}

// Settles the entry at `index`, the one after the last settled, and answers it.
int ChessEngine::NextOrderedMove(int index) {
  int* pivots = pivotStack_.data() + moveIndexList_[ply_] + ply_;
  int& count = pivotCount_[ply_];
  while (pivots[count - 1] != index) {
    const int last = pivots[count - 1] - 1;
    pivots[count++] = last == index ? index : PartitionMoveList(index, last);
  }
  --count;
  return index;
}

int ChessEngine::PartitionMoveList(int from, int to) {
  auto score = [this](int i) { return moveList_[static_cast<size_t>(i)].score; };
  auto swapEntries = [this](int a, int b) {
    std::swap(moveList_[static_cast<size_t>(a)], moveList_[static_cast<size_t>(b)]);
  };
  const int pivot = score(from);
  int i = from + 1;
  int j = to;
  while (i <= j) {
    while (i <= j && score(i) > pivot) ++i;
    while (j >= i && score(j) <= pivot) --j;
    if (i < j) swapEntries(i++, j--);
  }
  swapEntries(from, j);
  return j;
}

}  // namespace Orlek::Chess::Engine
