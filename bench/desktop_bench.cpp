// Frames per second and CPU time per frame of the game scene in a 720x1280 window
// drawn by Mesa's software renderer: idle (the game's power-saving frame rate,
// the host sleeping between frames), while a piece moves and during the camera's
// intro (frames as fast as they can be drawn). Without a display the benchmark starts its own Xvfb.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/scenes.h"
#include "platform/core/clock.h"
#include "platform/host/desktop_host.h"
#include "platform/host/desktop_script.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/world.h"
#include "rules/chess_manager.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// An Xvfb of our own when there is no display; stopped when the program ends.
class OwnDisplay {
 public:
  OwnDisplay() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (std::getenv("DISPLAY")) return;
    for (int n = 90; n < 140; ++n) {
      if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) continue;
      const std::string display = ":" + std::to_string(n);
      pid_ = fork();
      if (pid_ == 0) {
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "800x1400x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
      }
      for (int i = 0; i < 100 && !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      setenv("DISPLAY", display.c_str(), 1);
      return;
    }
  }
  ~OwnDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  pid_t pid_ = -1;
};

OwnDisplay& Display() {
  static OwnDisplay display;
  return display;
}

// The game scene in a window, past its camera intro.
struct GameWindow {
  platform::SystemClock clock;
  platform::HeadlessHost device;
  platform::DesktopHost window;
  bool open = false;

  explicit GameWindow(bool past_intro = true) : device(Options(clock), RegisterGameScenes), window(device) {
    Display();
    platform::DesktopWindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    std::string error;
    open = window.Open(options, error);
    if (!open) return;
    // As the menus leave it for a one-player game, the player taking white.
    StartAtScene(device, kGameScene);
    if (past_intro) window.Run(4.0);
  }
  static platform::DeviceOptions Options(platform::Clock& clock) {
    platform::DeviceOptions o;
    o.clock = &clock;
    return o;
  }
  // A move's slide (or another board animation) is running.
  bool BoardBusy() {
    bool busy = false;
    device.Run([&] {
      const ChessManager* chess = platform::FindObjectOfType<ChessManager>();
      busy = chess && !chess->GetVisualsState();
    });
    return busy;
  }
  // Taps a square by its number, as a player's click does.
  void TapSquare(int square) {
    std::string error;
    auto steps = platform::ParseScript("tap #touch_plane/" + std::to_string(square) + "\n", error);
    platform::ScriptPlayer player(*steps, device, nullptr);
    for (int i = 0; i < 3 && !player.done(); ++i) {
      player.BeforeFrame(0.0f);
      window.Frame(1.0f / 60.0f);
    }
  }
};

void Report(benchmark::State& state, int frames, int64_t drawn, double wall, double cpu) {
  state.counters["frames"] = frames;
  state.counters["fps"] = frames / wall;
  state.counters["drawn_fps"] = static_cast<double>(drawn) / wall;
  state.counters["cpu_ms_per_frame"] = cpu * 1000.0 / frames;
  state.counters["cpu_percent_of_core"] = 100.0 * cpu / wall;
}

void BM_GameSceneIdle(benchmark::State& state) {
  GameWindow game;
  if (!game.open) return state.SkipWithError("no window");
  for (auto _ : state) {
    const int64_t first = game.device.frameCount(), drawn = game.window.framesDrawn();
    const double wall = WallSeconds(), cpu = CpuSeconds();
    game.window.Run(3.0);  // paced by the host, as a player's idle window is
    Report(state, static_cast<int>(game.device.frameCount() - first), game.window.framesDrawn() - drawn,
           WallSeconds() - wall, CpuSeconds() - cpu);
  }
}
BENCHMARK(BM_GameSceneIdle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Frames drawn as fast as they can be while the board is busy (a slide, the
// camera's intro), each moving the game a sixtieth of a second on.
void MeasureWhileBusy(benchmark::State& state, GameWindow& game, double limit_seconds) {
  int frames = 0;
  const int64_t drawn = game.window.framesDrawn();
  const double wall = WallSeconds(), cpu = CpuSeconds();
  while (game.BoardBusy() && WallSeconds() - wall < limit_seconds) {
    game.window.Frame(1.0f / 60.0f);
    ++frames;
  }
  Report(state, frames, game.window.framesDrawn() - drawn, WallSeconds() - wall, CpuSeconds() - cpu);
}

// The slide of 1.e4, up to the engine's answer.
void BM_GameSceneDuringMove(benchmark::State& state) {
  GameWindow game;
  if (!game.open) return state.SkipWithError("no window");
  for (auto _ : state) {
    game.TapSquare(12);  // e2
    game.TapSquare(28);  // e4: the pawn starts to slide
    MeasureWhileBusy(state, game, 3.0);
  }
}
BENCHMARK(BM_GameSceneDuringMove)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The camera's intro at the start of a game: the camera moves, so every frame
// draws the whole 3D picture, as while the player turns the view.
void BM_GameSceneIntro(benchmark::State& state) {
  GameWindow game(false);
  if (!game.open) return state.SkipWithError("no window");
  for (auto _ : state) {
    game.window.Frame(1.0f / 60.0f);  // the game starts and with it the intro
    MeasureWhileBusy(state, game, 5.0);
  }
}
BENCHMARK(BM_GameSceneIntro)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
