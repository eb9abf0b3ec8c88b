#pragma once
// Animation curves (keyframes joined by cubic Hermite segments, held flat before the
// first key and after the last) and simple clips that drive an object's local
// position, Euler angles and scale; the Animation component plays them frame by
// frame on the device's time.
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/component.h"

namespace platform {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // The curve's value at time t; 0 for a curve without keys.
  float Evaluate(float t) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  // Time of the last key (0 without keys).
  float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

enum class WrapMode { Once, Loop, PingPong, ClampForever };

// What a clip's curve drives on its target object.
enum class AnimatedProperty {
  LocalPositionX, LocalPositionY, LocalPositionZ,
  LocalEulerX, LocalEulerY, LocalEulerZ,
  LocalScaleX, LocalScaleY, LocalScaleZ,
};

struct AnimationBinding {
  std::string path;  // of the target below the animated object; "" for the object itself
  AnimatedProperty property;
  AnimationCurve curve;
};

struct AnimationClip {
  std::string name;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationBinding> bindings;
  // Time of the last key of any curve.
  float length() const;
};

class Animation : public Component {
 public:
  void AddClip(AnimationClip clip);
  // Plays the named clip from its start (the first clip without a name); false when
  // there is no such clip.
  bool Play(std::string_view name = {});
  void Stop();
  bool isPlaying() const { return playing_ >= 0; }
  bool IsPlaying(std::string_view name) const;
  // Whether Start plays the first clip.
  bool playAutomatically = false;

  void Start() override;
  void Update() override;

  // Applies the clip's curves at time t to the object's tree.
  void Sample(const AnimationClip& clip, float t);

 private:
  std::vector<AnimationClip> clips_;
  int playing_ = -1;
  float time_ = 0.0f;
};

}  // namespace platform
