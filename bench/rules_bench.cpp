// Speed of the rules core: legal move generation, making and taking back a
// move, the move-code tables the board view reads, and perft.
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
BENCHMARK(BM_GenerateLegalMoves)->DenseRange(0, 2);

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
BENCHMARK(BM_MakeAndTakeBack)->DenseRange(0, 2);

void BM_MoveCodeTables(benchmark::State& state) {
  const Position pos = PositionAt(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeMoveCodes(pos, true));
}
BENCHMARK(BM_MoveCodeTables)->DenseRange(0, 2);

void BM_Perft(benchmark::State& state) {
  const Position pos = PositionAt(1);
  uint64_t nodes = 0;
  for (auto _ : state) nodes = Perft(pos, static_cast<int>(state.range(0)));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(nodes));
}
BENCHMARK(BM_Perft)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
