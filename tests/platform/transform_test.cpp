/*
 * Checks what a change of parent keeps, which parents are refused, and how points, offsets, moves
 * and angles convert between local and world space. The fixture keeps its device current for the
 * whole test, so objects are made and read without Run. A refusal shows as a false result from
 * SetParent, a parent that stays null and an entry in the captured log.
 */
#include <gtest/gtest.h>

#include "expect_near.h"
#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"

namespace platform {
namespace {

using testing_support::ExpectNear;

class TransformTest : public ::testing::Test {
 protected:
  HeadlessHost host_;
  // Declared after the host because it takes the host's context. Members are destroyed in reverse
  // order, so the scope ends while the host still exists.
  CurrentContextScope scope_{host_.context()};
};

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnderATiltedParent) {
  GameObject& board = GameObject::Create("board");
  board.transform().SetPosition({1, 2, 3});
  board.transform().SetLocalEulerAngles({-90, 0, 0});
  board.transform().SetLocalScale({2, 2, 2});

  GameObject& piece = GameObject::Create("piece");
  piece.transform().SetPosition({4, 0.5f, -1});
  piece.transform().SetRotation(Quaternion::Euler(0, 30, 0));
  Vector3 forward = piece.transform().forward();

  // The world pose is kept by default, so the local one is worked out anew. The piece lies (3,
  // -1.5, -4) from the board, which is (3, 4, -1.5) along the tilted axes and (1.5, 2, -0.75)
  // after division by the scale of 2.
  ASSERT_TRUE(piece.transform().SetParent(&board.transform()));
  ExpectNear(piece.transform().position(), {4, 0.5f, -1});
  ExpectNear(piece.transform().forward(), forward);
  // The board doubles its children, so the local scale has to become 0.5 for the world scale to
  // stay 1.
  ExpectNear(piece.transform().lossyScale(), {1, 1, 1});
  // Under a parent tilted by -90 degrees about x, world up is the parent's local +z
  // and world forward its local -y.
  ExpectNear(piece.transform().localPosition(), {1.5f, 2.0f, -0.75f});

  // Moving the parent carries the child; leaving it keeps where the child is.
  board.transform().Translate({0, 1, 0}, Space::World);
  ExpectNear(piece.transform().position(), {4, 1.5f, -1});
  ASSERT_TRUE(piece.transform().SetParent(nullptr));
  ExpectNear(piece.transform().position(), {4, 1.5f, -1});
  ExpectNear(piece.transform().forward(), forward);
}

TEST_F(TransformTest, ReparentingWithoutKeepingThePoseKeepsTheLocalValues) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetPosition({10, 0, 0});
  GameObject& child = GameObject::Create("child");
  child.transform().SetLocalPosition({1, 0, 0});
  // With false the local (1, 0, 0) stays and now counts from the parent, so world x becomes 10 + 1
  // = 11.
  child.transform().SetParent(&parent.transform(), false);
  ExpectNear(child.transform().localPosition(), {1, 0, 0});
  ExpectNear(child.transform().position(), {11, 0, 0});
}

TEST_F(TransformTest, RefusesACycle) {
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b", a.transform());
  LogCapture log;
  // Since b is already a child of a, accepting it as the parent would close a loop, and a walk up
  // the parents would never reach a root.
  EXPECT_FALSE(a.transform().SetParent(&b.transform()));
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_TRUE(log.Contains("descendant"));
}

TEST_F(TransformTest, RefusesADestroyedParentAndOneOfAnotherDevice) {
  GameObject& child = GameObject::Create("child");
  GameObject& gone = GameObject::Create("gone");
  DestroyImmediate(gone);
  LogCapture log;
  EXPECT_FALSE(child.transform().SetParent(&gone.transform()));
  EXPECT_TRUE(log.Contains("destroyed"));

  HeadlessHost other;
  GameObject* foreign = nullptr;
  // The second device is current only inside this Run, so foreign belongs to its world and child
  // to the fixture's.
  other.Run([&] { foreign = &GameObject::Create("foreign"); });
  EXPECT_FALSE(child.transform().SetParent(&foreign->transform()));
  EXPECT_TRUE(log.Contains("another device"));
  EXPECT_EQ(child.transform().parent(), nullptr);
  // A refusal must leave neither side linked: child has no parent and foreign has gained no child.
  EXPECT_EQ(foreign->transform().childCount(), 0);
}

TEST_F(TransformTest, APointAndAnOffsetGoToLocalSpaceTogether) {
  GameObject& board = GameObject::Create("board");
  board.transform().SetPosition({1, 2, 3});
  board.transform().SetLocalEulerAngles({-90, 20, 0});
  // An even scale gives the same result before or after a rotation. An uneven one does not, so it
  // exposes steps undone in the wrong order.
  board.transform().SetLocalScale({2, 0.5f, 2});
  GameObject& square = GameObject::Create("square", board.transform());
  square.transform().SetLocalPosition({0.5f, 0, -1});
  square.transform().SetLocalEulerAngles({0, 45, 0});
  Vector3 point{3, -1, 4};
  Vector3 offset{0.2f, 0.9f, -0.4f};
  const Vector3 expected_point = square.transform().InverseTransformPoint(point);
  // An offset has no place of its own. The difference of two converted points cancels the
  // translation and leaves the rotation and scale.
  const Vector3 expected_offset =
      square.transform().InverseTransformPoint(point + offset) - expected_point;
  // Both arguments are overwritten in place, so the expected values have to be taken before this
  // call.
  square.transform().InverseTransformPointAndOffset(point, offset);
  ExpectNear(point, expected_point);
  ExpectNear(offset, expected_offset);
}

TEST_F(TransformTest, PointsAndDirectionsConvertBothWays) {
  GameObject& rig = GameObject::Create("rig");
  rig.transform().SetPosition({0, 5, -5});
  rig.transform().SetEulerAngles({45, 90, 0});
  rig.transform().SetLocalScale({1, 2, 3});
  Vector3 world{1.5f, -2.0f, 7.0f};
  ExpectNear(rig.transform().TransformPoint(rig.transform().InverseTransformPoint(world)), world);
  rig.transform().LookAt({0, 0, 0});
  // The direction is target minus position, (0, 0, 0) - (0, 5, -5) = (0, -5, 5), brought to unit
  // length.
  ExpectNear(rig.transform().forward(), Vector3{0, -5, 5}.Normalized());
}

TEST_F(TransformTest, TranslateMovesAlongTheObjectsOwnAxesUnlessToldWorld) {
  GameObject& camera = GameObject::Create("camera");
  camera.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing world +x
  camera.transform().Translate({0, 0, 2});
  ExpectNear(camera.transform().position(), {2, 0, 0});
  // The first move followed the camera's own z, which points along world x, and gave (2, 0, 0).
  // This one ignores the rotation and adds 2 to world z.
  camera.transform().Translate({0, 0, 2}, Space::World);
  ExpectNear(camera.transform().position(), {2, 0, 2});
}

TEST_F(TransformTest, LocalEulerAnglesReadBackAsSetWhileTheRotationIsTheirs) {
  Transform& t = GameObject::Create("indicator").transform();
  // x beyond 90 reads from the rotation alone as (80, 180, 180); changing one angle
  // of that triple would turn the wrong way.
  const std::pair<Vector3, Vector3> cases[] = {
      {{100, 0, 0}, {100, 0, 0}},
      {{-90, 0, 0}, {270, 0, 0}},
      {{200, 45, -30}, {200, 45, 330}},
      {{0, 720, 10}, {0, 0, 10}},
  };
  // Each angle reads back between 0 and 360, as -90 + 360 = 270 and 720 - 720 = 0, but the triple
  // is not swapped for another that gives the same rotation.
  for (auto [set, read] : cases) {
    t.SetLocalEulerAngles(set);
    ExpectNear(t.localEulerAngles(), read);
  }
  // The last case is still set, so e starts as (0, 0, 10) and becomes (101, 0, 10).
  Vector3 e = t.localEulerAngles();
  e.x = 101;
  t.SetLocalEulerAngles(e);
  EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::Euler(101, 0, 10)), 0.01f);
  // Set as a rotation, the angles are read from it again.
  t.SetLocalRotation(Quaternion::Euler(100, 0, 0));
  ExpectNear(t.localEulerAngles(), {80, 180, 180});
}

TEST_F(TransformTest, FindsChildrenByPathIncludingInactiveOnes) {
  GameObject& root = GameObject::Create("top_left");
  GameObject& button = GameObject::Create("button_PrivacyPolicy", root.transform());
  GameObject::Create("label", button.transform());
  button.SetActive(false);
  // Unlike GameObject::Find, this search starts at the children and sees inactive ones, and it
  // also passes through an inactive button to reach its label.
  EXPECT_EQ(root.transform().Find("button_PrivacyPolicy"), &button.transform());
  ASSERT_NE(root.transform().Find("button_PrivacyPolicy/label"), nullptr);
  EXPECT_EQ(root.transform().Find("button_PrivacyPolicy/none"), nullptr);
  EXPECT_EQ(root.transform().Find(""), nullptr);
}

}  // namespace
}  // namespace platform
