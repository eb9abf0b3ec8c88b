#pragma once
// A reference to an object or component that reads empty once its target is
// destroyed, instead of dangling.
#include <memory>

#include "platform/runtime/object.h"

namespace platform {

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  WeakRef(T* target) : handle_(target ? target->handle() : nullptr) {}
  WeakRef(T& target) : handle_(target.handle()) {}

  // The target, or null once it is destroyed.
  T* get() const {
    if (!handle_ || !handle_->target) return nullptr;
    return static_cast<T*>(handle_->target);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }
  void Reset() { handle_.reset(); }

 private:
  std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace platform
