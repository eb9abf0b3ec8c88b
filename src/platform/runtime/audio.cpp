/*
 * Tracks whether sources are playing by comparing times, and logs each play in state belonging to
 * the current device. Play and PlayOneShot both append to the log, but only Play changes what
 * isPlaying reports.
 */
#include "platform/runtime/audio.h"

#include "platform/core/mathf.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

struct SoundLog {
  std::vector<PlayedSound> played;
};

SoundLog& Sounds() { return ClassState<SoundLog>(); }

}  // namespace

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  // Playing again restarts the count from now. Unscaled time is also what isPlaying compares
  // against, so the two must change together.
  started_at_ = Time::unscaledTime();
  Sounds().played.push_back({gameObject().name(), clip->name, volume_, loop, false});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& one_shot, float volume_scale) {
  if (!one_shot) return;
  // Only the source volume is clamped; a scale of 2 at full volume is recorded as 2.
  Sounds().played.push_back({gameObject().name(), one_shot->name, volume_ * volume_scale, false, true});
}

void AudioSource::Stop() { playing_ = false; }

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  if (loop) return true;
  // A 2-second clip started at 10 is playing at 11.9 and not at 12, though playing_ stays set.
  return Time::unscaledTime() - started_at_ < clip->length;
}

const std::vector<PlayedSound>& AudioSource::played() { return Sounds().played; }
void AudioSource::ClearPlayed() { Sounds().played.clear(); }

float AudioListener::volume() { return DeviceContext::Current().application().master_volume; }
void AudioListener::SetVolume(float v) {
  DeviceContext::Current().application().master_volume = Mathf::Clamp01(v);
}

}  // namespace platform
