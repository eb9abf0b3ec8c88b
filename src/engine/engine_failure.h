#pragma once
// Raised inside the engine when a request cannot go on (the search was told to
// stop, a working list is full); the engine's request operation turns it into a
// failed answer, so it never leaves the engine.
#include <stdexcept>

namespace Orlek::Chess::Engine {

class EngineFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Orlek::Chess::Engine
