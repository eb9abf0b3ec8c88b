#pragma once
// A link to a relay over TCP. It owns its own I/O context and runs it only inside
// Poll, so all of its work happens on the polling (main) thread.
#include <memory>
#include <string>

#include "platform/net/link.h"

namespace platform::net {

std::unique_ptr<Link> OpenTcpLink(const std::string& host, int port);

}  // namespace platform::net
