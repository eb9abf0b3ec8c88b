/*
 * Turns the world positions of two marker objects and one spacing value into square centres and
 * captured slots. Both arrays are computed afresh on each call, so a later change of marker or
 * local side does not reach arrays already handed out. A missing marker counts as the origin.
 */
#include "board/board_prefab.h"

#include "session/session_manager.h"

using platform::Vector3;

namespace {

Vector3 WorldPositionOf(const platform::WeakRef<platform::GameObject>& marker) {
  const platform::GameObject* object = marker.get();
  return object != nullptr ? object->transform().position() : Vector3::Zero();
}

}  // namespace

std::array<Vector3, BoardPrefab::kSquares> BoardPrefab::GetSqCoord() const {
  const Vector3 a1 = WorldPositionOf(marker_sq_master_A1);
  const float s = marker_sq_offset;
  std::array<Vector3, kSquares> centres;
  for (int i = 0; i < kSquares; ++i) {
    centres[i] = {a1.x + static_cast<float>(i % 8) * s, kSquareHeight, a1.z + static_cast<float>(i / 8) * s};
  }
  return centres;
}

std::array<Vector3, BoardPrefab::kRowSlots> BoardPrefab::GetSqCoordSide(int side) const {
  const Vector3 base = WorldPositionOf(marker_sq_side_A1);
  const float s = marker_sq_offset;
  const bool local_white = SessionManager::GetSide() == 1;
  std::array<Vector3, kRowSlots> slots;
  for (int j = 0; j < kRowSlots; ++j) {
    const float line = static_cast<float>(2 - j / kSlotsPerLine);
    const float column = static_cast<float>(j % kSlotsPerLine);
    const float x = base.x + line * s;
    const float z = base.z + column * s;
    // The signs mirror about the world axes, which presumes a board centred on the origin.
    slots[j] = {side == 1 ? x : -x, base.y + kSquareHeight, local_white ? z : -z};
  }
  return slots;
}
