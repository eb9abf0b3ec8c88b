#pragma once
// The camera rig's layout presets, read from the authored camera layout: for
// each preset and orientation the orbit centre and distance, and the offset
// along the rig's forward direction.
class AssetValues;
class DragMouseOrbit;

// Sets "landscapeN" and "portraitN" (x y z distance) for every preset N, and
// "distance_offset". A preset that is missing or not four numbers is logged and
// keeps the rig's default.
void ApplyLayoutPresets(DragMouseOrbit& camera, const AssetValues& values);
