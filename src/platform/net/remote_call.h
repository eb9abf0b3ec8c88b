#pragma once
// A remote call by name with positional arguments, as both transports carry it,
// and its binary form. Decoding is bounded: a malformed or oversized input is
// rejected as a whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::net {

using NetValue = std::variant<int32_t, float, bool, std::string, std::vector<std::string>, std::vector<float>>;

struct RemoteCall {
  std::string name;
  std::vector<NetValue> args;
};

// Bounds of what a decoder accepts.
inline constexpr size_t kMaxFrameBytes = 64 * 1024;
inline constexpr size_t kMaxStringBytes = 8 * 1024;
inline constexpr size_t kMaxListEntries = 256;
inline constexpr size_t kMaxArgs = 32;

// Appends binary values to a frame.
class FrameWriter {
 public:
  void U8(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void I32(int32_t value);
  void F32(float value);
  void Str(std::string_view value);
  void Value(const NetValue& value);
  void Call(const RemoteCall& call);
  const std::string& bytes() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Reads binary values from a frame; every read fails once the frame is short or
// a value is out of bounds, and the reader stays failed.
class FrameReader {
 public:
  explicit FrameReader(std::string_view bytes) : bytes_(bytes) {}
  std::optional<uint8_t> U8();
  std::optional<int32_t> I32();
  std::optional<float> F32();
  std::optional<std::string> Str();
  std::optional<NetValue> Value();
  std::optional<RemoteCall> Call();
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  bool Need(size_t count);
  std::string_view bytes_;
  size_t pos_ = 0;
  bool failed_ = false;
};

// Readable form of a call for log lines: name and argument count only, so no
// peer text is written out.
std::string Describe(const RemoteCall& call);

}  // namespace platform::net
