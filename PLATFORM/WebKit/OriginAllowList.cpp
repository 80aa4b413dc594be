#include "WebKit/OriginAllowList.h"

#include "Foundation/Log.h"

#include <algorithm>
#include <cctype>

namespace webkit {

namespace {

std::string schemeOf(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

// The origin a socket's address stands for.
SecurityOrigin pageOriginOf(std::string_view url) {
  SecurityOrigin origin = SecurityOrigin::fromURL(url);
  if (origin.protocol == "ws") origin.protocol = "http";
  if (origin.protocol == "wss") origin.protocol = "https";
  return origin;
}

// Printable characters only: what a page writes never reaches the log raw.
std::string printable(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  return text;
}

}  // namespace

const std::vector<SecurityOrigin>& OriginAllowList::origins() const {
  static const std::vector<SecurityOrigin> kNone;
  return origins_ ? *origins_ : kNone;
}

bool OriginAllowList::allows(std::string_view url) const {
  if (!origins_) return true;
  const std::string scheme = schemeOf(url);
  if (scheme == "about" || scheme == "data" || scheme == "blob") return true;
  const SecurityOrigin origin = pageOriginOf(url);
  if (origin.host.empty()) return false;
  return std::find(origins_->begin(), origins_->end(), origin) != origins_->end();
}

bool OriginAllowList::isHandOff(std::string_view url) {
  static constexpr std::string_view kLoadable[] = {"http", "https", "ws",   "wss",        "file",
                                                   "ftp",  "about", "data", "javascript", "blob"};
  const std::string scheme = schemeOf(url);
  return !scheme.empty() && std::find(std::begin(kLoadable), std::end(kLoadable), scheme) == std::end(kLoadable);
}

void OriginAllowList::logRefused(std::string_view what, std::string_view url) {
  const SecurityOrigin origin = SecurityOrigin::fromURL(url);
  const std::string where = origin.host.empty() ? schemeOf(url) + ":"
                                                : origin.protocol + "://" + origin.host + ":" + std::to_string(origin.port);
  foundation::log::warn("web view: refused a {} to {}", what, printable(where));
}

}  // namespace webkit
