// Reading HLS playlists: what a media and a master playlist give, and the caps on what one may hold.
#include "Media/HlsPlaylist.h"

#include <gtest/gtest.h>

namespace {

using media::hls::parsePlaylist;

TEST(HlsPlaylist, AMediaPlaylistGivesItsSegmentsInSequenceWithTheirKeysAndBreaks) {
  const auto parsed = parsePlaylist(
      "\xEF\xBB\xBF#EXTM3U\r\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:40\n"
      "#EXTINF:2.000,\nlive-segment-40.ts\n"
      "#EXT-X-DISCONTINUITY\n#EXT-X-KEY:METHOD=AES-128,URI=\"key?id=1,2\",IV=0x000102030405060708090A0B0C0D0E0F\n"
      "#EXTINF:1.5,title\n/files/home/live-segment-41.ts\n"
      "#EXT-X-KEY:METHOD=NONE\n#EXTINF:2,\nhttps://other.invalid/42.ts\n#EXT-X-ENDLIST\n");
  ASSERT_TRUE(parsed.playlist) << parsed.error;
  const auto& p = *parsed.playlist;
  EXPECT_FALSE(p.master);
  EXPECT_TRUE(p.ended);
  EXPECT_DOUBLE_EQ(p.targetDuration, 2);
  ASSERT_EQ(p.segments.size(), 3u);
  EXPECT_EQ(p.segments[0].uri, "live-segment-40.ts");
  EXPECT_EQ(p.segments[0].sequence, 40);
  EXPECT_FALSE(p.segments[0].discontinuity);
  EXPECT_EQ(p.segments[0].key.method, "NONE");
  EXPECT_EQ(p.segments[1].sequence, 41);
  EXPECT_DOUBLE_EQ(p.segments[1].duration, 1.5);
  EXPECT_TRUE(p.segments[1].discontinuity);
  EXPECT_EQ(p.segments[1].key.method, "AES-128");
  EXPECT_EQ(p.segments[1].key.uri, "key?id=1,2") << "a quoted value keeps its commas";
  ASSERT_TRUE(p.segments[1].key.iv);
  EXPECT_EQ((*p.segments[1].key.iv)[15], 0x0F);
  EXPECT_EQ(p.segments[2].key.method, "NONE");
  EXPECT_EQ(p.segments[2].uri, "https://other.invalid/42.ts") << "addresses stay as written: the reader checks them";
}

TEST(HlsPlaylist, AMasterPlaylistGivesItsVariants) {
  const auto parsed = parsePlaylist(
      "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=640x360,CODECS=\"avc1.42e01e,mp4a.40.2\"\nlow.m3u8\n"
      "#EXT-X-STREAM-INF:BANDWIDTH=2400000\nhigh/index.m3u8\n");
  ASSERT_TRUE(parsed.playlist) << parsed.error;
  ASSERT_EQ(parsed.playlist->variants.size(), 2u);
  EXPECT_TRUE(parsed.playlist->master);
  EXPECT_EQ(parsed.playlist->variants[0].uri, "low.m3u8");
  EXPECT_EQ(parsed.playlist->variants[0].bandwidth, 800000);
  EXPECT_EQ(parsed.playlist->variants[1].uri, "high/index.m3u8");
}

TEST(HlsPlaylist, WhatIsNoPlaylistOrPassesACapIsRefused) {
  std::string manyVariants = "#EXTM3U\n";
  for (int i = 0; i < 50000; ++i) manyVariants += "#EXT-X-STREAM-INF:BANDWIDTH=1\nv" + std::to_string(i) + ".m3u8\n";
  std::string manySegments = "#EXTM3U\n";
  for (std::size_t i = 0; i <= media::hls::kMostEntries; ++i) manySegments += "#EXTINF:1,\ns.ts\n";
  std::string large = "#EXTM3U\n" + std::string(media::hls::kMostPlaylistBytes, '#');
  struct Case {
    std::string text;
    const char* why;
  } cases[] = {
      {"", "not a playlist"},
      {"<html>#EXTM3U</html>", "not a playlist"},
      {manyVariants, "the playlist is larger than its cap"},
      {manySegments, "the playlist holds more entries than its cap"},
      {large, "the playlist is larger than its cap"},
      {"#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:-4\n", "a bad media sequence"},
      {"#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"k\",IV=0x12\n", "a bad key IV"},
      {"#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n#EXTINF:1,\ns.ts\n", "a playlist of both variants and segments"},
  };
  for (const auto& c : cases) {
    const auto parsed = parsePlaylist(c.text);
    EXPECT_FALSE(parsed.playlist) << c.text.substr(0, 60);
    EXPECT_EQ(parsed.error, c.why) << c.text.substr(0, 60);
  }
  std::string fewVariants = "#EXTM3U\n";
  for (int i = 0; i < 20000; ++i) fewVariants += "#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n";
  EXPECT_EQ(parsePlaylist(fewVariants).error, "the playlist holds more entries than its cap")
      << "under the byte cap, too many variants still stop the parse";
}

}  // namespace
