/*
 * Connects the session hub's ad calls to the current ad manager and keeps a single instance alive
 * across scene loads.
 */
#include "services/ad_manager.h"

#include "platform/runtime/single_instance.h"
#include "platform/runtime/world.h"
#include "session/session_hooks.h"

AdManager::AdManager() {
  if (!platform::DeviceContext::TryCurrent()) return;
  SessionHooks& hooks = SessionHooks::S();
  // The hooks look the instance up on each call instead of capturing this, so they do nothing when
  // there is none.
  hooks.AdInit = [] {
    if (AdManager* ads = instance()) ads->AdInit();
  };
  hooks.AdsCache = [](int id, bool intitalise) {
    if (AdManager* ads = instance()) ads->AdsCache(id, intitalise);
  };
  hooks.AdsBannerShow = [](bool force_disabled) {
    if (AdManager* ads = instance()) ads->AdsBannerShow(force_disabled);
  };
}

AdManager::~AdManager() {
  // A duplicate that ends while another instance lives must leave the shared hooks in place.
  if (!platform::EndsLastInstance(*this)) return;
  SessionHooks& hooks = SessionHooks::S();
  hooks.AdInit = nullptr;
  hooks.AdsCache = nullptr;
  hooks.AdsBannerShow = nullptr;
}

void AdManager::Awake() {
  // A duplicate removes only itself; the object it sits on stays.
  if (instance() && instance() != this) {
    platform::DestroyImmediate(*this);
    return;
  }
  S().instance = platform::WeakRef<AdManager>(*this);
  platform::DontDestroyOnLoad(gameObject());
}
