// A chat's voice and picture files end to end against the simulated back end: downloaded once,
// converted, played on the clock, shaped into a bubble; and a recording sent as AMR.
#include "CHAT/TOOL/CONVERT/VoiceConverter.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/TOOL/OVApplicationRecordManager.h"
#include "Foundation/RunLoop.h"
#include "Media/AudioSession.h"
#include "support/BackendSim.h"
#include "support/ManualClock.h"
#include "support/ScopedFrontDomain.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct Played : OVApplicationRecordManagerDelegate {
  int finished = 0;
  void voiceDidPlayFinished() override { ++finished; }
};

}  // namespace

class ChatVoiceMedia : public testsupport::ManualClockTest {
 protected:
  ChatVoiceMedia() {
    voice().reset();
    media::AudioSession::sharedInstance().reset();
    OVApplicationMediaManager::sharedManager().clearCaches();
  }
  ~ChatVoiceMedia() override {
    voice().reset();
    media::AudioSession::sharedInstance().reset();
    media::AudioRecorder::setPcmSource({});
    OVApplicationMediaManager::sharedManager().clearCaches();
  }
  static OVApplicationRecordManager& voice() { return OVApplicationRecordManager::shareManager(); }

  template <class T>
  bool waitFor(const std::optional<T>& value) {
    return foundation::RunLoop::main().runUntil([&] { return value.has_value(); }, 20);
  }

  testsupport::TemporaryDataRoot root_;
  std::unique_ptr<testsupport::BackendSim> sim_ = testsupport::BackendSim::start();
  testsupport::ScopedFrontDomain backEnd_{sim_->httpBase()};
};

TEST_F(ChatVoiceMedia, AReceivedVoiceIsFetchedOnceConvertedAndPlayedToItsEnd) {
  const std::string address = sim_->httpBase() + "/files/chat/VOICE-2.amr";
  std::optional<std::optional<std::string>> amr;
  voice().getAuidoPathWithFileUrl(address, [&](std::optional<std::string> path) { amr = path; });
  ASSERT_TRUE(waitFor(amr));
  ASSERT_TRUE(*amr);

  // Once on disk it is handed over at once, without a download.
  sim_.reset();
  std::optional<std::optional<std::string>> again;
  voice().getAuidoPathWithFileUrl(address, [&](std::optional<std::string> path) { again = path; });
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *amr);

  const std::string wav = fs::path(**amr).replace_extension("wav").string();
  ASSERT_EQ(VoiceConverter::ConvertAmrToWav(**amr, wav), 1);
  auto played = std::make_shared<Played>();
  voice().setPlayDelegate(played);
  voice().startPlayRecorder(wav);
  ASSERT_TRUE(voice().player());
  EXPECT_NEAR(voice().player()->duration(), 2.0, 1e-9);
  advance(1.99);
  EXPECT_EQ(played->finished, 0);
  advance(0.01);
  EXPECT_EQ(played->finished, 1);
  EXPECT_FALSE(voice().player());
}

TEST_F(ChatVoiceMedia, APictureComesBackInBubbleShape) {
  std::optional<ui::ImagePtr> picture;
  const std::string address = sim_->httpBase() + "/files/chat/PICTURE-2.png";
  auto& media = OVApplicationMediaManager::sharedManager();
  media.getImageWithMediaPath(address, [&](ui::ImagePtr image) { picture = image; });
  ASSERT_TRUE(waitFor(picture));
  ASSERT_TRUE(*picture);
  ASSERT_NE(*picture, media.placeholderImage());
  const auto bubble = media.arrowMeImage(*picture, {150, 75}, address, true);
  ASSERT_TRUE(bubble);
  const double s = bubble->scale();
  const auto alphaAt = [&](double x, double y) { return bubble->pixel(int(x * s), int(y * s)) >> 24; };
  EXPECT_EQ(alphaAt(70, 40), 0xFFu);
  EXPECT_EQ(alphaAt(147, 18), 0xFFu);  // the arrow
  EXPECT_EQ(alphaAt(147, 50), 0u);     // beside the arrow, outside the bubble
}

TEST_F(ChatVoiceMedia, AThreeSecondRecordingIsSentAsOneHundredFiftyFrames) {
  media::AudioRecorder::setPcmSource([](std::uint64_t i) { return static_cast<std::int16_t>((i * 37) % 9000); });
  bool started = false;
  voice().startRecordingWithFileName("1739000000", [&](std::optional<OVRecordError> error) { started = !error; });
  foundation::RunLoop::main().runUntil([&] { return started; }, 20);
  ASSERT_TRUE(started);
  advance(3);
  std::optional<std::optional<std::string>> sent;
  voice().stopRecordingWithCompletion([&](std::optional<std::string> path) { sent = path; });
  ASSERT_TRUE(waitFor(sent));
  ASSERT_TRUE(*sent);
  EXPECT_EQ(fs::file_size(**sent), 6u + 150u * 32u);
}
