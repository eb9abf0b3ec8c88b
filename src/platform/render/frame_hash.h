#pragma once
// A running hash of what a frame shows, so that a frame identical to the last one
// drawn can be left undrawn (an idle window then costs almost nothing).
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/runtime/render.h"

namespace platform {

class FrameHash {
 public:
  FrameHash& AddBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ULL;
    return *this;
  }
  FrameHash& Add(uint64_t v) { return AddBytes(&v, sizeof v); }
  FrameHash& Add(int v) { return AddBytes(&v, sizeof v); }
  FrameHash& Add(float v) { return AddBytes(&v, sizeof v); }
  FrameHash& Add(std::string_view text) { return Add(static_cast<uint64_t>(text.size())).AddBytes(text.data(), text.size()); }
  FrameHash& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
  template <size_t N>
  FrameHash& Add(const std::array<float, N>& values) { return AddBytes(values.data(), N * sizeof(float)); }
  FrameHash& Add(const Material& m) {
    return Add(m.color).Add(std::string_view(m.mainTexture)).Add(std::string_view(m.shader))
        .Add(m.mainTextureScale.x).Add(m.mainTextureScale.y).Add(m.mainTextureOffset.x).Add(m.mainTextureOffset.y);
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace platform
