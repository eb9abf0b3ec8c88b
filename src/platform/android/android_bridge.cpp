/*
 * Keeps each device's bridge in a class-state slot, filled with the desktop bridge until another
 * is installed.
 */
#include "platform/android/android_bridge.h"

#include "platform/android/desktop_bridge.h"
#include "platform/runtime/device_context.h"

namespace platform::android {
namespace {

struct BridgeSlot {
  std::shared_ptr<AndroidBridge> bridge = std::make_shared<DesktopBridge>();
};

BridgeSlot& Slot() { return ClassState<BridgeSlot>(); }

}  // namespace

AndroidBridge& Bridge() { return *Slot().bridge; }

// Shares ownership, so the bridge outlives a later InstallBridge for as long as the handle is
// held.
std::shared_ptr<AndroidBridge> SharedBridge() { return Slot().bridge; }

void InstallBridge(std::shared_ptr<AndroidBridge> bridge) {
  Slot().bridge = bridge ? std::move(bridge) : std::make_shared<DesktopBridge>();
}

DesktopBridge* CurrentDesktopBridge() { return dynamic_cast<DesktopBridge*>(&Bridge()); }

}  // namespace platform::android
