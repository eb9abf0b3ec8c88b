#pragma once
// Shared fixture of the engine suites: engines built as the game builds them, with
// the file book the game ships (read here from the asset, as no device is needed),
// a capture of an engine's log lines, and small helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/book_resources.h"
#include "engine/chess_engine.h"
#include "engine/engine_log.h"
#include "engine/file_book.h"

namespace engine_test {

using Orlek::Chess::Engine::ChessEngine;
using Orlek::Chess::Engine::Move;

inline constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The file book asset the build writes, read once; null when it is missing.
inline const Orlek::Chess::Engine::FileBook* AssetFileBook() {
  static const std::optional<Orlek::Chess::Engine::FileBook> book = Orlek::Chess::Engine::LoadFileBook(
      std::string(ASSETS_DIR) + "/" + std::string(Orlek::Chess::Engine::kFileBookResource));
  return book ? &*book : nullptr;
}

class EngineTest : public ::testing::Test {
 protected:
  // An engine of the given sizes, as the engine manager builds them.
  static ChessEngine MakeEngine(int maxPly = 32, int maxMov = 1280, uint32_t seed = 7) {
    return ChessEngine(AssetFileBook(), seed, {maxPly, maxMov});
  }
};

// Collects the lines logged while it lives: by the engine it is given, whose sink
// it is until then, or by a reader handed its Sink().
class EngineLogCapture {
 public:
  EngineLogCapture() = default;
  explicit EngineLogCapture(ChessEngine& engine) : engine_(&engine) { engine.SetLog(Sink()); }
  ~EngineLogCapture() {
    if (engine_) engine_->SetLog({});
  }
  EngineLogCapture(const EngineLogCapture&) = delete;
  EngineLogCapture& operator=(const EngineLogCapture&) = delete;

  Orlek::Chess::Engine::EngineLog Sink() {
    return [this](Orlek::Chess::Engine::EngineLogLevel, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(text);
    };
  }
  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  bool Contains(std::string_view fragment) const {
    const std::vector<std::string> lines = Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
  }

 private:
  ChessEngine* engine_ = nullptr;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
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
