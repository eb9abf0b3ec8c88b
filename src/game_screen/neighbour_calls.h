#pragma once
// Operations of neighbouring components that the game screen and the clocks
// call: the camera rig, the board view, the ads policy and the online layer.
// Those components grow their operations step by step; each call here is made
// when the component offers the operation and does nothing (giving the stated
// answer) while it does not.
#include <string>

#include "board/board_visual.h"
#include "board/drag_mouse_orbit.h"
#include "online/net_connector.h"
#include "services/ad_manager.h"
#include "types/game_condition.h"

namespace neighbour {

// --- Camera rig ---
template <class Cam = DragMouseOrbit>
void CamDemo(Cam* cam, bool enabled) {
  if constexpr (requires(Cam& c) { c.CamDemo(enabled); }) {
    if (cam != nullptr) cam->CamDemo(enabled);
  }
}
template <class Cam = DragMouseOrbit>
void CamEnable(Cam* cam, bool enabled) {
  if constexpr (requires(Cam& c) { c.CamEnable(enabled); }) {
    if (cam != nullptr) cam->CamEnable(enabled);
  }
}
// Whether the player may turn and zoom the camera.
template <class Cam = DragMouseOrbit>
bool CamDragEnabled(const Cam* cam, bool otherwise) {
  if constexpr (requires(const Cam& c) { bool(c.drag_enabled); }) {
    if (cam != nullptr) return cam->drag_enabled;
  }
  return otherwise;
}
template <class Cam = DragMouseOrbit>
void ApplyViewMode(Cam* cam, bool instant) {
  if constexpr (requires(Cam& c) { c.ApplyViewMode(instant); }) {
    if (cam != nullptr) cam->ApplyViewMode(instant);
  }
}
template <class Cam = DragMouseOrbit>
void ResetView(Cam* cam) {
  if constexpr (requires(Cam& c) { c.ResetView(); }) {
    if (cam != nullptr) cam->ResetView();
  }
}
template <class T>
void OnSwitchOrient(T* target) {
  if constexpr (requires(T& t) { t.OnSwitchOrient(); }) {
    if (target != nullptr) target->OnSwitchOrient();
  }
}

// --- Board view ---
template <class Board = BoardVisual>
void OnPromotionSelected(Board* board, const std::string& letter) {
  if constexpr (requires(Board& b) { b.OnPromotionSelected(letter); }) {
    if (board != nullptr) board->OnPromotionSelected(letter);
  }
}
template <class Board = BoardVisual>
void OnMakeMove(Board* board) {
  if constexpr (requires(Board& b) { b.OnMakeMove(); }) {
    if (board != nullptr) board->OnMakeMove();
  }
}

// --- Ads policy: no ad is shown and no banner takes space ---
template <class Ads = AdManager>
bool AdsBannerShow(Ads* ads, bool force_disabled) {
  if constexpr (requires(Ads& a) { bool(a.AdsBannerShow(force_disabled)); }) {
    if (ads != nullptr) return ads->AdsBannerShow(force_disabled);
  }
  return false;
}
// True when a fullscreen ad is shown at the placement.
template <class Ads = AdManager>
bool AdShowFullscreen(Ads* ads, int placement) {
  if constexpr (requires(Ads& a) { bool(a.AdShowFullscreen(placement)); }) {
    if (ads != nullptr) return ads->AdShowFullscreen(placement);
  }
  return false;
}
template <class Ads = AdManager>
void RequestBanner(Ads* ads) {
  if constexpr (requires(Ads& a) { a.RequestBanner(); }) {
    if (ads != nullptr) ads->RequestBanner();
  }
}

// --- Online layer ---
// Sends the local clock to the peer.
template <class Net = NetConnector>
void TimeRespondSend(Net* net) {
  if constexpr (requires(Net& n) { n.TimeRespondSend(); }) {
    if (net != nullptr) net->TimeRespondSend();
  }
}
// Records the end of the game for diagnostics.
template <class Net = NetConnector>
void LogEndgame(Net* net, GameCondition cond) {
  if constexpr (requires(Net& n) { n.LogEndgame(cond); }) {
    if (net != nullptr) net->LogEndgame(cond);
  }
}
// Whether a disconnection indicator is on (the opponent's when `opponent`),
// and its value 0..1; off while the connector keeps no indicators.
template <class Net = NetConnector>
bool DisconnectionIndicatorState(Net* net, bool opponent) {
  if constexpr (requires(Net& n) { bool(n.GetDisconnectionIndicatorState(opponent)); }) {
    if (net != nullptr) return net->GetDisconnectionIndicatorState(opponent);
  }
  return false;
}
template <class Net = NetConnector>
float DisconnectionIndicatorValue(Net* net, bool opponent) {
  if constexpr (requires(Net& n) { float(n.GetDisconnectionIndicatorValue(opponent)); }) {
    if (net != nullptr) return static_cast<float>(net->GetDisconnectionIndicatorValue(opponent));
  }
  return 0.0f;
}

}  // namespace neighbour
