#pragma once
// One piece on the board or in a captured row: shows its 3D model or, in the 2D
// view, the flat icon of its side turned toward the viewer, and plays its grow and
// shrink animation with a smoke puff.
#include <string>

#include "platform/core/vector3.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

class BoardVisual;

class PieceObject : public platform::Component {
 public:
  // Upper-case piece letter and side (+1 white, -1 black).
  std::string type;
  int side = 1;
  // Scale units per second of the grow and shrink animation.
  float animation_speed = 10.0f;
  // The scale approached: 1 shown, 0 vanished.
  float animatin_target = 1.0f;
  bool animation_active = false;

  platform::WeakRef<platform::GameObject> mesh;
  platform::WeakRef<platform::GameObject> shadow;
  platform::WeakRef<platform::GameObject> icon_W;
  platform::WeakRef<platform::GameObject> icon_B;
  // The shadow's own scale, taken when the piece first runs.
  platform::Vector3 shadow_scale = platform::Vector3::One();
  platform::WeakRef<BoardVisual> boardVisual;

  void Start() override;
  // One frame of the grow or shrink; the board view steps every animating piece
  // each frame, so pieces at rest cost nothing per frame.
  void StepAnimation();

  // Grows (dir 1) or shrinks (dir 0) the piece, with a smoke puff where it stands.
  void Animate(float dir);
  // Turns both icons to be read from the side `side` views from.
  void IconTurn(int side);
  // The model in 3D; in 2D the icon of `side` alone.
  void IconMode(bool mode_3d, int side);

 private:
  void FirstRun();

  bool first_run_done_ = false;
};
