/*
 * Runs a piece's scale animation and chooses which of its model, shadow and icons are visible.
 * Animate sets the target and registers the piece with the board view; StepAnimation then moves
 * the scales a little per call until both match, and reports back to the view. The target and the
 * active flag are the state these two share.
 */
#include "board/object_ref_helpers.h"
#include "board/piece_object.h"

#include "board/board_visual.h"
#include "board/drag_mouse_orbit.h"
#include "platform/runtime/template.h"
#include "platform/runtime/time.h"
#include "session/session_manager.h"

using platform::GameObject;
using platform::Vector3;

using board_refs::SetActive;

namespace {

// Falls back to side 1 when there is no view or camera.
int CurrentViewSide(const BoardVisual* view) {
  const DragMouseOrbit* camera = view != nullptr ? view->dragMouseOrbit.get() : nullptr;
  return camera != nullptr ? camera->viewside_current : 1;
}

}  // namespace

void PieceObject::Start() { FirstRun(); }

// Reached from both Start and Animate, whichever comes first, so the shadow's authored scale is
// read before any step changes it.
void PieceObject::FirstRun() {
  if (first_run_done_) return;
  first_run_done_ = true;
  if (const GameObject* s = shadow.get()) shadow_scale = s->transform().localScale();
  if (const GameObject* system = GameObject::Find("_System")) boardVisual = system->GetComponent<BoardVisual>();
}

void PieceObject::StepAnimation() {
  if (!animation_active) return;
  GameObject* model = mesh.get();
  GameObject* under = shadow.get();
  const Vector3 model_target = Vector3::One() * animatin_target;
  const Vector3 shadow_target = shadow_scale * animatin_target;
  // Exact comparison works because MoveTowards lands on the target rather than passing it. A
  // missing object counts as done, so it cannot hold up the finish.
  const bool model_done = model == nullptr || model->transform().localScale() == model_target;
  const bool shadow_done = under == nullptr || under->transform().localScale() == shadow_target;
  if (model_done && shadow_done) {
    // Cleared before the callback, so an animation started from inside it stays active.
    animation_active = false;
    if (BoardVisual* view = boardVisual.get()) view->OnPieceObjectDone(*this, animatin_target);
    return;
  }
  // The step is a distance along the scale vector: from zero to one on three axes is about 1.73,
  // or 0.17 s at speed 10.
  const float step = animation_speed * platform::Time::deltaTime();
  if (model != nullptr) {
    model->transform().SetLocalScale(Vector3::MoveTowards(model->transform().localScale(), model_target, step));
  }
  if (under != nullptr) {
    under->transform().SetLocalScale(Vector3::MoveTowards(under->transform().localScale(), shadow_target, step));
  }
}

void PieceObject::Animate(float dir) {
  FirstRun();
  animatin_target = dir;
  animation_active = true;
  BoardVisual* view = boardVisual.get();
  if (view != nullptr) {
    view->AddAnimatingPiece(*this);
    if (view->pfb_fx_smokePuffs) {
      platform::Instantiate(view->pfb_fx_smokePuffs, transform().position(), platform::Quaternion::Identity());
    }
  }
  // A shrinking piece keeps whatever it is showing until it is gone.
  if (dir <= 0.0f) return;
  const bool mode_3d = SessionManager::S().pref_cam_3dMode == 1;
  if (!mode_3d) IconTurn(CurrentViewSide(view));
  IconMode(mode_3d, side);
}

void PieceObject::IconTurn(int view_side) {
  transform().SetLocalRotation(platform::Quaternion::Identity());
  const Vector3 angles = view_side == 1 ? Vector3{0, 180, 0} : Vector3{0, 0, 0};
  if (GameObject* icon = icon_W.get()) icon->transform().SetLocalEulerAngles(angles);
  if (GameObject* icon = icon_B.get()) icon->transform().SetLocalEulerAngles(angles);
}

void PieceObject::IconMode(bool mode_3d, int icon_side) {
  SetActive(mesh, mode_3d);
  SetActive(shadow, mode_3d && !SessionManager::S().visual_disable_shadows);
  SetActive(icon_W, !mode_3d && icon_side == 1);
  SetActive(icon_B, !mode_3d && icon_side != 1);
}
