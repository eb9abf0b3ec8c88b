#include "online/online_call.h"

#include "online/player_record.h"

namespace online {

const std::string& ServerRecord() {
  // Unique id, rating, three counters, side, time fields, language, stability,
  // then the reserved name.
  static const std::string record = "SRVR0800" "2800" "0000" "0000" "0000" "1" "00" "00" "ENG" "100" +
                                    player_record::StringFixedLen("#GAME#SERVER#", 20);
  return record;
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
