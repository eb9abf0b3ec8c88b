// Asks the local engine for one move:
//   engine-move --fen FEN (--level N | --depth N) [--seed N]
// --level plays as the game does at that difficulty (books, weak mode, depth);
// --depth searches one full engine to that depth. --seed fixes the random draws
// and the book generators' clock seed; without it every run draws the same book
// moves, as the headless clock starts at the same time. Levels run 0..9, depths
// 1..10. Prints "move M" and "nodes N".
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/chess_engine.h"
#include "engine/engine_level.h"
#include "platform/core/clock.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/game_object.h"
#include "rules/orlek_manager.h"
#include "platform_engine_log/platform_engine_log.h"
#include "rules/shared_file_book.h"

namespace {

using Orlek::Chess::Engine::ChessEngine;

struct Request {
  std::string fen;
  std::optional<int> level;
  std::optional<int> depth;
  std::optional<int64_t> seed;
};

struct Answer : EngineAnswerReceiver {
  void OnEngineAnswer(const std::string& move) override { text = move; }
  std::string text;
};

std::optional<int64_t> ReadNumber(std::string_view text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Request> ReadRequest(int argc, char** argv) {
  Request request;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const std::string_view value = argv[i + 1];
    if (flag == "--fen") {
      request.fen = value;
      continue;
    }
    const std::optional<int64_t> number = ReadNumber(value);
    if (!number) return std::nullopt;
    if (flag == "--level") {
      if (*number < 0 || *number > Orlek::Chess::Engine::kHighestLevel) return std::nullopt;
      request.level = static_cast<int>(*number);
    } else if (flag == "--depth") {
      if (*number < 1 || *number > ChessEngine::Settings_Default_ChessEngineMaxDepth) return std::nullopt;
      request.depth = static_cast<int>(*number);
    } else if (flag == "--seed") {
      request.seed = *number;
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || request.fen.empty() || request.level.has_value() == request.depth.has_value()) {
    return std::nullopt;
  }
  return request;
}

void Print(const std::string& move, uint64_t nodes) {
  std::printf("move %s\nnodes %llu\n", move.empty() ? "(none)" : move.c_str(),
              static_cast<unsigned long long>(nodes));
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Request> request = ReadRequest(argc, argv);
  if (!request) {
    std::fprintf(stderr, "usage: engine-move --fen FEN (--level 0..9 | --depth 1..10) [--seed N]\n");
    return 2;
  }
  platform::ManualClock clock(request->seed.value_or(0));
  platform::DeviceOptions options;
  if (request->seed) {
    options.clock = &clock;
    options.random_seed = static_cast<uint64_t>(*request->seed);
  }
  platform::HeadlessHost host(options);
  return host.Run([&] {
    std::string move;
    uint64_t nodes = 0;
    if (request->depth) {
      ChessEngine engine(SharedFileBook(), static_cast<uint32_t>(platform::DeviceContext::Current().clock().LocalTicks()));
      engine.SetLog(PlatformEngineLog());
      move = engine.GetNextMove(request->fen, "", *request->depth);
      nodes = engine.Nodes();
    } else {
      Answer answer;
      auto& manager = platform::GameObject::Create("engine").AddComponent<OrlekManager>();
      manager.SetChessManager(&answer);
      manager.InitEngineDifficulty(*request->level);
      manager.EngineMove(request->fen);
      move = answer.text;
      nodes = manager.lastEngine() ? manager.lastEngine()->Nodes() : 0;
    }
    Print(move, nodes);
    return move.empty() ? 1 : 0;
  });
}
