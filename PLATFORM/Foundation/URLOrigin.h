#pragma once
// The origin of an address (scheme, host and port) for the "is this one of the back end's own
// hosts" checks: two addresses are on the same host exactly when their origins are equal. Any
// thread.

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

struct URLOrigin {
  std::string scheme, host;  // lower-cased
  int port = 0;              // the scheme's own port when none is written (0 for other schemes)
  bool hasUser = false;      // the address names a user or a password before its host
  bool operator==(const URLOrigin& other) const {
    return scheme == other.scheme && host == other.host && port == other.port;
  }
};

// None for text that is no URL with a scheme and a host.
std::optional<URLOrigin> urlOriginOf(std::string_view url);

}  // namespace foundation
