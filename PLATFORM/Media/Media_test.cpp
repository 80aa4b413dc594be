#include "Media/AudioPlayer.h"
#include "Media/AudioRecorder.h"
#include "Media/AudioSession.h"
#include "Media/MediaFiles.h"

#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "support/ManualClock.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeAll(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}
std::string amrFrames(int frames) {
  std::string bytes = "#!AMR\n";
  for (int i = 0; i < frames; ++i) bytes += char(0x3C) + std::string(31, '\x11');  // type 7: 32 bytes
  return bytes;
}

struct FinishRecorder : media::AudioRecorderDelegate {
  std::atomic<int> calls{0};
  std::atomic<bool> success{false};
  std::thread::id thread;
  void audioRecorderDidFinishRecording(media::AudioRecorder&, bool ok) override {
    thread = std::this_thread::get_id();
    success = ok;
    ++calls;
    dispatch::main().async([] {});  // wakes the test's run loop
  }
};

struct FinishPlayer : media::AudioPlayerDelegate {
  int calls = 0;
  void audioPlayerDidFinishPlaying(media::AudioPlayer&, bool) override { ++calls; }
};

}  // namespace

TEST(MediaFiles, DurationsOfVoiceFilesAndOfBadOnes) {
  testsupport::TemporaryFolder folder;
  const auto wav = folder.path() / "a.wav";
  ASSERT_TRUE(media::writeMonoPcm16Wave(wav.string(), std::vector<std::int16_t>(12000, 7), 8000));
  EXPECT_EQ(readAll(wav).size(), 44u + 24000u);
  EXPECT_DOUBLE_EQ(*media::mediaDurationSeconds(wav.string()), 1.5);

  const struct {
    const char* name;
    std::string bytes;
    std::optional<double> seconds;
  } cases[] = {
      {"full.amr", amrFrames(150), 3.0},
      {"cut.amr", amrFrames(3).substr(0, 6 + 32 * 2 + 10), 0.04},  // a cut last frame is not counted
      {"empty.amr", "#!AMR\n", 0.0},
      {"type9.amr", "#!AMR\n" + std::string(1, char(9 << 3)) + "xxxx", 0.0},
      {"text.txt", "hello", std::nullopt},
      {"short.wav", "RIFF\x04\0\0\0WAVE", std::nullopt},
      {"huge-chunk.wav", std::string("RIFF\0\0\0\0WAVEfmt \xff\xff\xff\x7f", 20), std::nullopt},
      {"no-format.wav", std::string("RIFF\0\0\0\0WAVEdata\x10\0\0\0", 20), std::nullopt},
  };
  for (const auto& c : cases) {
    const auto file = folder.path() / c.name;
    writeAll(file, c.bytes);
    const auto seconds = media::mediaDurationSeconds(file.string());
    ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.name;
    if (seconds) {
      EXPECT_NEAR(*seconds, *c.seconds, 1e-9) << c.name;
    }
  }
  EXPECT_FALSE(media::mediaDurationSeconds((folder.path() / "missing.wav").string()));
}

TEST(AudioSession, PermissionIsAnsweredOnALaterTurnAndThenStays) {
  auto& session = media::AudioSession::sharedInstance();
  session.reset();
  session.setHeadlessAnswer(false);
  std::optional<bool> answer;
  session.requestRecordPermission([&](bool granted) { answer = granted; });
  EXPECT_FALSE(answer);  // not while asking
  foundation::RunLoop::main().runUntil([&] { return answer.has_value(); }, 10);
  EXPECT_EQ(answer, false);
  EXPECT_EQ(session.recordPermission(), media::RecordPermission::Denied);
  session.setHeadlessAnswer(true);  // a refusal is not asked again
  answer.reset();
  session.requestRecordPermission([&](bool granted) { answer = granted; });
  foundation::RunLoop::main().runUntil([&] { return answer.has_value(); }, 10);
  EXPECT_EQ(answer, false);
  session.reset();
  EXPECT_TRUE(session.setCategory(media::AudioSessionCategory::PlayAndRecord));
  EXPECT_EQ(session.category(), media::AudioSessionCategory::PlayAndRecord);
  session.reset();
}

TEST(AudioRecorder, RecordsTheSourceForTheTimeTheClockMovedAndFinishesOnAnotherThread) {
  testsupport::ScopedManualClock clock;
  testsupport::TemporaryFolder folder;
  media::AudioRecorder::setPcmSource([](std::uint64_t i) { return static_cast<std::int16_t>(i % 100); });
  std::string error;
  const auto path = (folder.path() / "v.wav").string();
  auto recorder = media::AudioRecorder::make(path, {}, error);
  ASSERT_TRUE(recorder) << error;
  auto delegate = std::make_shared<FinishRecorder>();
  recorder->setDelegate(delegate);
  recorder->meteringEnabled = true;
  ASSERT_TRUE(recorder->record());
  clock.advance(2.5);
  recorder->updateMeters();
  EXPECT_GT(recorder->averagePowerForChannel(0), -160);
  EXPECT_LT(recorder->averagePowerForChannel(0), 0);
  recorder->stop();
  EXPECT_FALSE(recorder->isRecording());
  foundation::RunLoop::main().runUntil([&] { return delegate->calls.load() == 1; }, 10);
  ASSERT_EQ(delegate->calls.load(), 1);
  EXPECT_TRUE(delegate->success.load());
  EXPECT_NE(delegate->thread, std::this_thread::get_id());
  const auto bytes = readAll(path);
  ASSERT_EQ(bytes.size(), 44u + 2u * 20000u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[44 + 2 * 99]), 99);
  media::AudioRecorder::setPcmSource({});
}

TEST(AudioRecorder, RefusesOtherSettingsAndAnUncreatableFile) {
  testsupport::TemporaryFolder folder;
  std::string error;
  media::AudioRecorderSettings stereo;
  stereo.numberOfChannels = 2;
  EXPECT_FALSE(media::AudioRecorder::make((folder.path() / "a.wav").string(), stereo, error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(media::AudioRecorder::make((folder.path() / "no/such/dir/a.wav").string(), {}, error));
  EXPECT_FALSE(error.empty());
}

TEST(AudioPlayer, PlaysOnTheClockPausesAndFinishesOnce) {
  testsupport::ScopedManualClock clock;
  testsupport::TemporaryFolder folder;
  const auto path = (folder.path() / "p.amr").string();
  writeAll(path, amrFrames(150));
  auto player = media::AudioPlayer::make(path);
  ASSERT_TRUE(player);
  auto delegate = std::make_shared<FinishPlayer>();
  player->setDelegate(delegate);
  EXPECT_DOUBLE_EQ(player->duration(), 3);
  player->play();
  clock.advance(1);
  player->pause();
  EXPECT_DOUBLE_EQ(player->currentTime(), 1);
  clock.advance(5);  // paused: nothing moves
  EXPECT_EQ(delegate->calls, 0);
  player->play();
  clock.advance(1.9);
  EXPECT_EQ(delegate->calls, 0);
  EXPECT_NEAR(player->currentTime(), 2.9, 1e-9);
  clock.advance(0.1);
  EXPECT_EQ(delegate->calls, 1);
  EXPECT_FALSE(player->isPlaying());
  clock.advance(10);
  EXPECT_EQ(delegate->calls, 1);

  player->play();
  player->stop();  // a stop tells nobody
  clock.advance(10);
  EXPECT_EQ(delegate->calls, 1);
  writeAll(folder.path() / "bad.amr", "not audio");
  EXPECT_FALSE(media::AudioPlayer::make((folder.path() / "bad.amr").string()));
  EXPECT_FALSE(media::AudioPlayer::make((folder.path() / "missing.wav").string()));
}
