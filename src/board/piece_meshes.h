#pragma once
// The shared meshes of the pieces and the small flat shapes around them. Each is
// built the first time a device asks for it and then shared by every object that
// shows it, so a new piece costs no mesh building.
#include <memory>
#include <string_view>

#include "platform/runtime/render.h"

namespace piece_meshes {

// The model of a piece by its upper-case letter (K, Q, R, B, N, P); a piece one
// square wide at most, standing on y = 0. Sub-mesh 1 is its trim (none for the
// pawn). Null for any other letter.
std::shared_ptr<platform::Mesh> Model(char letter);

// The flat icon of the 2D view and the soft shadow under a model.
std::shared_ptr<platform::Mesh> Icon();
std::shared_ptr<platform::Mesh> Shadow();

// A named flat shape shared by markers and effects: built by `build` on first use.
std::shared_ptr<platform::Mesh> Shared(std::string_view name, platform::Mesh (*build)());

}  // namespace piece_meshes
