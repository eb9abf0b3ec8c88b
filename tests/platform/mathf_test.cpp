/*
 * Checks the scalar helpers for stepping, blending, smoothing and wrapping, mostly at the edges of
 * their ranges, along with the vector forms of MoveTowards and Lerp.
 */
#include "platform/core/mathf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "expect_near.h"
#include "platform/core/vector3.h"

namespace platform {
namespace {

using testing_support::ExpectNear;

TEST(MathfTest, MoveTowardsLandsExactlyOnItsTarget) {
  float x = 0.0f;
  int steps = 0;
  while (x != 1.0f && steps < 100) {
    x = Mathf::MoveTowards(x, 1.0f, 0.1f);
    ++steps;
  }
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(Mathf::MoveTowards(5.0f, -3.0f, 0.7f), 4.3f);

  Vector3 target{0.3f, 0.7f, -0.11f};
  Vector3 p{1.0f, 2.0f, 3.0f};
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
  // The unclamped form runs past its end: 2 + (4 - 2) * 2 = 6.
  EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
  ExpectNear(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6});
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
  // The largest step, 0.5, is longer than the smoothing time of 0.3, where a simple integration
  // would be likeliest to overshoot.
  for (float dt : {1.0f / 60.0f, 0.1f, 0.5f}) {
    SCOPED_TRACE(dt);
    float x = 0.0f;
    float velocity = 0.0f;
    for (int i = 0; i < 2000; ++i) {
      float next = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, dt);
      ASSERT_GE(next, x);  // moves one way only
      ASSERT_LE(next, 10.0f);
      x = next;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
  }
}

TEST(MathfTest, DeltaAngleTakesTheShortWay) {
  // 10 - 350 is -340, and adding a full turn gives 20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
}

TEST(MathfTest, RepeatWrapsIntoItsLengthAndAZeroLengthGivesZero) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
  // A negative input wraps upward: -1 + 3 = 2, where std::fmod would give -1.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  // Dividing by a zero length would yield NaN, which equals nothing, so these checks need a real
  // 0.
  EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
  EXPECT_EQ(Mathf::Repeat(-5.0f, 0.0f), 0.0f);
}

}  // namespace
}  // namespace platform
