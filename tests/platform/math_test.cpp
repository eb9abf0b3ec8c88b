/*
 * Checks rotations, stepping and interpolation against worked values and identities. Rotations are
 * compared by what they do to a vector or by the angle between them, since different Euler angles
 * can describe the same turn. Loops that step toward a target have an upper bound, so a step that
 * never arrives fails the test instead of hanging it. Exact equality is used where a value must
 * land on its target, a tolerance where rounding is expected.
 */
#include <gtest/gtest.h>

#include "expect_near.h"
#include "platform/core/mathf.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace platform {
namespace {

using testing_support::ExpectNear;

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  Vector3 v{0.3f, -1.2f, 2.0f};
  Quaternion q = Quaternion::Euler(30.0f, 50.0f, 70.0f);
  // Read from the innermost bracket outward: roll 70 about Z, then pitch 30 about X, then yaw 50
  // about Y.
  Vector3 stepwise = Quaternion::AngleAxis(50.0f, Vector3::Up()) *
                     (Quaternion::AngleAxis(30.0f, Vector3::Right()) *
                      (Quaternion::AngleAxis(70.0f, Vector3::Forward()) * v));
  ExpectNear(q * v, stepwise);
}

TEST(QuaternionTest, TurnsFollowTheLeftHandedYUpFrame) {
  // Yaw right turns forward to the right; positive pitch looks down; positive roll
  // turns up toward the left.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Up(), Vector3::Left());
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  // Pitches of 90 and 270 make yaw and roll turn about the same line, so their split is ambiguous
  // there; -30 and 720 must come back wrapped into range.
  const Vector3 cases[] = {
      {0, 0, 0},     {10, 20, 30},  {-90, 0, 0},   {89, 179, -45}, {45, -135, 170},
      {90, 30, 0},   {270, 10, 0},  {-30, 720, 5}, {0, 0, 180},    {60, 359, 1},
  };
  for (Vector3 e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    Quaternion q = Quaternion::Euler(e);
    Vector3 back = q.EulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(back[axis], 0.0f);
      EXPECT_LT(back[axis], 360.0f);
    }
    // The angles read back may differ as numbers but must be the same rotation.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.05f);
  }
  ExpectNear(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f);
  ExpectNear(Quaternion::Euler(-90, 0, 0).EulerAngles(), {270, 0, 0}, 1e-3f);
}

TEST(QuaternionTest, LookRotationPointsForwardAlongTheDirection) {
  // Rotation keeps length and Forward is a unit vector, so the direction has to be normalized
  // before the two can match.
  Vector3 direction = Vector3{1, -2, 3}.Normalized();
  Quaternion q = Quaternion::LookRotation(direction);
  ExpectNear(q * Vector3::Forward(), direction);
  EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f);  // no roll
  ExpectNear(Quaternion::Inverse(q) * (q * direction), direction);
}

TEST(MathfTest, MoveTowardsLandsExactlyOnItsTarget) {
  float x = 0.0f;
  int steps = 0;
  // Ten plain float additions of 0.1f give about 1.0000001, so this exact comparison ends the loop
  // only because the last step is capped at the target.
  while (x != 1.0f && steps < 100) {
    x = Mathf::MoveTowards(x, 1.0f, 0.1f);
    ++steps;
  }
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(Mathf::MoveTowards(5.0f, -3.0f, 0.7f), 4.3f);

  Vector3 target{0.3f, 0.7f, -0.11f};
  Vector3 p{1.0f, 2.0f, 3.0f};
  // The distance is about 3.44, so steps of 0.013 need about 265 rounds, well within the limit.
  for (int i = 0; i < 1000 && !(p.x == target.x && p.y == target.y && p.z == target.z); ++i) {
    p = Vector3::MoveTowards(p, target, 0.013f);
  }
  EXPECT_EQ(p.x, target.x);
  EXPECT_EQ(p.y, target.y);
  EXPECT_EQ(p.z, target.z);
}

TEST(MathfTest, LerpClampsItsFactor) {
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 7.0f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
  ExpectNear(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6});
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
  for (float dt : {1.0f / 60.0f, 0.1f, 0.5f}) {
    SCOPED_TRACE(dt);
    float x = 0.0f;
    float velocity = 0.0f;
    for (int i = 0; i < 2000; ++i) {
      // velocity lives outside the loop because it carries the speed from one step to the next.
      float next = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, dt);
      ASSERT_GE(next, x);  // moves one way only
      ASSERT_LE(next, 10.0f);
      x = next;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
  }
}

TEST(MathfTest, DeltaAngleTakesTheShortWay) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  // 540 is one full turn plus 180, the edge where both ways are equally long; the positive one is
  // expected.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
}

}  // namespace
}  // namespace platform
