// What a stream player opens and fetches for an address from outside: nothing but the back end's
// own hosts and the data folder's files, in the address itself and in every playlist entry; bodies
// cut at their cap; a stop that never waits for the source.
#include "Media/Gst.h"
#include "Media/MediaAddress.h"
#include "Media/StreamFeed.h"
#include "Media/StreamPlayer.h"
#include "Media/VideoPlayerView.h"

#include "support/OneShotHttpServer.h"
#include "support/PollUntil.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using Server = testsupport::OneShotHttpServer;
using Kind = Server::Kind;

struct Outcome : media::StreamPlayerListener {
  bool ended = false, failed = false;
  std::string reason;
  std::uint64_t pictures = 0;
  void streamPlayerShowsPicture(const ui::ImagePtr&) override { ++pictures; }
  void streamPlayerEnded(bool f, const std::string& r) override {
    ended = true;
    failed = f;
    reason = r;
  }
};

// One second of H.264 in MPEG-TS, made once for the run.
const std::string& testSegment() {
  static const std::string bytes = [] {
    testsupport::TemporaryFolder folder;
    const std::string path = (folder.path() / "segment.ts").string();
    media::gst::ensureInitialised();
    media::gst::widenToEveryPlugin();  // the test source and the muxer are in no pipeline of the app
    const std::string description =
        "videotestsrc num-buffers=10 ! video/x-raw,width=64,height=48,framerate=10/1 ! videoconvert ! "
        "x264enc speed-preset=ultrafast bframes=0 key-int-max=5 ! h264parse ! mpegtsmux ! filesink location=" + path;
    GError* error = nullptr;
    media::gst::PipelinePtr pipeline(gst_parse_launch(description.c_str(), &error));
    if (error) g_error_free(error);
    if (!pipeline) return std::string();
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    if (media::gst::waitFor(pipeline.get(), GST_MESSAGE_EOS, 30)) return std::string();
    pipeline.reset();
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  return bytes;
}

std::string aes128(const std::string& plain, const std::string& key, std::uint64_t sequence) {
  unsigned char iv[16] = {};
  for (int i = 0; i < 8; ++i) iv[15 - i] = static_cast<unsigned char>(sequence >> (8 * i));
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv);
  std::string out(plain.size() + 16, '\0');
  int n = 0, last = 0;
  EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                    reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
  EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &last);
  out.resize(static_cast<std::size_t>(n + last));
  return out;
}

std::string mediaPlaylist(const std::vector<std::string>& lines, bool ended = true) {
  std::string text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n";
  for (const auto& line : lines) text += line + "\n";
  return ended ? text + "#EXT-X-ENDLIST\n" : text;
}

class StreamAddressTest : public ::testing::Test {
 protected:
  StreamAddressTest() {
    media::setOwnOrigins({own.base()});
    // Players stopped before go off the main thread: counts start once they are gone.
    EXPECT_TRUE(testsupport::pollUntil([] { return media::StreamPlayer::pipelinesAlive() == 0; }));
  }
  ~StreamAddressTest() override { media::setOwnOrigins({}); }

  // Plays `address` until it ends or, with `untilPicture`, shows a picture.
  std::shared_ptr<Outcome> play(const std::string& address, bool untilPicture = false) {
    auto outcome = std::make_shared<Outcome>();
    player = media::StreamPlayer::start(address, outcome);
    EXPECT_TRUE(player) << address;
    if (!player) return outcome;
    EXPECT_TRUE(testsupport::pollUntil([&] { return outcome->ended || (untilPicture && outcome->pictures > 0); }, 60))
        << address;
    return outcome;
  }
  void expectRefused(const std::string& address, const std::string& why = "refused") {
    const auto outcome = play(address);
    EXPECT_TRUE(outcome->failed) << address;
    EXPECT_NE(outcome->reason.find(why), std::string::npos) << address << ": " << outcome->reason;
  }

  testsupport::TemporaryDataRoot root;
  testsupport::TemporaryFolder elsewhere;
  Server own{404, "text/plain", ""}, other{404, "text/plain", ""};
  std::shared_ptr<media::StreamPlayer> player;
};

TEST_F(StreamAddressTest, AHostileStreamAddressOpensNothing) {
  std::ofstream(elsewhere.path() / "planted.ts") << testSegment();
  const std::string otherPort = other.base().substr(other.base().rfind(':') + 1);
  for (const std::string& address :
       {std::string("file:///etc/passwd"), "file://" + (elsewhere.path() / "planted.ts").string(),
        (elsewhere.path() / "planted.ts").string(), std::string("udp://0.0.0.0:5004"), "srt://127.0.0.1:" + otherPort,
        "rtmp://127.0.0.1:" + otherPort + "/live", "rtsp://127.0.0.1:" + otherPort + "/live", other.url("/live.m3u8"),
        "https://127.0.0.1:" + otherPort + "/live.m3u8", std::string("https://cdn.example.com/live.m3u8"),
        std::string("v4l2:///dev/video0"), std::string("fd://0"), "zzz-unknown://127.0.0.1:" + otherPort + "/x"}) {
    expectRefused(address);
    EXPECT_EQ(media::StreamPlayer::pipelinesAlive(), 0) << address << ": a pipeline was made for it";
  }
  EXPECT_TRUE(other.targets().empty()) << "a request reached another host";
  EXPECT_TRUE(own.targets().empty());
}

TEST_F(StreamAddressTest, AHostileEntryInsideAPlaylistIsNeverFetched) {
  own.answer("/seg.ts", {Kind::Body, testSegment()});
  own.answer("/key", {Kind::Body, std::string(16, 'k')});
  own.answer("/moved.ts", {Kind::Redirect, other.url("/seg.ts")});
  own.answer("/moved.m3u8", {Kind::Redirect, other.url("/live.m3u8")});
  other.answer("/seg.ts", {Kind::Body, testSegment()});
  other.answer("/key", {Kind::Body, std::string(16, 'k')});
  other.answer("/live.m3u8", {Kind::Body, mediaPlaylist({"#EXTINF:1,", "seg.ts"})});
  const std::string key = "#EXT-X-KEY:METHOD=AES-128,URI=";
  struct Case {
    const char* name;
    std::string playlist;
  } cases[] = {
      {"a file segment", mediaPlaylist({"#EXTINF:1,", "file:///etc/passwd"})},
      {"a data-folder file as a segment", mediaPlaylist({"#EXTINF:1,", "file://" + (root.path() / "x.ts").string()})},
      {"a file key", mediaPlaylist({key + "\"file:///etc/passwd\"", "#EXTINF:1,", "seg.ts"})},
      {"another host's segment", mediaPlaylist({"#EXTINF:1,", other.url("/seg.ts")})},
      {"another host's key", mediaPlaylist({key + "\"" + other.url("/key") + "\"", "#EXTINF:1,", "seg.ts"})},
      {"a segment that redirects to another host", mediaPlaylist({"#EXTINF:1,", "moved.ts"})},
      {"a variant on another host", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n" + other.url("/live.m3u8") + "\n"},
      {"a variant that redirects to another host", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nmoved.m3u8\n"},
      {"a segment of another scheme", mediaPlaylist({"#EXTINF:1,", "udp://0.0.0.0:5004"})},
  };
  std::ofstream(root.path() / "x.ts") << testSegment();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    own.answer("/live.m3u8", {Kind::Body, c.playlist});
    expectRefused(own.url("/live.m3u8"));
  }
  expectRefused(own.url("/moved.m3u8"));  // the stream's own address redirects away
  // A playlist stored as a file of the app's own is no way round it: no demuxer there fetches.
  std::ofstream(root.path() / "saved.m3u8") << mediaPlaylist({"#EXTINF:1,", other.url("/seg.ts")});
  EXPECT_TRUE(play("file://" + (root.path() / "saved.m3u8").string())->failed);
  EXPECT_TRUE(other.targets().empty()) << "a request reached another host: " << other.targets().front();
}

TEST_F(StreamAddressTest, OversizedSegmentsAndPlaylistsAreDroppedAsTheyArrive) {
  own.answer("/endless.ts", {Kind::Endless, ""});
  own.answer("/huge.ts", {Kind::Announced, "", 2ull << 30});
  std::string many = "#EXTM3U\n";
  for (int i = 0; i < 50000; ++i) many += "#EXT-X-STREAM-INF:BANDWIDTH=1\nv" + std::to_string(i) + ".m3u8\n";
  own.answer("/many.m3u8", {Kind::Body, many});
  struct Case {
    const char* name;
    std::string playlist;
    const char* why;
  } cases[] = {
      {"an endless chunked segment", mediaPlaylist({"#EXTINF:1,", "endless.ts"}), "larger than its cap"},
      {"a segment announced at 2 GiB", mediaPlaylist({"#EXTINF:1,", "huge.ts"}), "larger than its cap"},
      {"a master playlist of 50,000 variants", "", "larger than its cap"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    own.answer("/live.m3u8", {Kind::Body, c.playlist});
    expectRefused(c.playlist.empty() ? own.url("/many.m3u8") : own.url("/live.m3u8"), c.why);
  }
  expectRefused(own.url("/endless.ts"), "larger than its cap");  // not a playlist: the body itself
  const auto targets = own.targets();
  EXPECT_EQ(std::count_if(targets.begin(), targets.end(), [](const std::string& t) { return t[1] == 'v'; }), 0)
      << "no variant of the capped master was fetched";
  // What the server wrote before the client hung up: the cap and what sockets hold on the way.
  EXPECT_LT(own.bytesStreamed(), 3 * (2 * media::StreamFeed::kMostSegmentBytes + (16u << 20)));
}

TEST_F(StreamAddressTest, TheBackEndsOwnStreamPlaysPlainOrEncryptedToItsEnd) {
  ASSERT_FALSE(testSegment().empty());
  const std::string key = "0123456789abcdef";
  own.answer("/seg-0.ts", {Kind::Body, testSegment()});
  own.answer("/seg-1.ts", {Kind::Body, testSegment()});
  own.answer("/locked-0.ts", {Kind::Body, aes128(testSegment(), key, 0)});
  own.answer("/key", {Kind::Body, key});
  own.answer("/vod.m3u8", {Kind::Body, mediaPlaylist({"#EXTINF:1,", "seg-0.ts", "#EXT-X-DISCONTINUITY", "#EXTINF:1,",
                                                   "/seg-1.ts"})});
  own.answer("/locked.m3u8", {Kind::Body, mediaPlaylist({"#EXT-X-KEY:METHOD=AES-128,URI=\"key\"", "#EXTINF:1,",
                                                      "locked-0.ts"})});
  own.answer("/master.m3u8", {Kind::Body, "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nvod.m3u8\n"});
  for (const char* path : {"/vod.m3u8", "/locked.m3u8", "/master.m3u8"}) {
    SCOPED_TRACE(path);
    const auto outcome = play(own.url(path));
    EXPECT_FALSE(outcome->failed) << outcome->reason;
    EXPECT_GT(outcome->pictures, 0u);
  }
}

// A live playlist is read again as it grows; what it adds is fetched once, in order.
TEST_F(StreamAddressTest, ALivePlaylistIsFollowedAsItGrows) {
  for (const char* path : {"/seg-0.ts", "/seg-1.ts", "/seg-2.ts"}) own.answer(path, {Kind::Body, testSegment()});
  own.answer("/live.m3u8", {Kind::Body, mediaPlaylist({"#EXTINF:1,", "seg-0.ts"}, false)});
  const auto outcome = play(own.url("/live.m3u8"), true);
  ASSERT_GT(outcome->pictures, 0u) << outcome->reason;
  own.answer("/live.m3u8", {Kind::Body, "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:1\n#EXTINF:1,\nseg-1.ts\n"
                                        "#EXTINF:1,\nseg-2.ts\n"});
  const auto fetched = [&](const std::string& path) {
    const auto targets = own.targets();
    return std::count(targets.begin(), targets.end(), path);
  };
  ASSERT_TRUE(testsupport::pollUntil([&] { return fetched("/seg-2.ts") > 0; })) << "the grown playlist was not followed";
  EXPECT_EQ(fetched("/seg-0.ts"), 1);
  EXPECT_EQ(fetched("/seg-1.ts"), 1);
  EXPECT_FALSE(outcome->failed) << outcome->reason;
  player->stop();
}

TEST_F(StreamAddressTest, TheRoomShowsItsFailureForARefusedStream) {
  auto view = media::VideoPlayerView::create({{0, 0}, {375, 192}});
  view->setUrl("file:///etc/passwd");
  view->play();
  ASSERT_TRUE(testsupport::pollUntil([&] { return view->streamEnded(); }));
  EXPECT_EQ(view->state(), media::VideoPlayerView::State::Stopped);
  EXPECT_EQ(view->stateLabel()->text(), "\u25B6");
  EXPECT_FALSE(view->pictureView()->image());
}

// The source is still waiting for its answer when the player stops: the pipeline goes all the
// same, and the main thread never waited for it.
TEST_F(StreamAddressTest, AStopDoesNotWaitForTheSource) {
  own.holdAnswers();
  auto outcome = std::make_shared<Outcome>();
  player = media::StreamPlayer::start(own.url("/held.m3u8"), outcome);
  ASSERT_TRUE(player);
  ASSERT_TRUE(testsupport::pollUntil([&] { return !own.targets().empty(); }));
  EXPECT_EQ(media::StreamPlayer::pipelinesAlive(), 1);
  player->stop();
  EXPECT_TRUE(testsupport::pollUntil([&] { return media::StreamPlayer::pipelinesAlive() == 0; }))
      << "the pipeline waited for the source's answer";
  own.releaseAnswers();
  EXPECT_FALSE(outcome->ended) << "a stopped player tells nothing more";
}

}  // namespace
