/*
 * Plays one outcome flash at a time: RunFx resets the state, and Update then advances the delay
 * and the fade independently by the same frame time.
 */
#include "game_screen/sound_panel_fx.h"

#include <algorithm>

#include "platform/runtime/time.h"

void SoundPanelFx::RunFx(int _id, float delay) {
  // Keeps the index inside both the element and the clip arrays.
  id = std::clamp(_id, 0, kFlashes - 1);
  tDelay = delay;
  // One flash at a time: a frame element left from an earlier end goes.
  for (const Widget& element : frameFxElements) hud::Show(element, false);
  hud::Show(frameFxPanel, true);
  panel_alpha = 0.0f;
  hud::SetAlpha(frameFxPanel, panel_alpha);
  tDelayPassed = 0.0f;
  fadeDir = +1;
  activated = true;
}

void SoundPanelFx::Update() {
  const float dt = platform::Time::deltaTime();
  if (activated) {
    tDelayPassed += dt;
    if (tDelayPassed > tDelay) {
      hud::Show(frameFxElements[id], true);
      if (platform::AudioSource* source = aSource.get()) {
        source->PlayOneShot(aClips[id], id == kWonFlash ? kWonVolume : 1.0f);
      }
      // Ends the delay, so element and sound start once per RunFx while the fade goes on.
      activated = false;
    }
  }
  panel_alpha = std::clamp(panel_alpha + dt * static_cast<float>(fadeDir), 0.0f, 1.0f);
  // The direction turns once; afterwards the clamp holds the alpha at 0 until the next RunFx.
  if (panel_alpha >= 1.0f && fadeDir > 0) fadeDir = -1;
  hud::SetAlpha(frameFxPanel, panel_alpha);
}

void SoundPanelFx::Cancel() {
  hud::Show(frameFxPanel, false);
  panel_alpha = 0.0f;
  hud::SetAlpha(frameFxPanel, panel_alpha);
  activated = false;
}
