#include "Network/WebSocketURL.h"

#include "Foundation/URLComponents.h"

#include <boost/asio/ip/address.hpp>

namespace net {

std::optional<WebSocketURL> WebSocketURL::parse(std::string_view text) {
  auto parts = foundation::URLComponents::fromString(text);
  if (!parts || !parts->scheme()) return std::nullopt;
  WebSocketURL url;
  const std::string& scheme = *parts->scheme();
  if (scheme == "wss") url.secure = true;
  else if (scheme != "ws") return std::nullopt;
  auto host = parts->host();
  if (!host || host->empty()) return std::nullopt;
  url.host = *host;
  if (url.host.size() > 2 && url.host.front() == '[' && url.host.back() == ']') url.host = url.host.substr(1, url.host.size() - 2);
  url.port = static_cast<std::uint16_t>(parts->port().value_or(url.secure ? 443 : 80));
  url.target = parts->percentEncodedPath().empty() ? "/" : parts->percentEncodedPath();
  if (auto q = parts->percentEncodedQuery()) url.target += "?" + *q;
  return url;
}

bool isLoopbackHost(std::string_view host) {
  if (host == "localhost") return true;
  boost::system::error_code ec;
  const auto address = boost::asio::ip::make_address(std::string(host), ec);
  return !ec && address.is_loopback();
}

std::optional<std::string> transportRefusal(const WebSocketURL& url) {
  if (url.secure || isLoopbackHost(url.host)) return std::nullopt;
  return "plain ws is allowed only to this machine; use wss for " + url.host;
}

}  // namespace net
