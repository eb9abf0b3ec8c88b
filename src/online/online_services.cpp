/*
 * Creates whichever online components are not yet registered and passes a call to both transports.
 * Repeated calls to EnsureOnlineServices are fine, because a component is added only while its
 * instance() is null.
 */
#include "online/online_services.h"

#include "online/network_manager.h"
#include "online/photon_network_manager.h"
#include "online/rfc_manager.h"
#include "platform/runtime/game_object.h"

void EnsureOnlineServices() {
  using platform::GameObject;
  if (!NetworkManager::instance()) GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
  if (!PhotonNetworkManager::instance()) GameObject::Create("PhotonNetworkManager").AddComponent<PhotonNetworkManager>();
  if (!RFC_Manager::instance()) GameObject::Create("RFC_Manager").AddComponent<RFC_Manager>();
}

void OnBothTransports(const std::function<void(TransportAdapter&)>& send) {
  // An absent transport is skipped without notice, and nothing is kept for it.
  if (RFC_Manager* kit = RFC_Manager::instance()) send(*kit);
  if (PhotonNetworkManager* cloud = PhotonNetworkManager::instance()) send(*cloud);
}
