/*
 * Starts a silent audio source when enabled, moves its volume each frame according to a distance,
 * and stops it when disabled.
 */
#include "board/audio_fade_in.h"

#include "platform/runtime/audio.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"

void AudioFadeIn::OnEnable() {
  platform::AudioSource* source = gameObject().GetComponent<platform::AudioSource>();
  if (source == nullptr) return;
  source->SetVolume(0.0f);
  if (!source->isPlaying()) source->Play();
}

void AudioFadeIn::OnDisable() {
  if (platform::AudioSource* source = gameObject().GetComponent<platform::AudioSource>()) source->Stop();
}

void AudioFadeIn::Update() {
  platform::AudioSource* source = gameObject().GetComponent<platform::AudioSource>();
  if (source == nullptr) return;
  const float step = platform::Time::deltaTime() * speed;
  // The step is per second, whatever the frame rate: speed 0.5 changes the volume by 0.5 each
  // second.
  source->SetVolume(source->volume() + (distance > distance_tolerance ? step : -step));
}
