#include "platform/core/quaternion.h"

#include <gtest/gtest.h>

#include "expect_near.h"
#include "platform/core/mathf.h"
#include "platform/core/vector3.h"

namespace platform {
namespace {

using testing_support::ExpectNear;

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  Vector3 v{0.3f, -1.2f, 2.0f};
  Quaternion q = Quaternion::Euler(30.0f, 50.0f, 70.0f);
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

// Two rotations are the same when they turn the three axes alike; unlike Angle,
// this has no dead zone and sees errors of a few thousandths of a degree.
void ExpectSameTurn(Quaternion actual, Quaternion expected) {
  for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
    ExpectNear(actual * axis, expected * axis, 2e-5f);
  }
}

TEST(QuaternionTest, EulerAnglesReadBackAsTheSameTurn) {
  const Vector3 cases[] = {
      {0, 0, 0},      {10, 20, 30},   {-90, 0, 0},     {89, 179, -45},  {45, -135, 170},
      {90, 30, 0},    {270, 10, 0},   {-30, 720, 5},   {0, 0, 180},     {60, 359, 1},
      {89.8f, 0, 26}, {89.9f, 40, 7}, {89.99f, 15, 70}, {-89.99f, 5, 30}, {90, 30, 60},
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
    ExpectSameTurn(Quaternion::Euler(back), q);
  }
  ExpectNear(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f);
  ExpectNear(Quaternion::Euler(-90, 0, 0).EulerAngles(), {270, 0, 0}, 1e-3f);
}

TEST(QuaternionTest, PitchNearThePoleReadsBackWithinAHundredthOfADegree) {
  for (float pitch : {89.5f, 89.8f, 89.9f, 89.99f, -89.9f, -89.99f}) {
    SCOPED_TRACE(pitch);
    Vector3 back = Quaternion::Euler(pitch, 33.0f, 21.0f).EulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(back.x, pitch), 0.0f, 0.01f);
  }
}

TEST(QuaternionTest, EulerMatchesTheProductOfItsAxisTurns) {
  for (float x : {0.0f, -40.0f, 95.0f}) {
    for (float y : {0.0f, 15.0f, -170.0f}) {
      for (float z : {0.0f, 60.0f, 300.0f}) {
        SCOPED_TRACE(testing::Message() << x << "," << y << "," << z);
        Quaternion product = Quaternion::AngleAxis(y, Vector3::Up()) *
                             Quaternion::AngleAxis(x, Vector3::Right()) *
                             Quaternion::AngleAxis(z, Vector3::Forward());
        ExpectSameTurn(Quaternion::Euler(x, y, z), product);
        Quaternion q = Quaternion::Euler(x, y, z);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
      }
    }
  }
}

TEST(QuaternionTest, LookRotationPointsForwardAlongTheDirection) {
  Vector3 direction = Vector3{1, -2, 3}.Normalized();
  Quaternion q = Quaternion::LookRotation(direction);
  ExpectNear(q * Vector3::Forward(), direction);
  EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f);  // no roll
  ExpectNear(Quaternion::Inverse(q) * (q * direction), direction);
}

}  // namespace
}  // namespace platform
