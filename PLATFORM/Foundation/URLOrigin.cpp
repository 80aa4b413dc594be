#include "Foundation/URLOrigin.h"

#include "Foundation/URLComponents.h"

#include <algorithm>
#include <cctype>

namespace foundation {

namespace {
std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
}  // namespace

std::optional<URLOrigin> urlOriginOf(std::string_view url) {
  const auto parts = URLComponents::fromString(url);
  if (!parts || !parts->scheme()) return std::nullopt;
  const auto host = parts->host();
  if (!host || host->empty()) return std::nullopt;
  URLOrigin o{lowered(*parts->scheme()), lowered(*host), 0, parts->user().has_value() || parts->password().has_value()};
  o.port = parts->port().value_or(o.scheme == "https" ? 443 : o.scheme == "http" ? 80 : 0);
  return o;
}

}  // namespace foundation
