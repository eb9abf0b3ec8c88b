#pragma once
// A list of handlers fired by a widget (a click, a change, a submit). Firing runs
// a copy of the list, so a handler may add or clear handlers; an exception from
// one handler is logged and the others still run.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class UIEvent {
 public:
  using Handler = std::function<void()>;

  void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
  void Clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  size_t size() const { return handlers_.size(); }
  // what names the event in the error line of a handler that throws.
  void Fire(const std::string& what) const;

 private:
  std::vector<Handler> handlers_;
};

// Sets a widget class's "current" pointer while its handlers run and restores
// the previous one afterwards, so a handler that changes another widget of the
// same class sees that widget as current during its handlers and its own again
// after them.
template <class T>
class UICurrentScope {
 public:
  UICurrentScope(T*& slot, T* value) : slot_(slot), previous_(slot) { slot_ = value; }
  ~UICurrentScope() { slot_ = previous_; }
  UICurrentScope(const UICurrentScope&) = delete;
  UICurrentScope& operator=(const UICurrentScope&) = delete;

 private:
  T*& slot_;
  T* previous_;
};

// Runs a widget's change handlers for its value. A change that the handlers make
// to the same widget is not announced from inside them; once they return, a value
// that differs from the one announced gets one more round, and so on, at most
// kMaxAnnounceRounds times, so two handlers that keep undoing each other end.
inline constexpr int kMaxAnnounceRounds = 8;
template <class V, class Fire>
void AnnounceChange(bool& announcing, const V& value, Fire fire) {
  if (announcing) return;
  announcing = true;
  for (int round = 0; round < kMaxAnnounceRounds; ++round) {
    const V announced = value;
    fire();
    if (value == announced) break;
  }
  announcing = false;
}

}  // namespace platform
