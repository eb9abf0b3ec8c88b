#pragma once
// Component-wise closeness of vectors, for results that carry float rounding.
#include <gtest/gtest.h>

#include "platform/core/vector3.h"

namespace platform::testing_support {

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace platform::testing_support
