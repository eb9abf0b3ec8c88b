#pragma once
// The networking kit's connection layer. So far it holds the game-server host
// names and takes the addresses the registration answer predefines.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

class NetworkManager : public platform::Component {
 public:
  struct State {
    platform::WeakRef<NetworkManager> instance;
  };
  static State& S() { return platform::ClassState<State>(); }
  static NetworkManager* instance() { return S().instance.get(); }

  void Awake() override;

  // Addresses (or host names) to use instead of resolving the configured names.
  void SetServerIpPredefined(const std::string& main_ip, const std::string& backup_ip);

  std::string server_main_hostname;
  std::string server_backup_hostname;
  bool ip_endpoint_predefined = false;
};
