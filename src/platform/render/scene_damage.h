#pragma once
// Which part of the kept 3D picture a new frame must draw again: the screen area
// of every drawn thing that appeared, went or changed (mesh, pose or materials)
// since the picture was last drawn, so that a piece sliding over a still board
// costs the pixels around it, not the whole screen. A change of the views (a
// camera moved, the viewport resized) or a first picture takes the whole screen.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/pixel_rect.h"

namespace platform {

class SceneDamage {
 public:
  // One drawn thing of a frame: who it is (stable from frame to frame), a
  // signature of all that shows of it, and the pixels it may cover.
  struct Part {
    const void* key;
    uint64_t signature;
    PixelRect bounds;
  };

  // The area of the viewport that differs from the last drawn picture (empty when
  // nothing does). The frame compared is kept until Drawn.
  PixelRect Compare(uint64_t views_signature, const PixelRect& viewport, const std::vector<Part>& parts);
  // The frame last compared is now the kept picture.
  void Drawn();

 private:
  struct Shown {
    uint64_t signature;
    PixelRect bounds;
  };
  using Picture = std::unordered_map<const void*, Shown>;

  Picture drawn_, compared_;
  uint64_t drawn_views_ = 0, compared_views_ = 0;
  PixelRect drawn_viewport_, compared_viewport_;
  bool has_picture_ = false;
};

}  // namespace platform
