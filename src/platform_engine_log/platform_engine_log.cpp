/*
 * Gives the engines a callback that writes each of their lines to the platform log, with the level
 * translated by a switch.
 */
#include "platform_engine_log/platform_engine_log.h"

#include "platform/core/log.h"

using Orlek::Chess::Engine::EngineLogLevel;

namespace {

platform::LogLevel PlatformLevel(EngineLogLevel level) {
  switch (level) {
    case EngineLogLevel::Info: return platform::LogLevel::Info;
    case EngineLogLevel::Warning: return platform::LogLevel::Warning;
    case EngineLogLevel::Error: return platform::LogLevel::Error;
  }
  // Reached only by a value outside the three cases; its line is still written, as an error.
  return platform::LogLevel::Error;
}

}  // namespace

Orlek::Chess::Engine::EngineLog PlatformEngineLog() {
  return [](EngineLogLevel level, std::string_view text) { platform::Log::Write(PlatformLevel(level), text); };
}
