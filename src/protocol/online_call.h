#pragma once
// The shared vocabulary of the two transport adapters: the fixed peers, the
// sender of a received call, and reading a call's arguments with their count
// and types checked.
#include <optional>
#include <string_view>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/core/utf8.h"
#include "platform/net/remote_call.h"

namespace online {

using platform::net::NetValue;
using platform::net::RemoteCall;

inline constexpr const char* kServerKey = "SERVER";
inline constexpr const char* kArbitorKey = "ARBITOR";
// Text arguments are cut to this many code points.
inline constexpr size_t kMaxArgText = 2048;

// The game server's network name on both transports: a short player record
// whose name field holds the reserved server name.
const std::string& ServerRecord();
// A name that would pass for the server's: its unique id, or its reserved name
// however spaced, cased or padded.
bool PassesForServer(std::string_view network_name);

// Who sent a received call, as the transport reports it.
struct Sender {
  std::string name;  // the sender's network name (its player record)
  std::string uniq;  // the first 8 code points of the name
  bool is_local = false;
  bool is_server = false;
};
Sender MakeSender(const std::string& network_name, bool is_local);

// The call's arguments as exactly these types, or null (wrong count or type).
template <class T>
std::optional<T> ArgAs(const NetValue& value) {
  if (const T* v = std::get_if<T>(&value)) {
    if constexpr (std::is_same_v<T, std::string>) return platform::Utf8Cut(*v, kMaxArgText);
    return *v;
  }
  return std::nullopt;
}

template <class... Ts>
std::optional<std::tuple<Ts...>> ReadArgs(const RemoteCall& call) {
  if (call.args.size() != sizeof...(Ts)) return std::nullopt;
  std::tuple<std::optional<Ts>...> parts;
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((std::get<I>(parts) = ArgAs<Ts>(call.args[I])), ...);
  }(std::index_sequence_for<Ts...>{});
  bool ok = std::apply([](const auto&... p) { return (p.has_value() && ...); }, parts);
  if (!ok) return std::nullopt;
  return std::apply([](auto&... p) { return std::tuple<Ts...>(std::move(*p)...); }, parts);
}

// Builds a call from plain values (int becomes the wire's 32-bit integer).
template <class... Ts>
RemoteCall MakeCall(std::string name, Ts&&... args) {
  RemoteCall call{std::move(name), {}};
  (call.args.push_back([](auto&& v) -> NetValue {
     using T = std::decay_t<decltype(v)>;
     if constexpr (std::is_same_v<T, int>) return NetValue(static_cast<int32_t>(v));
     else if constexpr (std::is_same_v<T, const char*>) return NetValue(std::string(v));
     else return NetValue(std::forward<decltype(v)>(v));
   }(std::forward<Ts>(args))),
   ...);
  return call;
}

}  // namespace online
