/*
 * Fills the rig's landscape and portrait preset arrays from authored values, looking up one key
 * per preset and orientation, such as "portrait2". The rig copies a preset out of these arrays
 * when SetUIScale runs, so a preset set here shows only from the next such call.
 */
#include "board/camera_layout_presets.h"

#include <string>
#include <vector>

#include "board/asset_values.h"
#include "board/drag_mouse_orbit.h"
#include "platform/core/log.h"

void ApplyLayoutPresets(DragMouseOrbit& camera, const AssetValues& values) {
  for (int i = 0; i < DragMouseOrbit::kPresets; ++i) {
    const auto index = static_cast<size_t>(i);
    for (bool portrait : {false, true}) {
      const std::vector<float>* preset = values.Find((portrait ? "portrait" : "landscape") + std::to_string(i));
      // The size test guards the four index reads below.
      if (preset == nullptr || preset->size() != 4) {
        platform::Log::Warning("camera layout preset " + std::to_string(i) + " missing; the default is used");
        continue;
      }
      const platform::Vector3 point{(*preset)[0], (*preset)[1], (*preset)[2]};
      (portrait ? camera.layoutMode_pos_portrait : camera.layoutMode_pos)[index] = point;
      (portrait ? camera.layoutMode_distance_portrait : camera.layoutMode_distance)[index] = (*preset)[3];
    }
  }
  camera.cam_diastance_offset = values.Number("distance_offset", 0.0f);
}
