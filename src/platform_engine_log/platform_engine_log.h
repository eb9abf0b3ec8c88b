#pragma once
// The log sink the game hands its engines: their lines go to the platform log at
// the same level.
#include "engine/engine_log.h"

Orlek::Chess::Engine::EngineLog PlatformEngineLog();
