#pragma once
// The calls the session hub makes on the services above it: the online
// controller, the connection layer, the ads and analytics wrappers and the
// localization. Each service fills its own calls when one of it is created and
// clears them when the last one ends; every call reaches the service's current
// single instance, so a destroyed one is never called. A call whose service is
// not there does nothing (hooks::Call).
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/device_context.h"
#include "types/hook_call.h"
#include "types/net_types.h"

struct SessionHooks {
  // NetConnector
  std::function<void(ConnectionType requested)> SetNetConnection;
  std::function<void()> OnRegistered;
  std::function<void(const std::string& message, bool global_chat)> ChatMessageSend;
  // NetworkManager
  std::function<void(const std::string& main_ip, const std::string& backup_ip)> SetServerIpPredefined;
  // AdManager
  std::function<void()> AdInit;
  std::function<void(int id, bool intitalise)> AdsCache;
  std::function<void(bool force_disabled)> AdsBannerShow;
  // GoogleAnalytics
  std::function<void(const std::string& title)> LogScreen;
  // LangInternational: the word's text in the current language.
  std::function<std::string(std::string_view word_id)> TranslateItemValue;

  static SessionHooks& S() { return platform::ClassState<SessionHooks>(); }
};
