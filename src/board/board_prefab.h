#pragma once
// The component on the root of every board set: where square a1 and the captured
// rows lie and how large a square is. The board view derives every square centre
// and captured slot from it.
#include <array>

#include "platform/core/vector3.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

class BoardPrefab : public platform::Component {
 public:
  static constexpr int kSquares = 64;
  static constexpr int kRowSlots = 18;
  static constexpr int kSlotsPerLine = 6;
  // Square centres lie this high whatever the marker's height.
  static constexpr float kSquareHeight = 0.01f;

  // Its world position is the centre of a1.
  platform::WeakRef<platform::GameObject> marker_sq_master_A1;
  // The reference point of the captured rows.
  platform::WeakRef<platform::GameObject> marker_sq_side_A1;
  // Edge length of one square; also the spacing of the captured slots.
  float marker_sq_offset = 1.0f;
  // The two side panels carrying the captured rows.
  std::array<platform::WeakRef<platform::GameObject>, 2> board_side;
  // An aid while a set is authored; nothing at run time.
  bool debug = false;

  // The 64 square centres, index = square number (a1 = 0, h8 = 63).
  std::array<platform::Vector3, kSquares> GetSqCoord() const;
  // The 18 slot points of the white row (side 1) or the black row (side -1),
  // laid out for the local player's side at the time of the call.
  std::array<platform::Vector3, kRowSlots> GetSqCoordSide(int side) const;
};
