#pragma once
// Calling one of the hooks through which a lower layer reaches a higher one:
// the call is made when the higher layer filled the hook, and does nothing
// (or gives the fallback answer) while it has not.
#include <utility>

namespace hooks {

template <class Hook, class... Args>
void Call(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

// The hook's answer, or the fallback while the hook is empty.
template <class Result, class Hook, class... Args>
Result Ask(const Hook& hook, Result fallback, Args&&... args) {
  return hook ? Result(hook(std::forward<Args>(args)...)) : fallback;
}

}  // namespace hooks
