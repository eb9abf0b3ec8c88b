#pragma once
// Where the engine's diagnostic lines go. The engine has no log of its own: whoever
// builds an engine may hand it a sink (the game's forwards to the platform log);
// lines of an engine without one go to standard error.
#include <functional>
#include <string_view>

namespace Orlek::Chess::Engine {

enum class EngineLogLevel { Info, Warning, Error };

using EngineLog = std::function<void(EngineLogLevel level, std::string_view text)>;

const char* EngineLogLevelName(EngineLogLevel level);

// Hands the line to the sink, or writes it to standard error when there is none.
void WriteEngineLog(const EngineLog& log, EngineLogLevel level, std::string_view text);

}  // namespace Orlek::Chess::Engine
