/*
 * Each frame, Update advances the clip time, folds it into the clip's length by the wrap mode and
 * hands it to Sample, which evaluates each curve and writes the value into one axis of a
 * transform. The state between frames is the index of the playing clip, -1 when idle, and the time
 * since Play. Play samples time 0 itself, so the starting pose shows without waiting for the next
 * Update.
 */
#include "platform/runtime/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys with equal times stay in the given order and form a step: Evaluate takes the
  // last of them once their time is reached.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Both inner tangents equal the slope, which makes the Hermite segment straight: from (0, 10) to
  // (2, 20) the slope is 5 and time 1 gives 15. Equal times would divide by zero.
  float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  // Flat tangents make it start and end slowly: from 0 to 1, a quarter of the way gives about
  // 0.16.
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The two end checks leave t strictly between the first and last key, so next has a key before
  // it and is not end().
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  float s = (t - a.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  // Cubic Hermite basis with tangents scaled to the segment's length.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

float AnimationClip::length() const {
  float longest = 0.0f;
  for (const AnimationBinding& b : bindings) longest = std::max(longest, b.curve.duration());
  return longest;
}

void Animation::AddClip(AnimationClip clip) { clips_.push_back(std::move(clip)); }

bool Animation::Play(std::string_view name) {
  for (size_t i = 0; i < clips_.size(); ++i) {
    // An empty name matches the first clip, and of clips with the same name the first added wins.
    // When nothing matches, the clip already playing goes on.
    if (name.empty() || clips_[i].name == name) {
      playing_ = static_cast<int>(i);
      time_ = 0.0f;
      Sample(clips_[i], 0.0f);
      return true;
    }
  }
  return false;
}

// The objects keep the pose they were last given.
void Animation::Stop() { playing_ = -1; }

bool Animation::IsPlaying(std::string_view name) const {
  return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == name;
}

void Animation::Start() {
  // A clip started by Play before Start is not interrupted.
  if (playAutomatically && !clips_.empty() && !isPlaying()) Play(clips_.front().name);
}

void Animation::Update() {
  if (playing_ < 0) return;
  const AnimationClip& clip = clips_[static_cast<size_t>(playing_)];
  time_ += Time::deltaTime();
  float length = clip.length();
  float t = time_;
  switch (clip.wrapMode) {
    case WrapMode::Once:
      if (time_ >= length) {
        // A frame usually steps past the end, so the exact final pose is applied before stopping.
        Sample(clip, length);
        playing_ = -1;
        return;
      }
      break;
    case WrapMode::Loop:
      t = length > 0.0f ? std::fmod(time_, length) : 0.0f;
      break;
    case WrapMode::PingPong: {
      // One cycle is there and back. With a length of 2, time 5 folds to 1 on the way out, and
      // time 7 folds to 3, which becomes 4 - 3 = 1 on the way back.
      float cycle = length > 0.0f ? std::fmod(time_, 2.0f * length) : 0.0f;
      t = cycle > length ? 2.0f * length - cycle : cycle;
      break;
    }
    case WrapMode::ClampForever:
      // The clip holds its last pose but still counts as playing, so the pose is written again
      // each frame.
      t = std::min(time_, length);
      break;
  }
  Sample(clip, t);
}

void Animation::Sample(const AnimationClip& clip, float t) {
  for (const AnimationBinding& b : clip.bindings) {
    Transform* target = b.path.empty() ? &transform() : transform().Find(b.path);
    // Only this binding is skipped; the others still apply.
    if (!target) continue;
    float v = b.curve.Evaluate(t);
    // Depends on AnimatedProperty listing X, Y, Z in groups of three: LocalEulerZ is 5, so 5 % 3 =
    // 2 picks Z and 5 / 3 = 1 picks the angles.
    int axis = static_cast<int>(b.property) % 3;
    switch (static_cast<int>(b.property) / 3) {
      case 0: {
        // Reading the whole vector and changing one axis lets separate X, Y and Z curves combine,
        // and leaves axes without a curve alone.
        Vector3 p = target->localPosition();
        p[axis] = v;
        target->SetLocalPosition(p);
        break;
      }
      case 1: {
        Vector3 e = target->localEulerAngles();
        e[axis] = v;
        target->SetLocalEulerAngles(e);
        break;
      }
      default: {
        Vector3 s = target->localScale();
        s[axis] = v;
        target->SetLocalScale(s);
        break;
      }
    }
  }
}

}  // namespace platform
