#pragma once
// What the local player's record must be whatever the stored values and the
// server's answer held: 88 code points, with no control byte and neither of the
// separators of the requests it travels in.
#include "fuzz_check.h"
#include "online/net_connector.h"
#include "platform/core/utf8.h"

namespace fuzz {

inline void CheckPlayerRecord() {
  const std::string record = NetConnector::RawPlayerName();
  FUZZ_CHECK(platform::Utf8Length(record) == static_cast<size_t>(NetConnector::kRecordLength), record);
  for (char c : record) {
    const auto byte = static_cast<unsigned char>(c);
    FUZZ_CHECK(byte >= 0x20 && byte != 0x7f && c != ';' && c != '=', record);
  }
}

}  // namespace fuzz
