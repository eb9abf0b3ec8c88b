// The engine's position text reader, and the engine on what it accepts. An
// accepted position has the side not to move out of check; its legal moves are
// taken back exactly; a shallow search answers one of them; and wherever the
// rules core accepts a text the engine accepts it too, with the same number of
// legal moves.
#include <algorithm>
#include <vector>

#include "chess/fen.h"
#include "chess/movegen.h"
#include "engine/chess_engine.h"
#include "engine_errors_only.h"
#include "fuzz_check.h"

namespace {

using Orlek::Chess::Engine::ChessEngine;
using Orlek::Chess::Engine::Move;

// Small sizes and a small budget keep one run short; the engine is built once.
ChessEngine& Engine() {
  static ChessEngine* engine = [] {
    auto* built = new ChessEngine(nullptr, 1, {8, 8 * 256}, 20'000);
    built->SetLog(fuzz::EngineErrorsOnly());
    return built;
  }();
  return *engine;
}

size_t RulesCoreMoveCount(const chess::Position& pos) {
  chess::MoveList moves;
  chess::GenerateLegalMoves(pos, moves);
  return moves.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::AsText(data, size));
  ChessEngine& engine = Engine();
  const bool accepted = engine.Initialize(text);
  const chess::FenReadResult rules = chess::ReadFen(text);
  if (rules.position) FUZZ_CHECK(accepted, text);
  if (!accepted) return 0;

  FUZZ_CHECK(!engine.InCheck(engine.XSide()), text);
  const int key = engine.GetHashCode();
  FUZZ_CHECK(key >= 0, text);
  const std::vector<Move> legal = engine.LegalMoves();
  for (const Move& move : legal) {
    FUZZ_CHECK(engine.Make(move), text + " " + move.ToString());
    engine.TakeBack();
    FUZZ_CHECK(engine.GetHashCode() == key, text + " " + move.ToString());
  }
  if (rules.position) FUZZ_CHECK(legal.size() == RulesCoreMoveCount(*rules.position), text);

  const std::string answer = engine.GetNextMove(text, "", 2);
  const bool answerIsLegal =
      std::any_of(legal.begin(), legal.end(), [&](const Move& m) { return m.ToString() == answer; });
  FUZZ_CHECK(legal.empty() ? answer.empty() : answerIsLegal, text + " answered " + answer);
  FUZZ_CHECK(!engine.Thinking(), text);
  return 0;
}
