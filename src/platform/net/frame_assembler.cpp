#include "platform/net/frame_assembler.h"

#include "platform/net/length_prefix.h"

namespace platform::net {

bool FrameAssembler::Add(std::string_view bytes, std::vector<std::string>& frames) {
  pending_.append(bytes);
  size_t start = 0;  // bytes of pending_ already handed out
  while (pending_.size() - start >= sizeof(LengthHeader)) {
    LengthHeader header{};
    for (size_t i = 0; i < header.size(); ++i) header[i] = static_cast<uint8_t>(pending_[start + i]);
    const uint32_t size = DecodeLength(header);
    if (!LengthAllowed(size)) {
      refused_size_ = size;
      return false;
    }
    if (pending_.size() - start - header.size() < size) break;
    frames.emplace_back(pending_, start + header.size(), size);
    start += header.size() + size;
  }
  // What is left is the start of the next frame; the handed-out bytes go, and a
  // buffer that grew for a large frame shrinks back once that frame is out.
  pending_.erase(0, start);
  if (pending_.empty() && pending_.capacity() > kMaxFrameBytes / 4) std::string().swap(pending_);
  return true;
}

}  // namespace platform::net
