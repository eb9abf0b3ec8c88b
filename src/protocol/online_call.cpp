#include "protocol/online_call.h"

#include <cctype>

#include "protocol/player_record.h"

namespace online {

namespace {

constexpr const char* kServerName = "#GAME#SERVER#";

// Letters and digits upper-cased, and "#"; everything else (spaces, padding,
// punctuation) dropped, so that spellings of one name fold alike.
std::string Folded(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0) out += static_cast<char>(std::toupper(byte));
    else if (c == '#') out += c;
  }
  return out;
}

}  // namespace

const std::string& ServerRecord() {
  // Unique id, rating, three counters, side, time fields, language, stability,
  // then the reserved name.
  static const std::string record = "SRVR0800" "2800" "0000" "0000" "0000" "1" "00" "00" "ENG" "100" +
                                    player_record::StringFixedLen(kServerName, 20);
  return record;
}

bool PassesForServer(std::string_view network_name) {
  static const std::string server_uniq = player_record::Uniq(ServerRecord()).value_or("");
  // The reserved name without its outer marks, so that "GAME#SERVER" with any
  // padding around it counts.
  static const std::string core = [] {
    const std::string folded = Folded(kServerName);
    return folded.substr(1, folded.size() - 2);
  }();
  return player_record::Uniq(network_name).value_or("") == server_uniq ||
         Folded(network_name).find(core) != std::string::npos;
}

Sender MakeSender(const std::string& network_name, bool is_local) {
  Sender s;
  s.name = network_name;
  s.uniq = player_record::Uniq(network_name).value_or("");
  s.is_local = is_local;
  s.is_server = network_name == ServerRecord();
  return s;
}

}  // namespace online
