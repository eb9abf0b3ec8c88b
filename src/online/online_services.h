#pragma once
// The process-wide online components that the session controller works
// through: the two connection layers and the kit adapter, each on its own object
// kept across scene loads. Made once, by the first controller.
#include <functional>

void EnsureOnlineServices();

class TransportAdapter;
// Calls send with the kit adapter, then with the cloud adapter, when they exist.
void OnBothTransports(const std::function<void(TransportAdapter&)>& send);
