#pragma once
// An HLS playlist read from its text: a master playlist's variants, or a media playlist's
// segments with their keys. What a parse may hold is capped (bytes and entries), so a hostile
// playlist costs a bounded amount of memory and time; addresses stay as written (relative ones
// are resolved by the reader against the playlist's own address). Stateless; any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace media::hls {

inline constexpr std::size_t kMostPlaylistBytes = 1 << 20;
inline constexpr std::size_t kMostEntries = 2000;  // variants or segments

struct Key {
  std::string method = "NONE";  // "NONE" or "AES-128"; anything else cannot be played
  std::string uri;
  std::optional<std::array<std::uint8_t, 16>> iv;  // none: the segment's sequence number
};

struct Segment {
  std::string uri;
  double duration = 0;
  std::int64_t sequence = 0;
  bool discontinuity = false;
  Key key;
};

struct Variant {
  std::string uri;
  std::int64_t bandwidth = 0;
};

struct Playlist {
  bool master = false;
  std::vector<Variant> variants;
  std::vector<Segment> segments;
  double targetDuration = 0;
  std::int64_t mediaSequence = 0;
  bool ended = false;  // no more segments will be added
};

struct ParseResult {
  std::optional<Playlist> playlist;
  std::string error;  // why there is none
};

// Whether `body` starts as a playlist does ("#EXTM3U", after an optional byte order mark).
bool looksLikePlaylist(std::string_view body);
ParseResult parsePlaylist(std::string_view text);

}  // namespace media::hls
