#pragma once
// A component that takes the phone's back key (Escape on a desktop) while its
// object is shown, so the quit prompt leaves the key to it. The menus' way-back
// buttons are such components.
#include "platform/runtime/component.h"

class BackKeyTaker : public platform::Component {};
