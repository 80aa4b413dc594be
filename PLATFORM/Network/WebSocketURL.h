#pragma once
// A WebSocket URL taken apart for connecting: "ws" or "wss", host, port and the request target.
// Also the transport rule every connection follows: "wss" anywhere, plain "ws" only to this machine.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

struct WebSocketURL {
  bool secure = false;  // "wss"
  std::string host;     // without brackets for an IPv6 literal
  std::uint16_t port = 0;
  std::string target;  // path and query, "/" at least

  // Empty for text that is not a "ws"/"wss" URL with a host.
  static std::optional<WebSocketURL> parse(std::string_view text);
};

// "localhost", 127.0.0.0/8 and ::1: hosts whose traffic never leaves the machine.
bool isLoopbackHost(std::string_view host);

// Empty when a connection to `url` may go ahead; otherwise why not.
std::optional<std::string> transportRefusal(const WebSocketURL& url);

}  // namespace net
