/*
 * Passes a diagnostic line to the caller's sink, or prints it to standard error after the level's
 * name.
 */
#include "engine/engine_log.h"

#include <cstdio>

namespace Orlek::Chess::Engine {

const char* EngineLogLevelName(EngineLogLevel level) {
  switch (level) {
    case EngineLogLevel::Info: return "info";
    case EngineLogLevel::Warning: return "warning";
    case EngineLogLevel::Error: return "error";
  }
  return "?";
}

void WriteEngineLog(const EngineLog& log, EngineLogLevel level, std::string_view text) {
  if (log) {
    log(level, text);
    return;
  }
  // A string_view need not end in a null byte, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", EngineLogLevelName(level), static_cast<int>(text.size()), text.data());
}

}  // namespace Orlek::Chess::Engine
