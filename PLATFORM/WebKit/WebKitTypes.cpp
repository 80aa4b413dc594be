#include "WebKit/WebKitTypes.h"

#include "Foundation/URLComponents.h"

#include <algorithm>
#include <cctype>

namespace webkit {

namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

int defaultPort(const std::string& scheme) {
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "http" || scheme == "ws") return 80;
  return 0;
}

}  // namespace

SecurityOrigin SecurityOrigin::fromURL(std::string_view url) {
  const auto parts = foundation::URLComponents::fromString(url);
  if (!parts || !parts->scheme()) return {};
  SecurityOrigin origin;
  origin.protocol = lower(*parts->scheme());
  origin.host = lower(parts->host().value_or(""));
  origin.port = parts->port().value_or(defaultPort(origin.protocol));
  return origin;
}

}  // namespace webkit
