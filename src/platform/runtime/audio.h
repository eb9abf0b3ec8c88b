#pragma once
// Audio sources and clips. Headless, nothing is heard: every play is recorded on
// the device so tests can check what would have sounded; a desktop host plays them.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/component.h"

namespace platform {

struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds
};

// One play, as recorded.
struct PlayedSound {
  std::string object;  // name of the source's object
  std::string clip;
  float volume = 1.0f;  // source volume times the one-shot scale
  bool loop = false;
  bool one_shot = false;
};

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  // Held within 0..1, as a sound source holds it.
  void SetVolume(float v);

  void Play();
  void PlayOneShot(const std::shared_ptr<AudioClip>& one_shot, float volume_scale = 1.0f);
  void Stop();
  // Playing from Play until Stop, or until a non-looping clip's length has passed.
  bool isPlaying() const;

  void Awake() override;

  // Every play recorded on the current device, oldest first.
  static const std::vector<PlayedSound>& played();
  static void ClearPlayed();

 private:
  float volume_ = 1.0f;
  bool playing_ = false;
  double started_at_ = 0.0;
};

// The device's master volume, 0..1.
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float v);
};

}  // namespace platform
