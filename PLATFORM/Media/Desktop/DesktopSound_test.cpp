// With the desktop's devices a voice file or a chat video is heard: its sound reaches the output
// (under the test's virtual display without a sound server, GStreamer's fallback sink), while
// the clock-driven position and finish notice stay as headless.
#include "Media/AudioPlayer.h"
#include "Media/MediaDevices.h"
#include "Media/MediaFiles.h"
#include "Media/MoviePlayer.h"

#include "support/BuildPaths.h"
#include "support/PollUntil.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct DesktopDevices {
  DesktopDevices() { media::setMediaDevices(media::MediaDevices::Desktop); }
  ~DesktopDevices() { media::setMediaDevices(media::MediaDevices::Headless); }
};

TEST(DesktopSound, AVoicePlaysAloudAndAPauseHoldsIt) {
  testsupport::TemporaryFolder folder;
  const auto wav = (folder.path() / "voice.wav").string();
  std::vector<std::int16_t> tone(8000);
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<std::int16_t>(4000 * std::sin(i * 0.3));
  ASSERT_TRUE(media::writeMonoPcm16Wave(wav, tone, 8000));
  DesktopDevices devices;
  auto player = media::AudioPlayer::make(wav);
  ASSERT_TRUE(player);
  EXPECT_DOUBLE_EQ(player->duration(), 1.0);
  ASSERT_TRUE(player->play());
  ASSERT_TRUE(testsupport::pollUntil([&] { return player->soundBuffersPlayed() > 0; }, 20)) << "no sound reached a sink";
  player->pause();
  EXPECT_FALSE(player->isPlaying());
  player->stop();
  EXPECT_EQ(player->soundBuffersPlayed(), 0u) << "stopped: the sound is gone";
}

TEST(DesktopSound, AChatVideoPlaysItsPicturesAndItsSound) {
  // The simulated back end's test video: H.264 with an AAC tone, made at build time.
  const std::string video = std::string(testsupport::binaryDir()) + "/tools/backend-sim/media/chat-video.mp4";
  DesktopDevices devices;
  auto player = media::MoviePlayer::playerWithURL("file://" + video);
  ASSERT_TRUE(testsupport::pollUntil([&] { return player->isLoaded(); }));
  ASSERT_TRUE(player->hasItem()) << video;
  player->play();
  ASSERT_TRUE(testsupport::pollUntil([&] { return player->soundBuffersPlayed() > 0; }, 20)) << "no sound reached a sink";
  player->replaceCurrentItemWithNone();
  EXPECT_EQ(player->soundBuffersPlayed(), 0u);
}

TEST(DesktopSound, HeadlessNothingIsHeard) {
  testsupport::TemporaryFolder folder;
  const auto wav = (folder.path() / "voice.wav").string();
  ASSERT_TRUE(media::writeMonoPcm16Wave(wav, std::vector<std::int16_t>(800, 100), 8000));
  auto player = media::AudioPlayer::make(wav);
  ASSERT_TRUE(player && player->play());
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(player->soundBuffersPlayed(), 0u);
  player->stop();
}

}  // namespace
