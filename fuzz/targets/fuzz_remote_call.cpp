// The decoder of what a peer or relay sends, on any bytes. The first byte picks
// what the rest is: one frame as a link delivers it, one bare call, or a TCP
// stream of length-prefixed frames. Whatever is accepted keeps within the
// decoder's bounds, is written again byte for byte as it came, and that writing
// decodes to the same frame.
#include <bit>
#include <cstring>

#include "fuzz_check.h"
#include "platform/net/length_prefix.h"
#include "platform/net/relay_frame.h"

namespace {

using platform::net::NetValue;
using platform::net::RelayFrame;
using platform::net::RemoteCall;

// Floats compare by their bits, so a NaN the peer sent still equals itself.
bool SameFloat(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool SameValue(const NetValue& a, const NetValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a)) return SameFloat(*f, std::get<float>(b));
  if (const auto* list = std::get_if<std::vector<float>>(&a)) {
    const auto& other = std::get<std::vector<float>>(b);
    if (list->size() != other.size()) return false;
    for (size_t i = 0; i < list->size(); ++i) {
      if (!SameFloat((*list)[i], other[i])) return false;
    }
    return true;
  }
  return a == b;
}

bool SameCall(const RemoteCall& a, const RemoteCall& b) {
  if (a.name != b.name || a.args.size() != b.args.size()) return false;
  for (size_t i = 0; i < a.args.size(); ++i) {
    if (!SameValue(a.args[i], b.args[i])) return false;
  }
  return true;
}

bool SameFrame(const RelayFrame& a, const RelayFrame& b) {
  return a.op == b.op && a.id == b.id && a.text == b.text && a.limit == b.limit && a.password == b.password &&
         a.players == b.players && SameCall(a.call, b.call);
}

void CheckText(const std::string& text) {
  FUZZ_CHECK(text.size() <= platform::net::kMaxStringBytes, std::to_string(text.size()));
}

void CheckBounds(const RemoteCall& call) {
  FUZZ_CHECK(!call.name.empty(), "a call without a name");
  CheckText(call.name);
  FUZZ_CHECK(call.args.size() <= platform::net::kMaxArgs, std::to_string(call.args.size()));
  for (const NetValue& arg : call.args) {
    if (const auto* text = std::get_if<std::string>(&arg)) CheckText(*text);
    if (const auto* texts = std::get_if<std::vector<std::string>>(&arg)) {
      FUZZ_CHECK(texts->size() <= platform::net::kMaxListEntries, std::to_string(texts->size()));
      for (const std::string& text : *texts) CheckText(text);
    }
    if (const auto* floats = std::get_if<std::vector<float>>(&arg)) {
      FUZZ_CHECK(floats->size() <= platform::net::kMaxListEntries, std::to_string(floats->size()));
    }
  }
}

void CheckBounds(const RelayFrame& frame) {
  CheckText(frame.text);
  CheckText(frame.password);
  for (const auto& player : frame.players) CheckText(player.name);
  if (frame.op == platform::net::RelayOp::Send || frame.op == platform::net::RelayOp::Deliver) {
    CheckBounds(frame.call);
  }
}

void OneFrame(std::string_view bytes) {
  const auto frame = platform::net::DecodeFrame(bytes);
  if (!frame) return;
  FUZZ_CHECK(bytes.size() <= platform::net::kMaxFrameBytes, std::to_string(bytes.size()));
  CheckBounds(*frame);
  const std::string written = platform::net::EncodeFrame(*frame);
  FUZZ_CHECK(written == bytes, "written again differently");
  const auto again = platform::net::DecodeFrame(written);
  FUZZ_CHECK(again.has_value(), "its own writing refused");
  FUZZ_CHECK(SameFrame(*frame, *again), platform::net::Describe(frame->call));
}

// A call alone may be followed by other bytes; what it took is written again
// exactly and reads back alone.
void BareCall(std::string_view bytes) {
  platform::net::FrameReader reader(bytes);
  const auto call = reader.Call();
  if (!call) return;
  CheckBounds(*call);
  platform::net::FrameWriter writer;
  writer.Call(*call);
  const std::string& written = writer.bytes();
  FUZZ_CHECK(bytes.substr(0, written.size()) == written, platform::net::Describe(*call));
  platform::net::FrameReader again(written);
  const auto read_again = again.Call();
  FUZZ_CHECK(read_again.has_value() && again.AtEnd(), platform::net::Describe(*call));
  FUZZ_CHECK(SameCall(*call, *read_again), platform::net::Describe(*call));
}

// Frames cut from a TCP stream as the link cuts them: a refused length ends the
// connection, a short body waits for bytes that never come.
void Stream(std::string_view bytes) {
  platform::net::LengthHeader header{};
  while (bytes.size() >= header.size()) {
    std::memcpy(header.data(), bytes.data(), header.size());
    bytes.remove_prefix(header.size());
    const uint32_t size = platform::net::DecodeLength(header);
    if (!platform::net::LengthAllowed(size)) return;
    FUZZ_CHECK(size > 0 && size <= platform::net::kMaxFrameBytes, std::to_string(size));
    if (bytes.size() < size) return;
    const std::string body(bytes.substr(0, size));
    const std::string framed = platform::net::WithLength(body);
    FUZZ_CHECK(framed.compare(0, header.size(), reinterpret_cast<const char*>(header.data()), header.size()) == 0 &&
                   framed.substr(header.size()) == body,
               std::to_string(size));
    OneFrame(body);
    bytes.remove_prefix(size);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputReader input(data, size);
  const uint8_t mode = input.Byte() % 3;
  const std::string_view rest = input.Rest();
  if (mode == 0) OneFrame(rest);
  if (mode == 1) BareCall(rest);
  if (mode == 2) Stream(rest);
  return 0;
}
