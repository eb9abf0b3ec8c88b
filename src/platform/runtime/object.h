#pragma once
// The base of everything that lives in a device's world (objects and components):
// a handle that weak references share, which reads empty once the thing is destroyed.
#include <cstdint>
#include <memory>

namespace platform {

class Object;

// Shared between an object and every weak reference to it; target is cleared when
// the object is destroyed, so references read empty from then on.
struct ObjectHandle {
  Object* target = nullptr;
};

class Object {
 public:
  Object() : handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}
  virtual ~Object() { handle_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False from the moment the object is destroyed (deferred destroys keep it alive
  // to the end of the frame).
  bool alive() const { return handle_->target != nullptr; }
  const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

 protected:
  // Makes every weak reference read empty; the memory is freed later by the world.
  void Invalidate() { handle_->target = nullptr; }

 private:
  std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace platform
