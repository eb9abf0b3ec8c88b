#include "online/network_manager.h"

#include "platform/runtime/single_instance.h"

void NetworkManager::Awake() {
  platform::ClaimSingleInstance(S().instance, *this);
}


void NetworkManager::SetServerIpPredefined(const std::string& main_ip, const std::string& backup_ip) {
  server_main_hostname = main_ip;
  server_backup_hostname = backup_ip;
  ip_endpoint_predefined = true;
}
