#pragma once
// The session's small queue of diagnostic lines: ten slots, filled into the first
// empty slot and taken from the first full one, so lines leave in slot order. A
// line that finds every slot full is dropped. Background network loops write to it
// while the main thread drains it, so every access holds one lock.
#include <array>
#include <mutex>
#include <optional>
#include <string>

class DiagnosticLogQueue {
 public:
  static constexpr int kSlots = 10;

  // Puts the line into the first empty slot; false when it was dropped.
  bool Put(const std::string& line);
  // Empties and returns the first non-empty slot; nothing when all are empty.
  std::optional<std::string> Take();
  // A copy of the slots, for inspection.
  std::array<std::string, kSlots> Slots() const;

 private:
  mutable std::mutex mutex_;
  std::array<std::string, kSlots> slots_;
};
