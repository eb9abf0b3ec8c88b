// Saving a game into "SavedReplays.xml" (read the whole file, put the game
// first, write it back) and reading the file, with 10, 100 and 1,000 saved
// games. Both grow with the number of games; after the runs the program prints
// the cost per game and the ratio from one size to the next, which stays near
// the ratio of the sizes (10) while the cost is linear.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game_screen/replay_file.h"
#include "game_screen/replay_manager.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/xml/atomic_file.h"

namespace {

// A game of 80 plies, as a finished game is saved.
PgnReplay SampleGame(int index) {
  PgnReplay r;
  r.p1_raw = std::string(88, 'A');
  r.p2_raw = std::string(88, 'B');
  r.fen_final = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 6";
  r.timestamp = 63'800'000'000 + index;
  static const char* kPlies[] = {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6"};
  for (int i = 0; i < 80; ++i) r.pgn_moves.emplace_back(kPlies[i % 8]);
  r.gamecond = "W_CHECKMATE";
  r.player_side = 1;
  r.p2_name = "Opponent " + std::to_string(index);
  r.p2_flag = "de";
  r.p2_loc = "Berlin";
  r.p1_time = "612";
  r.p2_time = "587";
  r.game_mode = GameMode::Online;
  r.elo_delta = 12;
  r.game_outcome = 1.0f;
  return r;
}

struct ReplayDevice {
  explicit ReplayDevice(int games) {
    host.Run([&] { replays = &platform::GameObject::Create("ReplayManager").AddComponent<ReplayManager>(); });
    for (int i = 0; i < games; ++i) list.push_back(SampleGame(i));
    Reset();
  }
  void Reset() { platform::WriteFileAtomically(replays->path, replay_file::Write(list)); }

  platform::HeadlessHost host;
  ReplayManager* replays = nullptr;
  std::vector<PgnReplay> list;
};

void BM_SaveReplay(benchmark::State& state) {
  ReplayDevice device(static_cast<int>(state.range(0)) - 1);
  const PgnReplay game = SampleGame(-1);
  for (auto _ : state) {
    device.host.Run([&] {
      benchmark::DoNotOptimize(device.replays->SavePgnReplay(game));
    });
    state.PauseTiming();
    device.Reset();
    state.ResumeTiming();
  }
}

void BM_ReadReplays(benchmark::State& state) {
  ReplayDevice device(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    device.host.Run([&] { benchmark::DoNotOptimize(device.replays->DeserializeFromXML()); });
  }
}

BENCHMARK(BM_SaveReplay)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadReplays)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration by name and size, to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      const std::string name = run.run_name.function_name;
      const int games = std::stoi(run.run_name.args);
      times_[name][games] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    std::printf("\nCost per game and growth from one size to the next (linear: about 10x):\n");
    for (const auto& [name, by_games] : times_) {
      const double* previous = nullptr;
      int previous_games = 0;
      for (const auto& [games, time] : by_games) {
        std::printf("  %-16s %5d games: %10.2f us, %8.3f us a game", name.c_str(), games, time, time / games);
        if (previous != nullptr) std::printf(", %.1fx the %d-game time", time / *previous, previous_games);
        std::printf("\n");
        previous = &time;
        previous_games = games;
      }
    }
  }

 private:
  std::map<std::string, std::map<int, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
