#include "LiveStreamFiles.h"

#include "LiveShows.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string_view>


namespace sim {

namespace {

constexpr int kLoopSegments = 3;  // what make-sim-media cuts of each room
constexpr double kSegmentSeconds = 2;
constexpr int kWindow = 3;

// VUVUZ_SIM_MEDIA, else "media" beside the program (the build puts it beside backend-sim), else
// the build's tools/backend-sim/media for programs in the build's top folder.
std::string mediaFolder() {
  if (const char* set = std::getenv("VUVUZ_SIM_MEDIA"); set && *set) return set;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  for (const auto& folder : {exe / "media", exe / "tools" / "backend-sim" / "media"})
    if (std::filesystem::is_directory(folder, ec)) return folder.string();
  return {};
}

// The files are small and never change while the server runs: read once.
std::optional<std::string> mediaFile(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::string> cache;
  std::lock_guard lock(mutex);
  if (const auto hit = cache.find(name); hit != cache.end()) return hit->second;
  std::ifstream in(mediaFolder() + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) return std::nullopt;
  return cache[name] = std::move(bytes);
}

// The digits between `prefix` and `suffix` of `path`, as a number.
std::optional<long long> numberBetween(std::string_view path, std::string_view prefix, std::string_view suffix) {
  if (path.size() <= prefix.size() + suffix.size() || path.substr(0, prefix.size()) != prefix ||
      path.substr(path.size() - suffix.size()) != suffix)
    return std::nullopt;
  const auto digits = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
  if (digits.empty() || digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  return std::atoll(std::string(digits).c_str());
}

// The on-air room a path's number names.
const LiveShow* onAirRoom(std::optional<long long> id) {
  const LiveShow* show = id ? liveShow(*id) : nullptr;
  return show && show->state == ShowState::OnAir ? show : nullptr;
}

std::string roomPrefix(std::int64_t room) { return "live-" + std::to_string(room) + "-segment-"; }

HttpOut answer(const char* type, std::string body) {
  HttpOut out;
  out.contentType = type;
  out.body = std::move(body);
  return out;
}

}  // namespace

std::string livePlaylist(std::int64_t room, double nowSeconds) {
  const long long newest = static_cast<long long>(std::floor(nowSeconds / kSegmentSeconds));
  const long long first = std::max(0LL, newest - kWindow + 1);
  std::string m3u8 = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:" +
                     std::to_string(static_cast<int>(kSegmentSeconds)) + "\n#EXT-X-MEDIA-SEQUENCE:" +
                     std::to_string(first) + "\n#EXT-X-DISCONTINUITY-SEQUENCE:" +
                     std::to_string(first / kLoopSegments) + "\n";
  for (long long k = first; k <= newest; ++k) {
    if (k > first && k % kLoopSegments == 0) m3u8 += "#EXT-X-DISCONTINUITY\n";
    m3u8 += "#EXTINF:" + std::to_string(kSegmentSeconds) + ",\n" + roomPrefix(room) + std::to_string(k) + ".ts\n";
  }
  return m3u8;
}

std::optional<HttpOut> serveStreamFile(const std::string& method, const std::string& path) {
  if (method != "GET") return std::nullopt;
  constexpr std::string_view home = "/files/home/";
  const std::string_view p = path;
  if (p.substr(0, home.size()) == home) {
    if (const LiveShow* room = onAirRoom(numberBetween(p, "/files/home/live-", ".m3u8"))) {
      if (!mediaFile(roomPrefix(room->id) + "0.ts")) return std::nullopt;
      const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
      return answer("application/vnd.apple.mpegurl", livePlaylist(room->id, now));
    }
    // "live-<room>-segment-<k>.ts": the room's digits end at the first dash.
    const auto name = p.substr(home.size());
    if (name.starts_with("live-")) {
      const auto dash = name.find('-', 5);
      const LiveShow* room =
          dash == std::string_view::npos ? nullptr : onAirRoom(numberBetween(name.substr(0, dash + 1), "live-", "-"));
      if (const auto k = room ? numberBetween(name, roomPrefix(room->id), ".ts") : std::nullopt) {
        auto bytes = mediaFile(roomPrefix(room->id) + std::to_string(*k % kLoopSegments) + ".ts");
        if (!bytes) return std::nullopt;
        return answer("video/mp2t", std::move(*bytes));
      }
    }
    if (const auto id = numberBetween(p, "/files/home/replay-", ".mp4")) {
      const LiveShow* show = liveShow(*id);
      if (!show || show->state != ShowState::Recorded) return std::nullopt;
      auto bytes = mediaFile("replay-" + std::to_string(*id) + ".mp4");
      if (!bytes) return std::nullopt;
      return answer("video/mp4", std::move(*bytes));
    }
  }
  if (numberBetween(p, "/files/chat/VIDEO-", ".mp4")) {
    auto bytes = mediaFile("chat-video.mp4");
    if (!bytes) return std::nullopt;
    return answer("video/mp4", std::move(*bytes));
  }
  return std::nullopt;
}

}  // namespace sim
