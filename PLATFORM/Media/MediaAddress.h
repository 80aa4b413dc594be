#pragma once
// The one rule for every media address that comes from outside (a live room's stream, a chat
// video or voice, every address inside a playlist): http(s) only on the back end's own origins
// (scheme, host and port of a configured base address), or a regular file inside the app's data
// folder. Anything else (another host, another scheme, a device, a file elsewhere) is refused.
// Any thread.

#include <optional>
#include <string>
#include <vector>

namespace media {

// The back end's base addresses ("https://host", "http://127.0.0.1:PORT/..."); only their origins
// count. Replaces the earlier set.
void setOwnOrigins(const std::vector<std::string>& baseAddresses);

// Empty when `address` may be opened; otherwise why not, fit for a log line (it names the scheme
// and host, never the path or query).
std::optional<std::string> mediaAddressRefusal(const std::string& address);

// The local file `address` names (a "file://" address or an absolute path) with its links resolved,
// when it is a regular file inside the data folder; none otherwise.
std::optional<std::string> ownMediaFile(const std::string& address);

// Whether `address` is an http(s) address on an own origin.
bool isOwnOrigin(const std::string& address);

}  // namespace media
