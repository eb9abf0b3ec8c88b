#pragma once
// The outcome flash: a full-screen panel rises to full alpha in one second and
// falls back in the next, while one frame element (0 lost, 1 draw, 2 won) is
// shown and its sound plays once, after a delay.
#include <array>
#include <memory>

#include "game_screen/hud_widget.h"
#include "platform/runtime/audio.h"
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

class SoundPanelFx : public platform::Component {
 public:
  static constexpr int kFlashes = 3;
  static constexpr int kWonFlash = 2;
  // The won flash's sound is louder than the others; it plays at half volume.
  static constexpr float kWonVolume = 0.5f;

  Widget frameFxPanel;
  std::array<Widget, kFlashes> frameFxElements;
  platform::WeakRef<platform::AudioSource> aSource;
  std::array<std::shared_ptr<platform::AudioClip>, kFlashes> aClips;

  int id = 0;
  float tDelay = 0.0f;
  float tDelayPassed = 0.0f;
  bool activated = false;
  int fadeDir = +1;
  // The flash panel's alpha, 0..1.
  float panel_alpha = 0.0f;

  void Update() override;
  void RunFx(int _id, float delay);
  // Ends the flash at once; frame elements already shown stay.
  void Cancel();
};
