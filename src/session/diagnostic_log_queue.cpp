/*
 * Both ends of the queue scan one fixed array from slot 0, with the empty string itself as the
 * mark of a free slot.
 */
#include "session/diagnostic_log_queue.h"

bool DiagnosticLogQueue::Put(const std::string& line) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (std::string& slot : slots_) {
    if (slot.empty()) {
      slot = line;
      return true;
    }
  }
  return false;
}

std::optional<std::string> DiagnosticLogQueue::Take() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (std::string& slot : slots_) {
    if (!slot.empty()) {
      std::string line = std::move(slot);
      // A moved-from string has no guaranteed value, so this clear is what frees the slot.
      slot.clear();
      return line;
    }
  }
  return std::nullopt;
}

std::array<std::string, DiagnosticLogQueue::kSlots> DiagnosticLogQueue::Slots() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return slots_;
}
