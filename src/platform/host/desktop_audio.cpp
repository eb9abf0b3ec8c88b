/*
 * Turns the plays recorded by audio sources into SDL2_mixer channels. Update starts the one-shots,
 * clears the record and then matches the looping sources against the channels held for them. Both
 * paths go through Play, which gets its sound from ChunkFor, where each clip's outcome is cached.
 * Without an open audio device, Update only empties the record.
 */
#include "platform/host/desktop_audio.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/runtime/audio.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"

namespace platform {
namespace {

// Key words of clip names and the generated sound each stands for, in the order
// they are tried ("sound_pieceMovement" is the slide, "sound_makemove" the move).
const std::pair<const char*, const char*> kKeyWords[] = {
    {"capture", "capture"}, {"select", "select"}, {"check", "check"},  {"slid", "slide"},
    {"movement", "slide"},  {"chat", "chat"},     {"victory", "won"},  {"won", "won"},
    {"draw", "draw"},       {"lost", "lost"},     {"lose", "lost"},    {"match", "match"},
    {"button", "button"},   {"click", "button"},  {"move", "move"},
};

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, 0.3 gives 38.9 and
// so 38. The clamp catches volumes outside 0..1.
int MixerVolume(float volume) { return std::clamp(static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME); }

}  // namespace

std::string SoundFileFor(const std::string& clip, const std::set<std::string>& available) {
  if (available.count(clip)) return clip;
  const std::string name = Lower(clip);
  for (const auto& [word, sound] : kKeyWords) {
    // A word whose sound is not available is passed over, so "sound_checkMove" gives "check", or
    // "move" when there is no check file.
    if (name.find(word) != std::string::npos && available.count(sound)) return sound;
  }
  return "";
}

DesktopAudio::DesktopAudio(std::string sounds_folder) : folder_(std::move(sounds_folder)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("No sound: ") + SDL_GetError());
    return;
  }
  Mix_AllocateChannels(16);
  open_ = true;
}

DesktopAudio::~DesktopAudio() {
  if (!open_) return;
  // Playback stops before the chunks it reads from are freed, and the mixer closes last.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
}

Mix_Chunk* DesktopAudio::ChunkFor(const std::string& clip) {
  // A stored null counts as found, so a clip without a sound scans the folder and logs its warning
  // only once.
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  std::set<std::string> available;
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    if (entry.path().extension() == ".wav") available.insert(entry.path().stem().string());
  }
  Mix_Chunk* chunk = nullptr;
  if (std::string sound = SoundFileFor(clip, available); !sound.empty()) {
    chunk = Mix_LoadWAV((std::filesystem::path(folder_) / (sound + ".wav")).string().c_str());
  }
  if (!chunk) Log::Warning("No sound for clip " + clip);
  chunks_[clip] = chunk;
  return chunk;
}

void DesktopAudio::Play(const std::string& clip, float volume, bool loop, int& channel) {
  Mix_Chunk* chunk = ChunkFor(clip);
  // Leaves channel untouched, which is why callers set it to -1 beforehand.
  if (!chunk) return;
  channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void DesktopAudio::Update(World& world) {
  if (!open_) {
    AudioSource::ClearPlayed();
    return;
  }
  const float master = AudioListener::volume();
  for (const PlayedSound& sound : AudioSource::played()) {
    // Loops are kept by UpdateLoops for as long as their source plays them.
    if (sound.loop) continue;
    int channel = -1;
    Play(sound.clip, sound.volume * master, false, channel);
  }
  // Taken, so the record does not grow for the whole run.
  AudioSource::ClearPlayed();
  UpdateLoops(world, master);
}

void DesktopAudio::UpdateLoops(World& world, float master) {
  std::map<const AudioSource*, int> still;
  for (GameObject* object : world.Objects()) {
    for (AudioSource* source : object->GetComponents<AudioSource>()) {
      if (!source->loop || !source->clip || !source->isActiveAndEnabled() || !source->isPlaying()) continue;
      int channel = -1;
      if (auto it = loop_channels_.find(source); it != loop_channels_.end()) {
        channel = it->second;
        // Channels still wanted move from loop_channels_ to still, so what remains after the walk
        // belongs to loops that stopped, were disabled or are no longer in the world.
        loop_channels_.erase(it);
      } else {
        // Starts at volume zero because the real volume is set below, for new and held channels
        // alike. If no channel was free, nothing is stored and the next Update tries again.
        Play(source->clip->name, 0.0f, true, channel);
      }
      if (channel >= 0) {
        Mix_Volume(channel, MixerVolume(source->volume() * master));
        still[source] = channel;
      }
    }
  }
  // Only the channel is used here; the source pointer may no longer be valid and must not be
  // dereferenced.
  for (const auto& [source, channel] : loop_channels_) Mix_HaltChannel(channel);
  loop_channels_ = std::move(still);
}

}  // namespace platform
