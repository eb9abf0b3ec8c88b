#pragma once
// The engine's file opening book as the game reads it: the asset read by name
// through the resources of the current device, once per process, and then shared
// read-only by every engine the game builds.
#include "engine/file_book.h"

// Null when the asset is missing or no device is current to read it from; the
// first read with a device is kept for the rest of the process.
const Orlek::Chess::Engine::FileBook* SharedFileBook();
