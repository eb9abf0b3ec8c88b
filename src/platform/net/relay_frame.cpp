/*
 * Translates a RelayFrame to bytes and back: the operation first, then just the fields that
 * operation uses. The switches in EncodeFrame and DecodeFrame must name the same fields in the
 * same order, or one side misreads the other. A failed read, an overlong list or a leftover byte
 * refuses the whole frame, so a caller never gets a half-filled one.
 */
#include "platform/net/relay_frame.h"

namespace platform::net {

namespace {

// A cap per frame, not per room: a count of 4096 is read, 4097 refuses the frame.
constexpr size_t kMaxPlayers = 4096;

bool Known(uint8_t op) {
  // The cast is valid for any byte, as RelayOp is based on uint8_t. A new operation must be added
  // here too, or DecodeFrame refuses it.
  switch (static_cast<RelayOp>(op)) {
    case RelayOp::Hello: case RelayOp::Join: case RelayOp::Leave: case RelayOp::Send:
    case RelayOp::Welcome: case RelayOp::Members: case RelayOp::Joined: case RelayOp::JoinFailed: case RelayOp::Left:
    case RelayOp::PlayerJoined: case RelayOp::PlayerLeft: case RelayOp::Deliver:
      return true;
  }
  return false;
}

void WritePlayers(FrameWriter& w, const std::vector<RelayPlayer>& players) {
  w.I32(static_cast<int32_t>(players.size()));
  for (const auto& p : players) w.I32(p.id), w.Str(p.name);
}

bool ReadPlayers(FrameReader& r, std::vector<RelayPlayer>& players) {
  auto count = r.I32();
  // Checked before the loop, so a negative or huge count costs no reading and no memory.
  if (!count || *count < 0 || static_cast<size_t>(*count) > kMaxPlayers) return false;
  for (int i = 0; i < *count; ++i) {
    auto id = r.I32();
    auto name = r.Str();
    if (!id || !name) return false;
    players.push_back({*id, std::move(*name)});
  }
  return true;
}

}  // namespace

// Eight fixed bytes beside the name, so "anna" takes 12. Must follow WritePlayers, since the relay
// splits its lists by this sum.
size_t EncodedPlayerBytes(const RelayPlayer& player) { return 8 + player.name.size(); }

std::string EncodeFrame(const RelayFrame& f) {
  FrameWriter w;
  w.U8(static_cast<uint8_t>(f.op));
  // The comma operator works left to right, so the written order is the byte order. Fields not
  // listed are not sent and arrive with their defaults.
  switch (f.op) {
    case RelayOp::Hello: w.Str(f.text), w.Str(f.token); break;
    case RelayOp::JoinFailed: w.Str(f.text); break;
    case RelayOp::Join: w.Str(f.text), w.I32(f.limit), w.Str(f.password), w.Str(f.partner); break;
    case RelayOp::Leave: case RelayOp::Left: break;
    case RelayOp::Send: case RelayOp::Deliver: w.I32(f.id), w.Call(f.call); break;
    case RelayOp::Welcome: w.I32(f.id), w.Str(f.text), w.Str(f.token); break;
    case RelayOp::PlayerJoined: w.I32(f.id), w.Str(f.text); break;
    case RelayOp::PlayerLeft: w.I32(f.id); break;
    case RelayOp::Joined: w.Str(f.text), WritePlayers(w, f.players); break;
    case RelayOp::Members: WritePlayers(w, f.players); break;
  }
  return w.Take();
}

std::optional<RelayFrame> DecodeFrame(std::string_view bytes) {
  if (bytes.size() > kMaxFrameBytes) return std::nullopt;
  FrameReader r(bytes);
  auto op = r.U8();
  if (!op || !Known(*op)) return std::nullopt;
  RelayFrame f;
  f.op = static_cast<RelayOp>(*op);
  bool ok = true;
  // These helpers carry on after a failed read; ok never turns true again, and the frame is
  // discarded at the end.
  auto take_id = [&] { auto v = r.I32(); ok = ok && v; if (v) f.id = *v; };
  auto take = [&](std::string& into) { auto v = r.Str(); ok = ok && v; if (v) into = std::move(*v); };
  auto take_text = [&] { take(f.text); };
  switch (f.op) {
    case RelayOp::Hello: take_text(), take(f.token); break;
    case RelayOp::JoinFailed: take_text(); break;
    case RelayOp::Join: {
      take_text();
      auto limit = r.I32();
      ok = ok && limit;
      if (ok) f.limit = *limit;
      take(f.password), take(f.partner);
      break;
    }
    case RelayOp::Leave: case RelayOp::Left: break;
    case RelayOp::Send: case RelayOp::Deliver: {
      take_id();
      auto call = r.Call();
      ok = ok && call;
      if (ok) f.call = std::move(*call);
      break;
    }
    case RelayOp::Welcome: take_id(), take_text(), take(f.token); break;
    case RelayOp::PlayerJoined: take_id(), take_text(); break;
    case RelayOp::PlayerLeft: take_id(); break;
    case RelayOp::Joined: take_text(), ok = ok && ReadPlayers(r, f.players); break;
    case RelayOp::Members: ok = ok && ReadPlayers(r, f.players); break;
  }
  // A lone 'L' decodes as Leave; an 'L' with anything behind it is refused.
  if (!ok || !r.AtEnd()) return std::nullopt;
  return f;
}

}  // namespace platform::net
