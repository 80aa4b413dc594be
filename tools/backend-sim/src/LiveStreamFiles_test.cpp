#include "FileEndpoints.h"
#include "LiveStreamFiles.h"

#include "Media/MovieFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
             "#EXT-X-DISCONTINUITY-SEQUENCE:0", "#EXTINF:2.000000,", "live-segment-0.ts"}},
      // Segments 4 to 6 of the loop of three: the loop starts again at 6.
      {13.5, {"#EXTM3U", "#EXT-X-VERSION:3", "#EXT-X-TARGETDURATION:2", "#EXT-X-MEDIA-SEQUENCE:4",
              "#EXT-X-DISCONTINUITY-SEQUENCE:1", "#EXTINF:2.000000,", "live-segment-4.ts", "#EXTINF:2.000000,",
              "live-segment-5.ts", "#EXT-X-DISCONTINUITY", "#EXTINF:2.000000,", "live-segment-6.ts"}},
      // Starting at a loop's first segment: its discontinuity is counted, not listed.
      {17.0, {"#EXTM3U", "#EXT-X-VERSION:3", "#EXT-X-TARGETDURATION:2", "#EXT-X-MEDIA-SEQUENCE:6",
              "#EXT-X-DISCONTINUITY-SEQUENCE:2", "#EXTINF:2.000000,", "live-segment-6.ts", "#EXTINF:2.000000,",
              "live-segment-7.ts", "#EXTINF:2.000000,", "live-segment-8.ts"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines(sim::livePlaylist(c.now)), c.expected) << c.now;
}

TEST(LiveStream, TheRoomsAddressesServeAPlaylistWhoseSegmentsDecode) {
  for (const char* room : {"/files/home/live-7.m3u8", "/files/home/live-19.m3u8"}) {
    const auto playlist = sim::serveFile("GET", room);
    ASSERT_TRUE(playlist) << room << ": is the build's media folder there?";
    EXPECT_EQ(playlist->contentType, "application/vnd.apple.mpegurl");
    EXPECT_EQ(playlist->body.substr(0, 7), "#EXTM3U");
  }
  const auto segment = sim::serveFile("GET", "/files/home/live-segment-123457.ts");
  ASSERT_TRUE(segment);
  EXPECT_EQ(segment->contentType, "video/mp2t");
  EXPECT_EQ(segment->body, sim::serveFile("GET", "/files/home/live-segment-1.ts")->body) << "the loop of three";
  EXPECT_EQ(segment->body.at(0), 0x47) << "an MPEG-TS packet";

  const auto path = std::filesystem::temp_directory_path() / ("sim-segment-" + std::to_string(::getpid()) + ".ts");
  std::ofstream(path, std::ios::binary) << segment->body;
  auto reader = media::MovieReader::open(path.string());
  std::filesystem::remove(path);
  ASSERT_TRUE(reader && reader->hasVideoTrack());
  EXPECT_EQ(reader->info().width, 320);
  EXPECT_EQ(reader->info().height, 180);
  EXPECT_TRUE(reader->copyNextFrame());

  const auto video = sim::serveFile("GET", "/files/chat/VIDEO-1.mp4");
  ASSERT_TRUE(video);
  EXPECT_EQ(video->contentType, "video/mp4");
  EXPECT_EQ(video->body.substr(4, 4), "ftyp");
  for (const char* bad : {"/files/home/live-8.m3u8", "/files/home/live-.m3u8", "/files/home/live-segment-x.ts",
                          "/files/home/live-segment-.ts", "/files/home/live-segment-1/../../x.ts",
                          "/files/chat/VIDEO-a.mp4"}) {
    EXPECT_FALSE(sim::serveStreamFile("GET", bad)) << bad;
  }
  EXPECT_FALSE(sim::serveStreamFile("POST", "/files/home/live-7.m3u8"));
}
