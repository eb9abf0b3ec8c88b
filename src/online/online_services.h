#pragma once
// The process-wide online components that the session controller works
// through: the two connection layers and the kit adapter, each on its own object
// kept across scene loads. Made once, by the first controller.
void EnsureOnlineServices();
