/*
 * Finds the computer's move for a FEN and hands it to the receiver within the same call.
 * InitEngineDifficulty has to run first: it selects either the weak mode, which draws between the
 * small and the medium engine for each move, or one full engine kept in e_normal. EngineMove
 * stores the FEN in a member that the later steps read, then tries the level's engine, a fresh
 * full engine and the first legal move until one answers.
 */
#include "rules/orlek_manager.h"

#include <vector>

#include "engine/engine_level.h"
#include "platform/core/log.h"
#include "platform/runtime/device_context.h"
#include "platform_engine_log/platform_engine_log.h"
#include "rules/shared_file_book.h"

using Orlek::Chess::Engine::EngineLevel;
using Orlek::Chess::Engine::EngineLevelFor;

namespace {
constexpr int kDiceSides = 100;
constexpr size_t kMaxLoggedFen = 120;
}  // namespace

// The interface pointer cannot tell when its object is destroyed, so a receiver that is also a
// platform::Object gets a weak reference beside it. Any other receiver must be kept alive, or
// replaced by null, by whoever wired it.
void OrlekManager::SetChessManager(EngineAnswerReceiver* receiver) {
  chessManager = receiver;
  auto* object = dynamic_cast<platform::Object*>(receiver);
  chess_manager_is_object_ = object != nullptr;
  chess_manager_object_ = platform::WeakRef<platform::Object>(object);
}

EngineAnswerReceiver* OrlekManager::Receiver() const {
  if (chess_manager_is_object_ && !chess_manager_object_) return nullptr;
  return chessManager;
}

void OrlekManager::InitEngineDifficulty(int ai_level) {
  const EngineLevel level = EngineLevelFor(ai_level);
  use_diced_move = level.weak;
  if (level.weak) {
    diced_chance = level.diced_chance;
  } else {
    depth = level.depth;
    e_normal = NewEngine(kFull);
    platform::Log::Info("ai_level " + std::to_string(level.level));
  }
  init = true;
}

void OrlekManager::EngineMove(const std::string& position) {
  if (!init) return;
  fen = position;
  std::string answer;
  if (use_diced_move) {
    answer = WeakModeMove();
  } else if (e_normal) {
    answer = Ask(*e_normal);
  }
  if (answer.empty()) answer = GetMoveEngine32();
  // FirstLegalMove is empty for a FEN it cannot load or a position without legal moves; the
  // receiver then gets an empty string.
  if (answer.empty()) answer = FirstLegalMove();
  if (EngineAnswerReceiver* receiver = Receiver()) receiver->OnEngineAnswer(answer);
}

// The medium engine on a draw of at most the chance (of 0..99), else the small one.
std::string OrlekManager::WeakModeMove() {
  // Range excludes its upper end, so the draw is 0..99. With a chance of 30, draws 0..30 take the
  // medium engine and 31..99 the small one.
  const int draw = platform::DeviceContext::Current().random().Range(0, kDiceSides);
  return draw <= diced_chance ? GetMoveEngine3() : GetMoveEngine2();
}

std::string OrlekManager::GetMoveEngine2() { return AskNewEngine(kSmall); }
std::string OrlekManager::GetMoveEngine3() { return AskNewEngine(kMedium); }
std::string OrlekManager::GetMoveEngine32() { return AskNewEngine(kFull); }

std::unique_ptr<OrlekManager::ChessEngine> OrlekManager::NewEngine(EngineSize size) {
  const auto seed = static_cast<uint32_t>(platform::DeviceContext::Current().clock().LocalTicks());
  auto engine = std::make_unique<ChessEngine>(SharedFileBook(), seed, size);
  engine->SetLog(PlatformEngineLog());
  return engine;
}

std::string OrlekManager::AskNewEngine(EngineSize size) {
  // Kept in a member rather than a local, because lastEngine() gives out a pointer to it after the
  // answer.
  e = NewEngine(size);
  return Ask(*e);
}

std::string OrlekManager::Ask(ChessEngine& engine) {
  last_engine_ = &engine;
  return engine.GetNextMove(fen, "", depth);
}

// The last resort, so the computer's turn never stays open while it has a move.
std::string OrlekManager::FirstLegalMove() {
  // This engine only lists moves and never becomes last_engine_, since it is gone on return.
  ChessEngine engine(nullptr, 0);
  engine.SetLog(PlatformEngineLog());
  if (!engine.Initialize(fen)) return {};
  const std::vector<Orlek::Chess::Engine::Move> legal = engine.LegalMoves();
  if (legal.empty()) return {};
  const std::string move = legal.front().ToString();
  platform::Log::Error("OrlekManager: the engines gave no move, playing the first legal move " + move +
                       " for " + fen.substr(0, kMaxLoggedFen));
  return move;
}
