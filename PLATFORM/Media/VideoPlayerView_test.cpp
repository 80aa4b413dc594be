// The video player's state machine: what plays, pauses and stops for each URL it is given, and
// the stream's pictures on the run loop's clock.
#include "Media/VideoPlayerView.h"

#include "support/ManualClock.h"
#include "support/PollUntil.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestMovies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using media::VideoPlayerView;
using State = VideoPlayerView::State;

TEST(VideoPlayerView, PlaysOnlyWithAValidUrlAndPausesOnlyWhilePlaying) {
  struct Case {
    std::optional<std::string> url;
    bool hasUrl;
    State afterPlay, afterPause;
  } cases[] = {
      {"http://127.0.0.1:8080/live/stream.mp4", true, State::Playing, State::Paused},
      {"rtmp://live.example/room/7", true, State::Playing, State::Paused},
      {"", false, State::Stopped, State::Stopped},
      {std::nullopt, false, State::Stopped, State::Stopped},
      {"not a url", false, State::Stopped, State::Stopped},
  };
  for (const auto& c : cases) {
    auto player = VideoPlayerView::create({{0, 0}, {375, 192}});
    player->setUrl(c.url);
    EXPECT_EQ(player->url().has_value(), c.hasUrl) << c.url.value_or("<none>");
    player->play();
    EXPECT_EQ(player->state(), c.afterPlay) << c.url.value_or("<none>");
    player->pause();
    EXPECT_EQ(player->state(), c.afterPause) << c.url.value_or("<none>");
    player->play();
    player->stop();
    EXPECT_EQ(player->state(), State::Stopped);
    EXPECT_EQ(player->url().has_value(), c.hasUrl) << "stop keeps the stream";
  }
}

TEST(VideoPlayerView, ANewOrClearedUrlStopsAndTheSmallLookHidesTheTitle) {
  auto player = VideoPlayerView::create({{0, 0}, {375, 192}});
  player->setTitle(ui::AttributedString("Gold after the jobs report"));
  player->setUrl("http://127.0.0.1/a.mp4");
  player->play();
  player->setUrl("http://127.0.0.1/a.mp4");
  EXPECT_TRUE(player->isPlaying()) << "the same stream goes on";
  player->setUrl("http://127.0.0.1/b.mp4");
  EXPECT_EQ(player->state(), State::Stopped);
  player->play();
  player->setUrl(std::nullopt);
  EXPECT_EQ(player->state(), State::Stopped);
  EXPECT_FALSE(player->url());

  EXPECT_FALSE(player->titleLabel()->isHidden());
  player->setStyle(VideoPlayerView::Style::Small);
  EXPECT_TRUE(player->titleLabel()->isHidden());
  player->setStyle(VideoPlayerView::Style::Plain);
  EXPECT_FALSE(player->titleLabel()->isHidden());
  EXPECT_EQ(player->title()->string(), "Gold after the jobs report");
}

// A player over a local movie of 12 frames at 5 a second, one a timer tick (frame i names index
// i % 7), on a manual clock that the test moves a tick at a time.
class StreamPictureTest : public ::testing::Test {
 protected:
  StreamPictureTest() {
    EXPECT_TRUE(testsupport::writeTestMovie(movie, 12, 5, 32, 16));
    player->setUrl("file://" + movie);
  }
  // The index the shown picture names; none without a picture.
  std::optional<std::uint32_t> shown() const {
    const auto& image = player->pictureView()->image();
    if (!image) return std::nullopt;
    return testsupport::frameIndexOfPixel(image->pixel(image->pixelWidth() / 2, image->pixelHeight() / 2));
  }
  // Starts the stream, or resumes it, noting when a new stream's timer started.
  void play() {
    if (player->state() != State::Paused) timerStart = clock.now();
    player->play();
  }
  // Moves the clock a little past the player's next tick, so exactly one tick falls due. A fixed
  // step a little longer than a tick would, after enough steps (a slow decoder's first picture),
  // pass two ticks at once and show two frames on.
  void step() {
    const double next = std::floor((clock.now() - timerStart) / kTick + 1e-6) + 1;
    clock.advance(timerStart + next * kTick + kSlack - clock.now());
    foundation::RunLoop::main().runPending();
  }
  // Waits for the decoder to have made `count` pictures, then moves the clock one tick.
  void tickWith(std::uint64_t count) {
    ASSERT_TRUE(testsupport::pollUntil([&] { return player->streamPlayer()->picturesDecoded() >= count; }));
    step();
  }
  // Waits for the decoder to have run as far past the shown frame `index` of a `frames`-frame movie
  // as the sink surely lets it (those up to `index` pulled, the sink full), then moves the clock
  // one tick.
  void tickWhenAheadOf(std::uint64_t index, std::uint64_t frames = 12) {
    const auto* stream = player->streamPlayer().get();
    ASSERT_TRUE(stream);
    tickWith(std::min<std::uint64_t>(frames, index + 1 + stream->picturesHeldAhead()));
  }
  // Moves the clock a tick at a time until `done` holds.
  bool tickUntil(const std::function<bool()>& done) {
    return testsupport::pollUntil([&] {
      if (done()) return true;
      step();
      return done();
    });
  }

  static constexpr double kTick = 0.2;
  // How far past a tick each step lands: well inside the next one, clear of rounding in the sums.
  static constexpr double kSlack = 0.01;
  testsupport::ScopedManualClock clock;
  double timerStart = 0;  // the clock when the stream's timer started
  testsupport::TemporaryDataRoot folder;  // the player opens files of the data folder only
  std::string movie = (folder.path() / "stream.mp4").string();
  std::shared_ptr<VideoPlayerView> player = VideoPlayerView::create({{0, 0}, {320, 160}});
};

TEST_F(StreamPictureTest, PicturesNeverRunAheadOfTheClockAPauseHoldsOneAndTheEndLeavesNoFrozenPicture) {
  play();
  EXPECT_FALSE(shown()) << "nothing before the first picture is decoded";
  // The clock moves only once a picture is there, however slowly this machine decodes.
  tickWith(1);
  ASSERT_TRUE(tickUntil([&] { return shown().has_value(); }));
  EXPECT_EQ(shown(), 0u) << "the first frame first";
  EXPECT_LT(player->stateLabel()->frame().origin.y, 20) << "the live dot moves out of the picture's way";
  player->setTitle(ui::AttributedString("Gold after the jobs report", ui::TextAttributes{}));
  EXPECT_TRUE(player->titleLabel()->isHidden()) << "the picture carries its own caption: no second title over it";
  EXPECT_EQ(player->stateLabel()->text(), "\u25CF");
  player->setLive(false);
  EXPECT_EQ(player->stateLabel()->text(), "") << "a recording plays without the live dot";
  player->setLive(true);

  // However far ahead the decoder runs, each tick of the clock shows the next frame.
  for (std::uint32_t k = 1; k <= 3; ++k) {
    tickWhenAheadOf(k - 1);
    EXPECT_EQ(shown(), k);
  }

  player->pause();
  clock.advance(2);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(shown(), 3u) << "paused on its picture";
  play();
  tickWhenAheadOf(3);
  EXPECT_EQ(shown(), 4u) << "the paused time does not count: no frame is skipped";

  // The movie ends at 2.4 s: the player stops with its play mark and shows no frozen picture.
  ASSERT_TRUE(tickUntil([&] { return player->streamEnded(); }));
  EXPECT_EQ(player->state(), State::Stopped);
  EXPECT_FALSE(shown());
  EXPECT_EQ(player->stateLabel()->text(), "\u25B6");
}

// Decoded pictures wait in the sink only as many as a tick takes at the stream's rate, and two
// more: a slow stream keeps few of them, a fast one still shows every tick the frame that is due.
// A pause and a resume while the sink is full return at once (the decoder waits for room).
TEST_F(StreamPictureTest, TheSinkHoldsATicksPicturesAndAFastStreamKeepsPaceAcrossPausesWhileFull) {
  struct Case {
    int fps;
    std::uint64_t perTick;  // frames one tick of 0.2 s moves on
  };
  for (const Case c : {Case{5, 1}, Case{25, 5}}) {
    SCOPED_TRACE(c.fps);
    constexpr int kFrames = 40;
    const std::string path = (folder.path() / ("pace-" + std::to_string(c.fps) + ".mp4")).string();
    ASSERT_TRUE(testsupport::writeTestMovie(path, kFrames, c.fps, 32, 16));
    player->setUrl("file://" + path);
    play();
    tickWith(1);
    ASSERT_TRUE(tickUntil([&] { return shown().has_value(); }));
    ASSERT_EQ(shown(), 0u);
    const auto* stream = player->streamPlayer().get();
    // The timer runs on its own sums of ticks: frame k * perTick is due at tick k. The sink counts
    // a picture as it comes in, before it can be pulled: the one after it counted, it is there.
    for (std::uint64_t k = 1; k <= 6; ++k) {
      const std::uint64_t due = k * c.perTick;
      ASSERT_TRUE(testsupport::pollUntil([&] { return stream->picturesDecoded() >= due + 3; }));
      player->pause();
      clock.advance(1);
      foundation::RunLoop::main().runPending();
      play();
      tickWith(due + 2);
      EXPECT_EQ(shown(), due % testsupport::kFrameIndexes) << "behind the clock at tick " << k;
      // Those shown or passed by, the one pulled after them, and the sink's.
      EXPECT_LE(stream->picturesDecoded(), due + 2 + (c.perTick + 2)) << "at tick " << k;
    }
    player->stop();
  }
}

TEST_F(StreamPictureTest, AStoppedOrEndedStreamGivesItsWholePipelineBack) {
  // Players stopped before go off the main thread: the count starts once they are gone.
  ASSERT_TRUE(testsupport::pollUntil([] { return media::StreamPlayer::pipelinesAlive() == 0; }));
  const int before = 0;
  // Stopped while playing, and played to its end.
  for (const bool toTheEnd : {false, true}) {
    SCOPED_TRACE(toTheEnd ? "played to its end" : "stopped while playing");
    play();
    ASSERT_TRUE(tickUntil([&] { return shown().has_value(); }));
    EXPECT_EQ(media::StreamPlayer::pipelinesAlive(), before + 1);
    if (toTheEnd) ASSERT_TRUE(tickUntil([&] { return player->streamEnded(); }));
    else player->stop();
    EXPECT_TRUE(testsupport::pollUntil([&] { return media::StreamPlayer::pipelinesAlive() == before; }))
        << "the pipeline, its decoders and its picture buffers stay after the player stopped";
  }
}

TEST_F(StreamPictureTest, AStreamThatCannotBeReadEndsStoppedAndStopDropsThePicture) {
  for (const std::string url : {"file:///no/such/stream.m3u8", "http://127.0.0.1:9/live-7.m3u8"}) {
    player->setUrl(url);
    play();
    ASSERT_TRUE(tickUntil([&] { return player->streamEnded(); })) << url;
    EXPECT_EQ(player->state(), State::Stopped) << url;
    EXPECT_FALSE(shown()) << url;
  }
  std::ofstream(folder.path() / "junk.mp4") << "no movie at all";
  player->setUrl("file://" + (folder.path() / "junk.mp4").string());
  play();
  ASSERT_TRUE(tickUntil([&] { return player->streamEnded(); }));
  EXPECT_FALSE(shown());

  player->setUrl("file://" + movie);
  play();
  ASSERT_TRUE(tickUntil([&] { return shown().has_value(); }));
  player->stop();
  EXPECT_FALSE(shown()) << "a stopped player shows no picture";
  EXPECT_FALSE(player->streamPlayer());
}

// Raw 4:2:0 frames in a YUV4MPEG file: a dark left half and a light right one.
void writeHalvesY4m(const std::filesystem::path& path, int width, int height, int frames) {
  std::ofstream out(path, std::ios::binary);
  out << "YUV4MPEG2 W" << width << " H" << height << " F5:1 Ip A1:1 C420jpeg\n";
  const std::size_t chroma = static_cast<std::size_t>((width + 1) / 2) * ((height + 1) / 2);
  for (int f = 0; f < frames; ++f) {
    out << "FRAME\n";
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) out.put(static_cast<char>(x < width / 2 ? 40 : 210));
    out << std::string(2 * chroma, static_cast<char>(128));
  }
}

// A format outside the plugins GStreamer starts with plays all the same, and a width whose rows
// are padded in memory keeps its rows straight in the picture.
TEST_F(StreamPictureTest, AFormatOutsideTheUsedPluginsPlaysAndPaddedRowsStayStraight) {
  for (const int width : {32, 34}) {
    SCOPED_TRACE(width);
    const auto path = folder.path() / ("halves-" + std::to_string(width) + ".y4m");
    writeHalvesY4m(path, width, 16, 3);
    player->setUrl("file://" + path.string());
    play();
    ASSERT_TRUE(tickUntil([&] { return player->pictureView()->image() != nullptr; }));
    const auto image = player->pictureView()->image();
    EXPECT_EQ(image->pixelWidth(), width);
    EXPECT_EQ(image->pixelHeight(), 16);
    for (const int y : {0, 15}) {
      EXPECT_LT(image->pixel(1, y) & 0xFF, 80u) << "row " << y;
      EXPECT_LT(image->pixel(width / 2 - 1, y) & 0xFF, 80u) << "row " << y;
      EXPECT_GT(image->pixel(width / 2 + 1, y) & 0xFF, 170u) << "row " << y;
      EXPECT_GT(image->pixel(width - 1, y) & 0xFF, 170u) << "row " << y;
    }
    player->stop();
  }
}

}  // namespace
