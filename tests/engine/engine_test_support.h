#pragma once
// Shared fixture of the engine suites: a current device (the file book is read
// through its resources, and the engine manager reads its clock) on a clock that
// does not move, and small helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/chess_engine.h"
#include "platform/core/clock.h"
#include "platform/runtime/device_context.h"

namespace engine_test {

using Orlek::Chess::Engine::ChessEngine;
using Orlek::Chess::Engine::Move;

inline constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : device_(Options(clock_)), scope_(device_) {}

  static platform::DeviceOptions Options(platform::ManualClock& clock) {
    platform::DeviceOptions options;
    options.clock = &clock;
    return options;
  }

  // An engine of the given sizes, as the engine manager builds them.
  static ChessEngine MakeEngine(int maxPly = 32, int maxMov = 1280, uint32_t seed = 7) {
    return ChessEngine(true, seed, {maxPly, maxMov});
  }

  platform::ManualClock clock_{638'000'000'000'000'000};
  platform::DeviceContext device_;
  platform::CurrentContextScope scope_;
};

inline std::vector<std::string> LegalMoveTexts(ChessEngine& engine) {
  std::vector<std::string> texts;
  for (const Move& move : engine.LegalMoves()) texts.push_back(move.ToString());
  std::sort(texts.begin(), texts.end());
  return texts;
}

inline uint64_t Perft(ChessEngine& engine, int depth) {
  if (depth == 0) return 1;
  engine.GeneratePlyMoves();
  // Deeper plies write after this stretch, so the view stays valid.
  const auto moves = engine.PlyMoves();
  uint64_t nodes = 0;
  for (const auto& entry : moves) {
    if (!engine.Make(entry.move)) continue;
    nodes += Perft(engine, depth - 1);
    engine.TakeBack();
  }
  return nodes;
}

}  // namespace engine_test
