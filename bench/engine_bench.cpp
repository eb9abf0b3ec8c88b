// Search speed of the local engine at the full-engine levels 3 to 6, and at depth
// 6 where a search runs long enough to compare with other engines: nodes per
// second and time per move over a fixed set of middle-game positions (past the
// books, so every move is searched).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/chess_engine.h"
#include "engine/engine_level.h"
#include "engine/engine_sizes.h"

namespace {

using Orlek::Chess::Engine::ChessEngine;
using Orlek::Chess::Engine::EngineLevelFor;

constexpr const char* kPositions[] = {
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 6",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 10",
    "r1bq1rk1/pp2bppp/2n1pn2/2pp4/3P4/2PBPN2/PP1N1PPP/R1BQ1RK1 w - - 0 8",
    "2kr3r/ppp2ppp/2n5/3q4/3P4/2P2N2/P4PPP/R2QR1K1 b - - 0 15",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "6k1/5p2/6p1/8/8/1P6/P4PPK/8 w - - 0 40",
};
constexpr int kPositionCount = static_cast<int>(std::size(kPositions));

void SearchPositions(benchmark::State& state, int depth) {
  ChessEngine engine(nullptr, 1, Orlek::Chess::Engine::kFullEngine);
  uint64_t nodes = 0;
  int64_t moves = 0;
  for (auto _ : state) {
    for (const char* fen : kPositions) {
      benchmark::DoNotOptimize(engine.GetNextMove(fen, "", depth));
      nodes += engine.Nodes();
    }
    moves += kPositionCount;
  }
  state.counters["nodes_per_second"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["seconds_per_move"] = benchmark::Counter(
      static_cast<double>(moves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["nodes_per_move"] = static_cast<double>(nodes) / static_cast<double>(moves ? moves : 1);
}

void BM_EngineLevel(benchmark::State& state) {
  SearchPositions(state, EngineLevelFor(static_cast<int>(state.range(0))).depth);
}

void BM_EngineDepth(benchmark::State& state) { SearchPositions(state, static_cast<int>(state.range(0))); }

BENCHMARK(BM_EngineLevel)->DenseRange(3, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineDepth)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
