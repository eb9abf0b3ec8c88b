#pragma once
// Cuts a TCP byte stream into length-prefixed frames. It holds only the bytes
// that have arrived, so a header that announces a large frame costs nothing
// until its bytes come; a header over the size cap is refused at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

class FrameAssembler {
 public:
  // Appends arrived bytes and moves every completed frame to `frames`. False
  // when a header is out of bounds (its length is in refusedSize()); the
  // stream is then broken and the caller drops the connection.
  bool Add(std::string_view bytes, std::vector<std::string>& frames);
  // Some bytes of a frame (or of its header) arrived, not all of them.
  bool midFrame() const { return !pending_.empty(); }
  size_t bufferedBytes() const { return pending_.capacity(); }
  uint32_t refusedSize() const { return refused_size_; }

 private:
  std::string pending_;
  uint32_t refused_size_ = 0;
};

}  // namespace platform::net
