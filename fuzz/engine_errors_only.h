#pragma once
// The log sink of the engines under fuzzing: refused inputs are the common case
// there, so their warnings are dropped and only errors reach standard error.
#include <string_view>

#include "engine/engine_log.h"

namespace fuzz {

inline Orlek::Chess::Engine::EngineLog EngineErrorsOnly() {
  using Orlek::Chess::Engine::EngineLogLevel;
  return [](EngineLogLevel level, std::string_view text) {
    if (level == EngineLogLevel::Error) Orlek::Chess::Engine::WriteEngineLog({}, level, text);
  };
}

}  // namespace fuzz
