/*
 * Turns remote calls into a flat byte string and back. FrameWriter appends each value to one
 * growing buffer, while FrameReader walks a cursor over bytes it does not own. A value is a tag
 * byte and then its payload; strings and lists put a 32-bit count in front. The reader checks the
 * bytes left before it consumes them, and its first failure sticks, so a caller may test the
 * result at the end of a run of reads.
 */
#include "platform/net/remote_call.h"

#include <bit>
#include <cstring>

namespace platform::net {

namespace {

enum Tag : uint8_t { kInt = 'i', kFloat = 'f', kBool = 'b', kString = 's', kStrings = 'S', kFloats = 'F' };

}  // namespace

void FrameWriter::I32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  // The low byte goes first whatever the host's byte order: 258 is written as 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) U8(static_cast<uint8_t>(bits >> shift));
}

// The bit pattern travels unchanged, so 1.0f goes out as 00 00 80 3F.
void FrameWriter::F32(float value) { I32(static_cast<int32_t>(std::bit_cast<uint32_t>(value))); }

void FrameWriter::Str(std::string_view value) {
  I32(static_cast<int32_t>(value.size()));
  bytes_.append(value);
}

void FrameWriter::Value(const NetValue& value) {
  std::visit(
      [this](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int32_t>) {
          U8(kInt), I32(v);
        } else if constexpr (std::is_same_v<T, float>) {
          U8(kFloat), F32(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          U8(kBool), U8(v ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::string>) {
          U8(kString), Str(v);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
          U8(kStrings), I32(static_cast<int32_t>(v.size()));
          for (const auto& s : v) Str(s);
        } else {
          U8(kFloats), I32(static_cast<int32_t>(v.size()));
          for (float f : v) F32(f);
        }
      },
      value);
}

void FrameWriter::Call(const RemoteCall& call) {
  Str(call.name);
  U8(static_cast<uint8_t>(call.args.size()));
  for (const auto& arg : call.args) Value(arg);
}

bool FrameReader::Need(size_t count) {
  // pos_ never passes the size, so this subtraction cannot wrap, whereas pos_ + count could for a
  // huge count.
  if (failed_ || bytes_.size() - pos_ < count) failed_ = true;
  return !failed_;
}

std::optional<uint8_t> FrameReader::U8() {
  if (!Need(1)) return std::nullopt;
  return static_cast<uint8_t>(bytes_[pos_++]);
}

std::optional<int32_t> FrameReader::I32() {
  if (!Need(4)) return std::nullopt;
  uint32_t bits = 0;
  // The inner cast matters where char is signed: a byte of 0x80 would otherwise widen to
  // 0xFFFFFF80 and set the bits of the bytes above it.
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_++])) << (8 * i);
  return static_cast<int32_t>(bits);
}

std::optional<float> FrameReader::F32() {
  auto bits = I32();
  if (!bits) return std::nullopt;
  return std::bit_cast<float>(static_cast<uint32_t>(*bits));
}

std::optional<std::string> FrameReader::Str() {
  auto size = I32();
  // The sign is tested before the cast to size_t, which would turn -1 into a huge length. A length
  // of 8192 passes and 8193 fails the reader.
  if (!size || *size < 0 || static_cast<size_t>(*size) > kMaxStringBytes) {
    failed_ = true;
    return std::nullopt;
  }
  if (!Need(static_cast<size_t>(*size))) return std::nullopt;
  std::string text(bytes_.substr(pos_, static_cast<size_t>(*size)));
  pos_ += static_cast<size_t>(*size);
  return text;
}

std::optional<NetValue> FrameReader::Value() {
  auto tag = U8();
  if (!tag) return std::nullopt;
  switch (*tag) {
    case kInt: if (auto v = I32()) return NetValue(*v); break;
    case kFloat: if (auto v = F32()) return NetValue(*v); break;
    // Only 0 and 1 are booleans; another byte leaves the switch and fails the reader below.
    case kBool: if (auto v = U8(); v && *v <= 1) return NetValue(*v == 1); break;
    case kString: if (auto v = Str()) return NetValue(std::move(*v)); break;
    case kStrings:
    case kFloats: {
      auto count = I32();
      if (!count || *count < 0 || static_cast<size_t>(*count) > kMaxListEntries) break;
      if (*tag == kStrings) {
        std::vector<std::string> list;
        for (int i = 0; i < *count; ++i) {
          auto s = Str();
          if (!s) return std::nullopt;
          list.push_back(std::move(*s));
        }
        return NetValue(std::move(list));
      }
      std::vector<float> list;
      for (int i = 0; i < *count; ++i) {
        auto f = F32();
        if (!f) return std::nullopt;
        list.push_back(*f);
      }
      return NetValue(std::move(list));
    }
    default: break;
  }
  // Unknown tags, bad booleans and bad list counts arrive here with their bytes already consumed,
  // so the reader must be marked failed, or the next read would start in the middle of a value.
  failed_ = true;
  return std::nullopt;
}

std::optional<RemoteCall> FrameReader::Call() {
  RemoteCall call;
  auto name = Str();
  auto count = U8();
  if (!name || name->empty() || !count || *count > kMaxArgs) {
    failed_ = true;
    return std::nullopt;
  }
  call.name = std::move(*name);
  for (int i = 0; i < *count; ++i) {
    auto value = Value();
    if (!value) return std::nullopt;
    call.args.push_back(std::move(*value));
  }
  return call;
}

std::string Describe(const RemoteCall& call) {
  std::string name;
  // A line break in a peer's call name cannot start a log line of its own: the name "a", newline,
  // "b" with two arguments is described as a?b/2.
  for (char c : call.name) name += (c >= 0x20 && c < 0x7f) ? c : '?';
  return name + "/" + std::to_string(call.args.size());
}

}  // namespace platform::net
