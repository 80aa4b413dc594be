#include "FileEndpoints.h"
#include "LiveStreamFiles.h"

#include "Media/MovieFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace

TEST(LiveStream, ThePlaylistSlidesOverTheLoopAndMarksWhereItStartsAgain) {
  const struct {
    double now;
    std::vector<std::string> expected;
  } cases[] = {
      {1.0, {"#EXTM3U", "#EXT-X-VERSION:3", "#EXT-X-TARGETDURATION:2", "#EXT-X-MEDIA-SEQUENCE:0",
             "#EXT-X-DISCONTINUITY-SEQUENCE:0", "#EXTINF:2.000000,", "live-7-segment-0.ts"}},
      // Segments 4 to 6 of the loop of three: the loop starts again at 6.
      {13.5, {"#EXTM3U", "#EXT-X-VERSION:3", "#EXT-X-TARGETDURATION:2", "#EXT-X-MEDIA-SEQUENCE:4",
              "#EXT-X-DISCONTINUITY-SEQUENCE:1", "#EXTINF:2.000000,", "live-7-segment-4.ts", "#EXTINF:2.000000,",
              "live-7-segment-5.ts", "#EXT-X-DISCONTINUITY", "#EXTINF:2.000000,", "live-7-segment-6.ts"}},
      // Starting at a loop's first segment: its discontinuity is counted, not listed.
      {17.0, {"#EXTM3U", "#EXT-X-VERSION:3", "#EXT-X-TARGETDURATION:2", "#EXT-X-MEDIA-SEQUENCE:6",
              "#EXT-X-DISCONTINUITY-SEQUENCE:2", "#EXTINF:2.000000,", "live-7-segment-6.ts", "#EXTINF:2.000000,",
              "live-7-segment-7.ts", "#EXTINF:2.000000,", "live-7-segment-8.ts"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines(sim::livePlaylist(7, c.now)), c.expected) << c.now;
  EXPECT_EQ(lines(sim::livePlaylist(19, 1.0)).back(), "live-19-segment-0.ts") << "each room its own segments";
}

namespace {

// The first and the last picture of a film served as `bytes`, as the app's reader decodes them.
struct Film {
  int width = 0, height = 0;
  std::vector<std::uint8_t> first, last;
};

Film decoded(const std::string& bytes, const char* suffix) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("sim-film-" + std::to_string(::getpid()) + "-" + std::to_string(std::hash<std::string>{}(bytes)) + suffix);
  std::ofstream(path, std::ios::binary) << bytes;
  Film film;
  if (auto reader = media::MovieReader::open(path.string()); reader && reader->hasVideoTrack()) {
    film.width = reader->info().width;
    film.height = reader->info().height;
    while (auto frame = reader->copyNextFrame()) {
      if (film.first.empty()) film.first = frame->bytes;
      film.last = std::move(frame->bytes);
    }
  }
  std::filesystem::remove(path);
  return film;
}

// How far two pictures of one size lie apart: the mean difference of their bytes, 0 to 255.
double apart(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a.size() != b.size() || a.empty()) return 255;
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
  return sum / double(a.size());
}

std::string served(const std::string& path) {
  const auto file = sim::serveFile("GET", path);
  return file ? file->body : std::string();
}

}  // namespace

TEST(LiveStream, TheRoomsAddressesServeAPlaylistWhoseSegmentsDecode) {
  for (const char* room : {"/files/home/live-7.m3u8", "/files/home/live-19.m3u8"}) {
    const auto playlist = sim::serveFile("GET", room);
    ASSERT_TRUE(playlist) << room << ": is the build's media folder there?";
    EXPECT_EQ(playlist->contentType, "application/vnd.apple.mpegurl");
    EXPECT_EQ(playlist->body.substr(0, 7), "#EXTM3U");
  }
  const auto segment = sim::serveFile("GET", "/files/home/live-7-segment-123457.ts");
  ASSERT_TRUE(segment);
  EXPECT_EQ(segment->contentType, "video/mp2t");
  EXPECT_EQ(segment->body, served("/files/home/live-7-segment-1.ts")) << "the loop of three";
  EXPECT_EQ(segment->body.at(0), 0x47) << "an MPEG-TS packet";
  const Film film = decoded(segment->body, ".ts");
  EXPECT_EQ(film.width, 320);
  EXPECT_EQ(film.height, 180);
  EXPECT_FALSE(film.first.empty());

  const auto video = sim::serveFile("GET", "/files/chat/VIDEO-1.mp4");
  ASSERT_TRUE(video);
  EXPECT_EQ(video->contentType, "video/mp4");
  EXPECT_EQ(video->body.substr(4, 4), "ftyp");
  for (const char* bad : {"/files/home/live-8.m3u8", "/files/home/live-.m3u8", "/files/home/live-9.m3u8",
                          "/files/home/live-7-segment-x.ts", "/files/home/live-7-segment-.ts",
                          "/files/home/live-8-segment-1.ts", "/files/home/live-segment-1.ts",
                          "/files/home/live-7-segment-1/../../x.ts", "/files/home/live--segment-1.ts",
                          "/files/home/replay-7.mp4", "/files/home/replay-20.mp4", "/files/home/replay-99.mp4",
                          "/files/home/replay-.mp4", "/files/home/replay-9.mp4/../x", "/files/chat/VIDEO-a.mp4"}) {
    EXPECT_FALSE(sim::serveStreamFile("GET", bad)) << bad;
  }
  EXPECT_FALSE(sim::serveStreamFile("POST", "/files/home/live-7.m3u8"));
}

// Each broadcast is a film of its own whose picture moves: the rooms on air and the recordings
// differ from one another, and a film's last picture is not its first.
TEST(LiveStream, EveryBroadcastIsAMovingFilmOfItsOwn) {
  const struct {
    const char* path;
    const char* suffix;
    int width, height;
  } films[] = {
      {"/files/home/live-7-segment-0.ts", ".ts", 320, 180},  {"/files/home/live-19-segment-0.ts", ".ts", 320, 180},
      {"/files/home/replay-9.mp4", ".mp4", 320, 180},        {"/files/home/replay-10.mp4", ".mp4", 320, 180},
      {"/files/home/replay-35.mp4", ".mp4", 320, 180},       {"/files/chat/VIDEO-1.mp4", ".mp4", 320, 240},
  };
  std::vector<Film> seen;
  for (const auto& f : films) {
    SCOPED_TRACE(f.path);
    const Film film = decoded(served(f.path), f.suffix);
    ASSERT_EQ(film.width, f.width);
    ASSERT_EQ(film.height, f.height);
    EXPECT_GT(apart(film.first, film.last), 0.5) << "the picture moves";
    for (std::size_t i = 0; i < seen.size(); ++i)
      if (seen[i].width == film.width) {
        EXPECT_GT(apart(seen[i].first, film.first), 4.0) << "beside " << films[i].path;
      }
    seen.push_back(film);
  }
}
