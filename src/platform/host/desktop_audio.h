#pragma once
// Plays a device's sounds through SDL2_mixer. Each frame it plays the one-shot
// and single plays the device recorded since the last frame, and keeps one
// channel per looping source that is playing, at the source's volume, stopping it
// when the source stops. Everything is scaled by the device's master volume. A
// clip's sound is the generated WAV file of its name in the sounds folder, or the
// one its name suggests ("sound_pieceCapture" sounds as "capture").
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace platform {

class AudioSource;
class World;

class DesktopAudio {
 public:
  // Opens the audio device; without one the game runs silent (logged).
  explicit DesktopAudio(std::string sounds_folder);
  ~DesktopAudio();
  DesktopAudio(const DesktopAudio&) = delete;
  DesktopAudio& operator=(const DesktopAudio&) = delete;

  bool open() const { return open_; }
  // Runs inside the device, after its frame.
  void Update(World& world);

 private:
  Mix_Chunk* ChunkFor(const std::string& clip);
  void Play(const std::string& clip, float volume, bool loop, int& channel);
  void UpdateLoops(World& world, float master);

  std::string folder_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: the clip has no sound
  std::map<const AudioSource*, int> loop_channels_;
};

// The generated sound a clip name stands for: the name itself when such a file
// exists, else the first sound whose key word the name holds, else "".
std::string SoundFileFor(const std::string& clip, const std::set<std::string>& available);

}  // namespace platform
