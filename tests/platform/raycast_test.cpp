#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/host/headless_host.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/physics.h"

namespace platform {
namespace {

// A board of 64 trigger planes named "0".."63" (a1 = 0), one unit per square,
// centred on the origin, and a camera straight above it looking down.
class BoardRaycastTest : public ::testing::Test {
 protected:
  static DeviceOptions Square1000() {
    DeviceOptions options;
    options.screen_width = 1000;
    options.screen_height = 1000;
    return options;
  }
  void SetUp() override {
    for (int square = 0; square < 64; ++square) {
      GameObject& plane = GameObject::Create(std::to_string(square), board_->transform());
      plane.SetTag("touch_plane");
      plane.transform().SetLocalPosition(Center(square));
      auto& box = plane.AddComponent<BoxCollider>();
      box.SetSize({1.0f, 0.02f, 1.0f});
      box.SetIsTrigger(true);
    }
    GameObject& rig = GameObject::Create("camera");
    rig.SetTag("MainCamera");
    rig.transform().SetPosition({0, 10, 0});
    rig.transform().SetEulerAngles({90, 0, 0});  // screen up is the board's +z (rank 8)
    camera_ = &rig.AddComponent<Camera>();
  }
  static Vector3 Center(int square) {
    return {static_cast<float>(square % 8) - 3.5f, 0.0f, static_cast<float>(square / 8) - 3.5f};
  }
  // Name of the touch plane under a screen point, or "" for none.
  std::string Pick(Vector3 screen) const {
    RaycastHit hit;
    if (!Physics::Raycast(Camera::main()->ScreenPointToRay(screen), hit, 1000.0f)) return "";
    return hit.gameObject().CompareTag("touch_plane") ? hit.gameObject().name() : "";
  }

  HeadlessHost host_{Square1000()};
  CurrentContextScope scope_{host_.context()};
  GameObject* board_ = &GameObject::Create("board");
  Camera* camera_ = nullptr;
};

TEST_F(BoardRaycastTest, APerspectiveRayHitsTheSquareUnderThePoint) {
  const float reach = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);  // half the view at the board
  for (int square = 0; square < 64; ++square) {
    Vector3 c = Center(square);
    Vector3 screen{500.0f + 500.0f * c.x / reach, 500.0f + 500.0f * c.z / reach, 0.0f};
    EXPECT_EQ(Pick(screen), std::to_string(square)) << "square " << square;
  }
  EXPECT_EQ(Pick({5.0f, 5.0f, 0.0f}), "");  // beyond the board's corner
}

TEST_F(BoardRaycastTest, AnOrthographicRayHitsTheSquareUnderThePoint) {
  camera_->SetOrthographic(true);
  camera_->SetOrthographicSize(4.0f);
  for (int square = 0; square < 64; ++square) {
    Vector3 c = Center(square);
    // Just inside the square's corner, to catch rays that are off by a fraction.
    Vector3 near_corner{c.x - 0.45f, 0.0f, c.z + 0.45f};
    Vector3 screen{500.0f + 500.0f * near_corner.x / 4.0f, 500.0f + 500.0f * near_corner.z / 4.0f, 0};
    EXPECT_EQ(Pick(screen), std::to_string(square)) << "square " << square;
  }
}

TEST_F(BoardRaycastTest, AnOrbitingCameraSeesEverySquareWhereItDrawsIt) {
  // A tilted, turned board under a camera at an angle: every square's drawn centre
  // picks that square.
  board_->transform().SetEulerAngles({0, 30, 0});
  board_->transform().SetPosition({0.5f, 0, 1});
  camera_->transform().SetPosition({3, 8, -7});
  camera_->transform().LookAt({0, 0, 0});
  for (bool ortho : {false, true}) {
    camera_->SetOrthographic(ortho);
    for (int square = 0; square < 64; ++square) {
      Vector3 world = board_->transform().TransformPoint(Center(square));
      Vector3 screen = camera_->WorldToScreenPoint(world);
      EXPECT_EQ(Pick(screen), std::to_string(square)) << "square " << square << " ortho " << ortho;
    }
  }
}

TEST_F(BoardRaycastTest, TriggersDisabledAndInactiveCollidersAndTheNearestHit) {
  Ray down({0.25f, 5, 0.25f}, Vector3::Down());  // over square 36 (e5)
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.gameObject().name(), "36");
  EXPECT_NEAR(hit.distance, 4.99f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(down, hit, 1000.0f, /*include_triggers=*/false));
  EXPECT_FALSE(Physics::Raycast(down, hit, 4.0f));  // out of reach

  GameObject& piece = GameObject::Create("piece");
  piece.transform().SetPosition({0.5f, 0.5f, 0.5f});
  piece.AddComponent<BoxCollider>();
  ASSERT_TRUE(Physics::Raycast(down, hit, 1000.0f, false));
  EXPECT_EQ(hit.gameObject().name(), "piece");
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.gameObject().name(), "piece");  // nearer than the plane
  EXPECT_EQ(Physics::RaycastAll(down).size(), 2u);

  piece.SetActive(false);
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.gameObject().name(), "36");
  GameObject::Find("36")->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(down, hit));
}

TEST(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  HeadlessHost host;
  host.Run([] {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject::Create("untagged").AddComponent<Camera>();
    GameObject& tagged = GameObject::Create("cam2d");
    tagged.SetTag("MainCamera");
    Camera& c = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &c);
    tagged.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
  });
}

}  // namespace
}  // namespace platform
