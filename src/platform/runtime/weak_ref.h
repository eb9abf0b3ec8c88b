#pragma once
// A reference to an object or component that reads empty once its target is
// destroyed, instead of dangling. T may also be an interface that the target
// implements (a class that is not itself an Object): a lower layer then holds a
// reference to a higher layer's component through the calls it makes on it.
#include <concepts>
#include <memory>

#include "platform/runtime/object.h"

namespace platform {

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  WeakRef(T* target) : handle_(target ? target->handle() : nullptr), target_(target) {}
  WeakRef(T& target) : handle_(target.handle()), target_(&target) {}
  // A component through an interface of it, or through a base class.
  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  WeakRef(U* target) : handle_(target ? target->handle() : nullptr), target_(target) {}
  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  WeakRef(U& target) : handle_(target.handle()), target_(&target) {}
  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  WeakRef(const WeakRef<U>& other) : handle_(other.handle_), target_(other.target_) {}

  // The target, or null once it is destroyed.
  T* get() const {
    if (!handle_ || !handle_->target) return nullptr;
    return target_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }
  void Reset() {
    handle_.reset();
    target_ = nullptr;
  }

 private:
  template <class U>
  friend class WeakRef;

  std::shared_ptr<ObjectHandle> handle_;
  T* target_ = nullptr;
};

}  // namespace platform
