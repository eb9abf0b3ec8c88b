#pragma once
// A time-control choice as the menus carry it to the session and the lobby.
// Kept here so the menus, the session and the clocks share it without including
// each other.
struct TimeControl {
  int time_limit = 0;      // minutes; 0 means no limit
  int time_movemax = 0;    // minutes; 0 means no per-move maximum
  int time_move_incr = 0;  // seconds added after each move

  TimeControl() = default;
  TimeControl(int limit, int movemax, int move_incr)
      : time_limit(limit), time_movemax(movemax), time_move_incr(move_incr) {}

  bool operator==(const TimeControl&) const = default;
};
