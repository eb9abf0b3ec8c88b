// One headless frame of a scene the size of the game scene: a board of 64 square
// planes with colliders, 32 pieces with animated children, markers, and a few
// hundred components in all, with a ray cast per frame as touch input does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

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

}  // namespace
