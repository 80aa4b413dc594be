#include "Media/HlsPlaylist.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace media::hls {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::optional<std::int64_t> integer(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// A decimal number of seconds, finite and not negative.
std::optional<double> seconds(std::string_view text) {
  const std::string copy(text.substr(0, 32));
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end == copy.c_str() || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

// The value of `name` in an attribute list (NAME=VALUE,NAME="VALUE"), quotes taken off.
std::optional<std::string> attribute(std::string_view list, std::string_view name) {
  std::size_t at = 0;
  while (at < list.size()) {
    const auto eq = list.find('=', at);
    if (eq == std::string_view::npos) return std::nullopt;
    const auto key = trimmed(list.substr(at, eq - at));
    std::size_t end;
    std::string_view value;
    if (eq + 1 < list.size() && list[eq + 1] == '"') {
      const auto close = list.find('"', eq + 2);
      if (close == std::string_view::npos) return std::nullopt;
      value = list.substr(eq + 2, close - eq - 2);
      end = list.find(',', close);
    } else {
      end = list.find(',', eq);
      value = trimmed(list.substr(eq + 1, end == std::string_view::npos ? std::string_view::npos : end - eq - 1));
    }
    if (key == name) return std::string(value);
    if (end == std::string_view::npos) return std::nullopt;
    at = end + 1;
  }
  return std::nullopt;
}

std::optional<std::array<std::uint8_t, 16>> ivOf(std::string_view hex) {
  if (!startsWith(hex, "0x") && !startsWith(hex, "0X")) return std::nullopt;
  hex.remove_prefix(2);
  if (hex.size() != 32) return std::nullopt;
  std::array<std::uint8_t, 16> iv{};
  for (std::size_t i = 0; i < 16; ++i) {
    unsigned byte = 0;
    const auto [end, ec] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, byte, 16);
    if (ec != std::errc() || end != hex.data() + 2 * i + 2) return std::nullopt;
    iv[i] = static_cast<std::uint8_t>(byte);
  }
  return iv;
}

}  // namespace

bool looksLikePlaylist(std::string_view body) {
  if (startsWith(body, kBom)) body.remove_prefix(kBom.size());
  return startsWith(body, "#EXTM3U");
}

ParseResult parsePlaylist(std::string_view text) {
  if (text.size() > kMostPlaylistBytes) return {std::nullopt, "the playlist is larger than its cap"};
  if (!looksLikePlaylist(text)) return {std::nullopt, "not a playlist"};
  Playlist p;
  Key key;
  std::optional<double> duration;  // of the segment whose address comes next
  std::optional<std::int64_t> bandwidth;  // of the variant whose address comes next
  bool discontinuity = false;
  std::int64_t sequence = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto newline = text.find('\n', at);
    const auto line = trimmed(text.substr(at, newline == std::string_view::npos ? std::string_view::npos : newline - at));
    at = newline == std::string_view::npos ? text.size() : newline + 1;
    if (line.empty()) continue;
    if (line.front() != '#') {
      if (p.variants.size() + p.segments.size() >= kMostEntries)
        return {std::nullopt, "the playlist holds more entries than its cap"};
      if (bandwidth) {
        p.variants.push_back({std::string(line), *bandwidth});
        bandwidth.reset();
      } else if (duration) {
        p.segments.push_back({std::string(line), *duration, sequence++, discontinuity, key});
        duration.reset();
        discontinuity = false;
      }
      continue;
    }
    if (startsWith(line, "#EXT-X-STREAM-INF:")) {
      p.master = true;
      const auto value = attribute(line.substr(18), "BANDWIDTH");
      bandwidth = value ? integer(*value).value_or(0) : 0;
    } else if (startsWith(line, "#EXTINF:")) {
      const auto body = line.substr(8);
      duration = seconds(body.substr(0, body.find(','))).value_or(0);
    } else if (startsWith(line, "#EXT-X-TARGETDURATION:")) {
      p.targetDuration = seconds(line.substr(22)).value_or(0);
    } else if (startsWith(line, "#EXT-X-MEDIA-SEQUENCE:")) {
      const auto first = integer(line.substr(22));
      if (!first) return {std::nullopt, "a bad media sequence"};
      p.mediaSequence = sequence = *first;
    } else if (startsWith(line, "#EXT-X-DISCONTINUITY") && line.size() == 20) {
      discontinuity = true;
    } else if (startsWith(line, "#EXT-X-ENDLIST")) {
      p.ended = true;
    } else if (startsWith(line, "#EXT-X-KEY:")) {
      const auto list = line.substr(11);
      key = Key{attribute(list, "METHOD").value_or("NONE"), attribute(list, "URI").value_or(""), std::nullopt};
      if (const auto iv = attribute(list, "IV")) {
        key.iv = ivOf(*iv);
        if (!key.iv) return {std::nullopt, "a bad key IV"};
      }
    }
  }
  if (p.master && !p.segments.empty()) return {std::nullopt, "a playlist of both variants and segments"};
  return {std::move(p), ""};
}

}  // namespace media::hls
