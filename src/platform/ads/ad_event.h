#pragma once
// An event of an ads client: handlers bound under a key, so binding a handler
// again under the same key replaces the earlier binding instead of adding a
// second one. Raising runs a copy of the handlers, so one may rebind or unbind.
#include <functional>
#include <utility>
#include <vector>

namespace platform::ads {

class AdEvent {
 public:
  using Handler = std::function<void()>;

  void Bind(const void* key, Handler handler) {
    Unbind(key);
    handlers_.push_back({key, std::move(handler)});
  }
  void Unbind(const void* key) {
    std::erase_if(handlers_, [key](const Binding& b) { return b.key == key; });
  }
  void Raise() const {
    const std::vector<Binding> due = handlers_;
    for (const Binding& b : due) {
      if (b.handler) b.handler();
    }
  }
  size_t size() const { return handlers_.size(); }

 private:
  struct Binding {
    const void* key;
    Handler handler;
  };
  std::vector<Binding> handlers_;
};

}  // namespace platform::ads
