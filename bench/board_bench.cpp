// The cost of one frame of the game scene with two players on one device: while
// a rook slides across the board, and while nothing moves. The idle frame is
// measured with 2 to 32 pieces on the board; its cost should not grow with them
// (the fitted complexity reads O(1)).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scenes.h"
#include "board/board_visual.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

namespace {

// The game scene of a fresh device, past its intro, with the position set up.
class GameScene {
 public:
  explicit GameScene(const std::string& fen) {
    platform::DeviceOptions options;
    options.random_seed = 7;
    host_ = std::make_unique<platform::HeadlessHost>(options, RegisterGameScenes);
    host_->Run([] {
      platform::GameObject::Create("SessionManager").AddComponent<SessionManager>();
      SessionManager::SetGameMode(GameMode::TwoP);
      SessionManager::S().pref_pieces_speed = 0.0f;  // the floor speed: long slides
      SessionManager::ApplyGameOptions();
    });
    host_->LoadScene(kGameScene);
    host_->Step(2);
    host_->Run([&] {
      chess_ = platform::FindObjectOfType<ChessManager>();
      board_ = platform::FindObjectOfType<BoardVisual>();
      // No camera turn between the players' moves.
      SessionManager::S().pref_camSwichMode = 1;
    });
    SetUp(fen);
  }

  void SetUp(const std::string& fen) {
    host_->Run([&] {
      SessionManager::SetSide(1);
      chess_->NewGame(fen);
    });
    host_->RunUntil([&] { return host_->Run([&] { return chess_->GetVisualsState() && !chess_->turn_pending; }); },
                    2000);
  }

  void Move(int from, int to) {
    host_->Run([&] { chess_->MakeBoardMove(from, to, ""); });
  }
  bool Sliding() { return board_->piece_movement; }
  void Frame() { host_->Step(); }

 private:
  std::unique_ptr<platform::HeadlessHost> host_;
  ChessManager* chess_ = nullptr;
  BoardVisual* board_ = nullptr;
};

// Positions with 2, 10, 18 and 32 pieces, white to move.
std::string PositionWith(int pieces) {
  switch (pieces) {
    case 2: return "4k3/8/8/8/8/8/8/4K3 w - - 0 1";
    case 10: return "4k3/pppp4/8/8/8/8/PPPP4/4K3 w - - 0 1";
    case 18: return "4k3/pppppppp/8/8/8/8/PPPPPPPP/4K3 w - - 0 1";
    default: return "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  }
}

void BM_IdleFrame(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  GameScene scene(PositionWith(pieces));
  for (auto _ : state) scene.Frame();
  state.SetComplexityN(pieces);
}
BENCHMARK(BM_IdleFrame)->Arg(2)->Arg(10)->Arg(18)->Arg(32)->Complexity();

void BM_FrameWhileAPieceSlides(benchmark::State& state) {
  const std::string fen = "7k/8/8/8/8/8/8/R3K3 w - - 0 1";
  GameScene scene(fen);
  scene.Move(0, 48);  // a1 to a7: six squares at one square a second
  for (auto _ : state) {
    if (!scene.Sliding()) {
      state.PauseTiming();
      scene.SetUp(fen);
      scene.Move(0, 48);
      state.ResumeTiming();
    }
    scene.Frame();
  }
}
BENCHMARK(BM_FrameWhileAPieceSlides);

}  // namespace
