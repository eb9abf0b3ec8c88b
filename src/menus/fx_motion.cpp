/*
 * In both classes Start takes the scene pose as the target and displaces the object, and Update
 * brings it back and then stops itself.
 */
#include "menus/fx_motion.h"

#include "platform/runtime/time.h"
#include "platform/runtime/transform.h"

void Fx_PosAnim::Start() {
  // Read before the offset is applied; the other way round the displaced position would become the
  // target.
  pos_trg = transform().localPosition();
  transform().SetLocalPosition(pos_trg + pos_offset);
}

void Fx_PosAnim::Update() {
  if (!animation) return;
  // At the default speed an offset of 500 units takes about half a second.
  const platform::Vector3 position = platform::Vector3::MoveTowards(
      transform().localPosition(), pos_trg, pos_dump * platform::Time::deltaTime());
  transform().SetLocalPosition(position);
  if (position == pos_trg) animation = false;
}

void Fx_ScaleAnim::Start() {
  // The factor multiplies the scene scale, so 0 starts from nothing and 0.5 from half size.
  scale_trg = transform().localScale();
  transform().SetLocalScale(scale_trg * scale_initial);
}

void Fx_ScaleAnim::Update() {
  if (!animation) return;
  const platform::Vector3 scale = platform::Vector3::MoveTowards(
      transform().localScale(), scale_trg, scale_dump * platform::Time::deltaTime());
  transform().SetLocalScale(scale);
  if (scale == scale_trg) animation = false;
}
