// The decoder of what a peer or relay sends, on any bytes. The first byte picks
// what the rest is: one frame as a link delivers it, one bare call, or a TCP
// stream of length-prefixed frames (the second byte then picks the size of the
// pieces it arrives in). Whatever is accepted keeps within the decoder's
// bounds, is written again byte for byte as it came, and that writing decodes
// to the same frame; a stream is cut into the frames its headers mark whatever
// its pieces, and holds no more than the bytes that arrived.
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "platform/net/frame_assembler.h"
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
         a.token == b.token && a.partner == b.partner && a.players == b.players && SameCall(a.call, b.call);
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
  CheckText(frame.token);
  CheckText(frame.partner);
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

// The frames a stream holds, cut by hand: up to a refused length or a short
// body, and whether a refused length ended it.
std::pair<std::vector<std::string>, bool> CutByHand(std::string_view bytes) {
  std::vector<std::string> frames;
  platform::net::LengthHeader header{};
  while (bytes.size() >= header.size()) {
    std::memcpy(header.data(), bytes.data(), header.size());
    const uint32_t size = platform::net::DecodeLength(header);
    if (!platform::net::LengthAllowed(size)) return {frames, true};
    if (bytes.size() - header.size() < size) break;
    frames.emplace_back(bytes.substr(header.size(), size));
    bytes.remove_prefix(header.size() + size);
  }
  return {frames, false};
}

// A TCP stream as the links and the relay read it, arriving in pieces.
void Stream(std::string_view bytes, size_t piece) {
  platform::net::FrameAssembler assembler;
  std::vector<std::string> frames;
  bool refused = false;
  for (size_t at = 0; !refused && at < bytes.size(); at += piece) {
    refused = !assembler.Add(bytes.substr(at, piece), frames);
    FUZZ_CHECK(assembler.bufferedBytes() <= 2 * bytes.size() + 64, std::to_string(assembler.bufferedBytes()));
  }
  const auto [expected, expected_refused] = CutByHand(bytes);
  FUZZ_CHECK(refused == expected_refused, std::to_string(piece));
  FUZZ_CHECK(frames == expected, std::to_string(frames.size()) + " of " + std::to_string(expected.size()));
  for (const std::string& frame : frames) {
    FUZZ_CHECK(!frame.empty() && frame.size() <= platform::net::kMaxFrameBytes, std::to_string(frame.size()));
    OneFrame(frame);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputReader input(data, size);
  const uint8_t mode = input.Byte() % 3;
  if (mode == 0) OneFrame(input.Rest());
  if (mode == 1) BareCall(input.Rest());
  if (mode == 2) {
    const size_t piece = 1 + input.Byte() % 64 * 97;
    Stream(input.Rest(), piece);
  }
  return 0;
}
