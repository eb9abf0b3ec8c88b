// One headless frame: of a synthetic scene the size of the game scene (a board of
// 64 square planes with colliders, 32 pieces with animated children, markers, and
// a few hundred components in all, with a ray cast per frame as touch input does),
// and of the real game scene of a one-player game. The real frame's instructions
// come from the processor's counters where the system lends them, otherwise from
// callgrind running the game headless (when valgrind is installed).
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "app/scenes.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/physics.h"
#include "platform/runtime/time.h"

namespace {

using namespace platform;

constexpr double kMicrosecondsPerFrameBefore = 33.0;

// Slides toward a target and back, as pieces do.
class Slider : public Component {
 public:
  void Update() override {
    Vector3 p = transform().localPosition();
    Vector3 next = Vector3::MoveTowards(p, target_, 2.0f * Time::deltaTime());
    transform().SetLocalPosition(next);
    if (next == target_) target_ = Vector3{-target_.x, target_.y, -target_.z};
  }

 private:
  Vector3 target_{3, 0, 3};
};

// Spins its object, as markers and indicators do.
class Spinner : public Component {
 public:
  static constexpr int kExecutionOrder = 10;
  void Update() override { transform().Rotate({0, 90.0f * Time::deltaTime(), 0}); }
};

// Casts one ray from the camera each frame, as the touch input does on a press.
class Picker : public Component {
 public:
  static constexpr int kExecutionOrder = -50;
  int hits = 0;
  void Update() override {
    RaycastHit hit;
    Camera* camera = Camera::main();
    if (camera && Physics::Raycast(camera->ScreenPointToRay({640, 360, 0}), hit, 1000.0f)) ++hits;
  }
};

void BuildScene() {
  GameObject& board = GameObject::Create("board");
  for (int square = 0; square < 64; ++square) {
    GameObject& plane = GameObject::Create(std::to_string(square), board.transform());
    plane.SetTag("touch_plane");
    plane.transform().SetLocalPosition(
        {static_cast<float>(square % 8) - 3.5f, 0, static_cast<float>(square / 8) - 3.5f});
    auto& box = plane.AddComponent<BoxCollider>();
    box.SetSize({1, 0.02f, 1});
    box.SetIsTrigger(true);
    GameObject& marker = GameObject::Create("marker", plane.transform());
    marker.AddComponent<Spinner>();
    GameObject& capture = GameObject::Create("capture", plane.transform());
    capture.AddComponent<Spinner>();
  }
  for (int piece = 0; piece < 32; ++piece) {
    GameObject& root = GameObject::Create("piece", board.transform());
    root.AddComponent<Slider>();
    GameObject& mesh = GameObject::Create("mesh", root.transform());
    mesh.AddComponent<Spinner>();
    GameObject::Create("shadow", root.transform());
    GameObject::Create("icon", root.transform()).AddComponent<Spinner>();
  }
  GameObject& rig = GameObject::Create("camera");
  rig.SetTag("MainCamera");
  rig.transform().SetPosition({0, 8, -7});
  rig.transform().LookAt({0, 0, 0});
  rig.AddComponent<Camera>();
  rig.AddComponent<Picker>();
}

void BM_HeadlessFrame(benchmark::State& state) {
  HeadlessHost host;
  host.RegisterScene(0, "bench", BuildScene);
  host.LoadScene(0);
  host.Step();  // the first frame runs every Start
  size_t components = 0;
  host.Run([&] {
    for (GameObject* o : World::Current().Objects()) components += o->GetComponents<Component>().size();
  });
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) host.Step();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - begin;
  const double us_per_frame = spent.count() / static_cast<double>(state.iterations());
  state.counters["objects"] = static_cast<double>(host.world().objectCount());
  state.counters["components"] = static_cast<double>(components);
  state.counters["us_per_frame"] = us_per_frame;
  // Before Euler rotations were built in closed form and the scheduler skipped
  // components without Update or LateUpdate, this frame took 161,215 instructions
  // (callgrind) and about 33 us on the reference machine.
  state.counters["vs_before_33us"] = us_per_frame / kMicrosecondsPerFrameBefore;
}
BENCHMARK(BM_HeadlessFrame);

// Counts the instructions this process runs in user space, where the system lets
// a program read the processor's counters.
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr{};
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof(attr);
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~InstructionCounter() {
    if (fd_ >= 0) close(fd_);
  }
  bool available() const { return fd_ >= 0; }
  void Start() {
    ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
    ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
  }
  uint64_t Stop() {
    ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
    uint64_t count = 0;
    return read(fd_, &count, sizeof(count)) == sizeof(count) ? count : 0;
  }

 private:
  int fd_ = -1;
};

// The instructions callgrind counts for a headless run of the game of this many frames.
std::optional<double> CallgrindInstructions(int frames) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("frame_bench." + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string out = (dir / "callgrind.out").string();
  const std::string command = "valgrind --tool=callgrind --callgrind-out-file=" + out + " " BUILD_DIR
                              "/chess_game --headless --scene 2 --frames " + std::to_string(frames) +
                              " --data-dir " + (dir / "data").string() + " > /dev/null 2>&1";
  std::optional<double> total;
  if (std::system(command.c_str()) == 0) {
    std::ifstream file(out);
    std::stringstream text;
    text << file.rdbuf();
    std::smatch match;
    const std::string content = text.str();
    if (std::regex_search(content, match, std::regex("summary: ([0-9]+)"))) total = std::stod(match[1]);
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return total;
}

bool ValgrindInstalled() { return std::system("valgrind --version > /dev/null 2>&1") == 0; }

constexpr int kMeasuredFrames = 300;

// One frame of the game scene, a one-player game as white after its first frame.
void BM_GameSceneFrame(benchmark::State& state) {
  HeadlessHost host({}, RegisterGameScenes);
  StartAtScene(host, kGameScene);
  host.Step();  // the first frame runs every Start
  InstructionCounter counter;
  const bool counting = counter.available();
  if (counting) counter.Start();
  const auto begin = std::chrono::steady_clock::now();
  int64_t frames = 0;
  for (auto _ : state) {
    host.Step();
    ++frames;
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - begin;
  state.counters["us_per_frame"] = spent.count() / static_cast<double>(frames);
  state.counters["objects"] = static_cast<double>(host.world().objectCount());
  if (counting) {
    state.counters["instructions_per_frame"] = static_cast<double>(counter.Stop()) / static_cast<double>(frames);
    state.SetLabel("instructions: processor counters");
    return;
  }
  // The whole program, run twice: the difference is the frames alone.
  if (!ValgrindInstalled()) return state.SetLabel("instructions not counted: no processor counters, no valgrind");
  const std::optional<double> one = CallgrindInstructions(1), many = CallgrindInstructions(1 + kMeasuredFrames);
  if (!one || !many) return state.SetLabel("instructions not counted: callgrind run failed");
  state.counters["instructions_per_frame"] = (*many - *one) / kMeasuredFrames;
  state.SetLabel("instructions: callgrind, chess_game --headless --scene 2");
}
BENCHMARK(BM_GameSceneFrame)->Iterations(kMeasuredFrames);

}  // namespace
