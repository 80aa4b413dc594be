#include "Media/MediaAddress.h"

#include "Foundation/Folders.h"
#include "Foundation/URLOrigin.h"
#include "Network/WebSocketURL.h"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>

namespace media {

namespace {

namespace fs = std::filesystem;

using foundation::URLOrigin;

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool hasControlOrSpace(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// The origin of an http(s) address without a user or control characters.
std::optional<URLOrigin> originOf(const std::string& address) {
  if (hasControlOrSpace(address)) return std::nullopt;
  auto o = foundation::urlOriginOf(address);
  if (!o || o->hasUser || (o->scheme != "http" && o->scheme != "https")) return std::nullopt;
  return o;
}

std::mutex originsMutex;
std::vector<URLOrigin> ownOrigins;  // guarded by originsMutex

std::string schemeOf(const std::string& address) {
  const auto colon = address.find(':');
  if (colon == std::string::npos || colon == 0 || colon > 16) return "";
  const std::string scheme = lowered(address.substr(0, colon));
  const bool plain = std::all_of(scheme.begin(), scheme.end(),
                                 [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
  return plain && std::isalpha(static_cast<unsigned char>(scheme.front())) ? scheme : "";
}

}  // namespace

void setOwnOrigins(const std::vector<std::string>& baseAddresses) {
  std::vector<URLOrigin> origins;
  for (const auto& base : baseAddresses)
    if (auto o = originOf(base); o && std::find(origins.begin(), origins.end(), *o) == origins.end())
      origins.push_back(std::move(*o));
  std::lock_guard lock(originsMutex);
  ownOrigins = std::move(origins);
}

bool isOwnOrigin(const std::string& address) {
  const auto origin = originOf(address);
  if (!origin) return false;
  // Plain http only where the traffic never leaves the machine.
  std::string host = origin->host;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (origin->scheme == "http" && !net::isLoopbackHost(host)) return false;
  std::lock_guard lock(originsMutex);
  return std::find(ownOrigins.begin(), ownOrigins.end(), *origin) != ownOrigins.end();
}

std::optional<std::string> ownMediaFile(const std::string& address) {
  if (address.empty() || address.find('\0') != std::string::npos) return std::nullopt;
  std::string path;
  if (address.front() == '/') {
    path = address;
  } else if (schemeOf(address) == "file") {
    // Only "file:///path" (or "file://localhost/path"); the path's escapes are decoded.
    gchar* host = nullptr;
    gchar* name = g_filename_from_uri(address.c_str(), &host, nullptr);
    const bool local = !host || g_ascii_strcasecmp(host, "localhost") == 0;
    if (name) path = name;
    g_free(name);
    g_free(host);
    if (!local || path.empty()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  std::error_code ec;
  const fs::path root = fs::canonical(foundation::Folders::dataRoot(), ec);
  if (ec) return std::nullopt;
  const fs::path real = fs::canonical(path, ec);
  if (ec || !fs::is_regular_file(real, ec)) return std::nullopt;
  const auto [rootEnd, _] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  if (rootEnd != root.end()) return std::nullopt;
  return real.string();
}

std::optional<std::string> mediaAddressRefusal(const std::string& address) {
  if (ownMediaFile(address)) return std::nullopt;
  if (isOwnOrigin(address)) return std::nullopt;
  const std::string scheme = address.empty() || address.front() == '/' ? "file" : schemeOf(address);
  if (scheme == "file") return std::string("a file outside the app's data folder");
  if (scheme == "http" || scheme == "https") {
    const auto origin = originOf(address);
    return "a host that is not the back end's: " + (origin ? origin->host : std::string("(no host)"));
  }
  return "a scheme the media layer does not open: " + (scheme.empty() ? std::string("(none)") : scheme);
}

}  // namespace media
