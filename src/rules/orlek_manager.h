#pragma once
// The game scene's owner of the local chess engines: turns the difficulty level
// into engine settings and answers the computer's move for a position, inside the
// caller's frame, through the rules core's answer interface.
#include <memory>
#include <string>

#include "engine/chess_engine.h"
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"
#include "types/engine_answer_receiver.h"

class OrlekManager : public platform::Component {
 public:
  using ChessEngine = Orlek::Chess::Engine::ChessEngine;

  // Engine sizes (MAX_PLY, MAX_MOV), given to each engine on construction.
  using EngineSize = ChessEngine::Sizes;
  static constexpr EngineSize kSmall = Orlek::Chess::Engine::kSmallEngine;
  static constexpr EngineSize kMedium = Orlek::Chess::Engine::kMediumEngine;
  static constexpr EngineSize kFull = Orlek::Chess::Engine::kFullEngine;

  // Scene wiring. A receiver that is a world object is dropped once destroyed.
  void SetChessManager(EngineAnswerReceiver* receiver);

  // Levels below 0 count as 0, above 9 as 9; levels above 6 play as 6. At levels 3
  // and up a fresh full engine is built for the game.
  void InitEngineDifficulty(int ai_level);
  // Computes the move for the position and hands it to the rules core before
  // returning. Does nothing before InitEngineDifficulty. When an engine gives no
  // move although the position has legal moves, a fresh full engine is asked once
  // more, and then the first legal move is played, with a log line.
  void EngineMove(const std::string& fen);

  // Each builds a new engine of its size for the position of the request in
  // progress and answers its move at the manager's depth.
  std::string GetMoveEngine2();
  std::string GetMoveEngine3();
  std::string GetMoveEngine32();

  bool initialized() const { return init; }
  int searchDepth() const { return depth; }
  bool usesDicedMove() const { return use_diced_move; }
  int dicedChance() const { return diced_chance; }
  // The engine that gave the last answer (for its node count), or null.
  const ChessEngine* lastEngine() const { return last_engine_; }

 private:
  std::string AskNewEngine(EngineSize size);
  // An engine with the file book, seeded from the device's local clock, that logs
  // to the platform log.
  static std::unique_ptr<ChessEngine> NewEngine(EngineSize size);
  std::string Ask(ChessEngine& engine);
  std::string WeakModeMove();
  std::string FirstLegalMove();
  EngineAnswerReceiver* Receiver() const;

  EngineAnswerReceiver* chessManager = nullptr;
  platform::WeakRef<platform::Object> chess_manager_object_;
  bool chess_manager_is_object_ = false;
  std::unique_ptr<ChessEngine> e;
  std::unique_ptr<ChessEngine> e_normal;
  bool init = false;
  std::string fen;
  int depth = 0;
  bool use_diced_move = false;
  int diced_chance = 0;
  const ChessEngine* last_engine_ = nullptr;
};
