/*
 * Checks the evaluation of curves alone, then clips played on a headless device. The playback
 * tests build objects and clips inside Run, where the device is current, advance the frames with
 * Step and read the transforms in a later Run. Pointers taken in the first Run stay usable in the
 * next because nothing destroys those objects.
 */
#include "platform/runtime/animation.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"

namespace platform {
namespace {

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
  AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
  EXPECT_FLOAT_EQ(linear.Evaluate(1.0f), 5.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 0.0f);  // held before the first key
  EXPECT_FLOAT_EQ(linear.Evaluate(3.0f), 10.0f);  // and after the last
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // starts slowly
  EXPECT_GT(ease.Evaluate(0.9f), 0.9f);  // and ends slowly
  // Keys are put in order of time, so time 1 meets the key of value 3 although it was given first,
  // and the duration is the time of the latest key.
  AnimationCurve keys({{1, 3}, {0, 1}, {2, 2}});  // given out of order
  EXPECT_FLOAT_EQ(keys.Evaluate(1.0f), 3.0f);
  EXPECT_FLOAT_EQ(keys.duration(), 2.0f);
  // A curve without keys reads as 0 at the time asked for.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

TEST(AnimationTest, AClipPlaysOnTheDeviceTimeAndEndsOnItsLastValue) {
  HeadlessHost host;
  Animation* animation = nullptr;
  GameObject* puff = nullptr;
  host.Run([&] {
    puff = &GameObject::Create("smoke");
    GameObject::Create("cloud", puff->transform());
    animation = &puff->AddComponent<Animation>();
    AnimationClip grow{"grow", WrapMode::Once, {}};
    grow.bindings.push_back({"cloud", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0, 0, 1, 2)});
    // This curve ends at half a second, while the one on the child runs for a whole second, so the
    // two bindings show that a shorter curve holds its end value while the clip goes on.
    grow.bindings.push_back({"", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 0.5f, 4)});
    animation->AddClip(grow);
    EXPECT_TRUE(animation->Play("grow"));
    EXPECT_FALSE(animation->Play("missing"));
  });
  // 30 frames of 1/60 s make half a second: the scale is halfway from 0 to 2, and x has just
  // reached 4.
  host.Step(30, 1.0f / 60.0f);
  host.Run([&] {
    EXPECT_TRUE(animation->IsPlaying("grow"));
    EXPECT_NEAR(puff->transform().Find("cloud")->localScale().y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(puff->transform().localPosition().x, 4.0f);
  });
  // 70 frames in all are past the clip's one second, so it has stopped and the scale stays at 2.
  host.Step(40);
  host.Run([&] {
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(puff->transform().Find("cloud")->localScale().y, 2.0f);
  });
}

TEST(AnimationTest, AClipTurningOneAxisPassesNinetyDegrees) {
  HeadlessHost host;
  GameObject* flip = nullptr;
  host.Run([&] {
    flip = &GameObject::Create("flip");
    flip->transform().SetLocalEulerAngles({0, 0, 30});
    Animation& animation = flip->AddComponent<Animation>();
    AnimationClip turn{"turn", WrapMode::Once, {}};
    turn.bindings.push_back({"", AnimatedProperty::LocalEulerX, AnimationCurve::Linear(0, 0, 1, 180)});
    animation.AddClip(turn);
    animation.Play("turn");
  });
  host.Step(45, 1.0f / 60.0f);  // three quarters through
  host.Run([&] {
    // 0.75 of 180 is 135 degrees. One rotation can be written as several sets of Euler angles,
    // above all past 90 degrees, so the angle between the rotations is compared and not the three
    // numbers. The 30 about z must survive, as no curve drives it.
    EXPECT_LT(Quaternion::Angle(flip->transform().localRotation(), Quaternion::Euler(135, 0, 30)), 0.05f);
  });
}

}  // namespace
}  // namespace platform
