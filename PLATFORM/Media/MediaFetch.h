#pragma once
// One bounded GET of a media address for the stream feed: http(s) only, no proxy, redirects
// followed only to addresses the media address rule accepts (five at most), the body cut off as
// soon as it would pass its cap, and the transfer ended as soon as `cancelled` says so. Blocking;
// any thread but the main one.

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

namespace media {

struct MediaFetchResult {
  std::optional<std::string> body;  // none on failure
  std::string finalAddress;         // after redirects: what relative addresses resolve against
  std::string error;                // why there is no body, for the log (no path or query)
  bool refused = false;             // an address refused or a body over its cap: no retry helps
};

MediaFetchResult fetchMedia(const std::string& address, std::size_t maxBytes, const std::atomic<bool>& cancelled);

// `reference` resolved against `base` (an absolute address); empty when it cannot be.
std::string resolveAddress(const std::string& base, const std::string& reference);

}  // namespace media
