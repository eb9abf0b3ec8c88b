// Speed of the rules core: legal move generation, making and taking back a
// move, the move-code tables the board view reads, and perft in nodes a second
// on the start position, Kiwipete and a rook-and-pawns endgame.
#include <benchmark/benchmark.h>

#include "chess/fen.h"
#include "chess/move_codes.h"
#include "chess/movegen.h"
#include "chess/perft.h"

using namespace chess;

namespace {

const char* const kPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
};

Position PositionAt(int index) { return *ReadFen(kPositions[index]).position; }

void BM_GenerateLegalMoves(benchmark::State& state) {
  const Position pos = PositionAt(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MoveList moves;
    GenerateLegalMoves(pos, moves);
    benchmark::DoNotOptimize(moves.size());
  }
}
BENCHMARK(BM_GenerateLegalMoves)->DenseRange(0, 2)->MinTime(0.1);

void BM_MakeAndTakeBack(benchmark::State& state) {
  Position pos = PositionAt(static_cast<int>(state.range(0)));
  MoveList moves;
  GenerateLegalMoves(pos, moves);
  for (auto _ : state) {
    for (const Move& move : moves) {
      const Position::Undo undo = pos.Make(move);
      benchmark::DoNotOptimize(pos);
      pos.TakeBack(move, undo);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(moves.size()));
}
BENCHMARK(BM_MakeAndTakeBack)->DenseRange(0, 2)->MinTime(0.1);

void BM_MoveCodeTables(benchmark::State& state) {
  const Position pos = PositionAt(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeMoveCodes(pos, true));
}
BENCHMARK(BM_MoveCodeTables)->DenseRange(0, 2)->MinTime(0.1);

// Depths of some millions of nodes: long enough to time, short enough to keep
// the whole program within a few seconds.
void BM_Perft(benchmark::State& state, const char* fen, int depth) {
  const Position pos = *ReadFen(fen).position;
  uint64_t nodes = 0;
  for (auto _ : state) nodes += Perft(pos, depth);
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_Perft, start_d5, kPositions[0], 5)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK_CAPTURE(BM_Perft, kiwipete_d4, kPositions[1], 4)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK_CAPTURE(BM_Perft, endgame_d6, "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace
