#pragma once
// The kit's press routing, run once a frame before any Update: it finds the
// topmost object with a component that can take a press under each touch that
// begins and each mouse press, delivers press, drag, release and click to every
// such component of that object (a button and its message, say), keeps hover
// states, feeds typed text to the selected input, and records what it took for
// UIInputGate.
#include "platform/core/vector2.h"

namespace platform {

class UIInteractive;
class World;

class UIPressRouter {
 public:
  // Installs the routing in the world's frame once (UIRoot does it).
  static void EnsureInstalled(World& world);
  // One frame of routing; the frame hook calls it.
  static void RouteFrame();
  // A press and release on a component's object, as a tap on it does.
  static void DeliverClick(UIInteractive& target);
};

}  // namespace platform
