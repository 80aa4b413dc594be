#include "CHAT/TOOL/OVApplicationRecordManager.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "Foundation/RunLoop.h"
#include "Media/AudioSession.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/OneShotHttpServer.h"
#include "support/ScopedFrontDomain.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string amrBytes(int frames) {
  std::string bytes = "#!AMR\n";
  for (int i = 0; i < frames; ++i) bytes += char(0x3C) + std::string(31, '\x11');
  return bytes;
}

struct PlayFinished : OVApplicationRecordManagerDelegate {
  int calls = 0;
  void voiceDidPlayFinished() override { ++calls; }
};

}  // namespace

class RecordManagerTest : public testsupport::ManualClockTest {
 protected:
  RecordManagerTest() {
    media::AudioSession::sharedInstance().reset();
    manager().reset();
    media::AudioRecorder::setPcmSource([](std::uint64_t i) { return static_cast<std::int16_t>((i % 40) * 400 - 8000); });
  }
  ~RecordManagerTest() override {
    manager().reset();
    media::AudioSession::sharedInstance().reset();
    media::AudioRecorder::setPcmSource({});
  }
  static OVApplicationRecordManager& manager() { return OVApplicationRecordManager::shareManager(); }

  // Starts "name" and waits for the permission answer; the start's error, if any.
  std::optional<OVRecordError> start(const std::string& name) {
    bool answered = false;
    std::optional<OVRecordError> error;
    manager().startRecordingWithFileName(name, [&](std::optional<OVRecordError> e) {
      answered = true;
      error = std::move(e);
    });
    EXPECT_FALSE(answered);  // the permission is answered later
    foundation::RunLoop::main().runUntil([&] { return answered; }, 10);
    EXPECT_TRUE(answered);
    return error;
  }
  // Stops and waits for the completion (none when it never came within 10 s).
  std::optional<std::optional<std::string>> stop() {
    std::optional<std::optional<std::string>> result;
    manager().stopRecordingWithCompletion([&](std::optional<std::string> r) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread_);
      result = std::move(r);
    });
    foundation::RunLoop::main().runUntil([&] { return result.has_value(); }, 10);
    return result;
  }
  fs::path voiceFolder() const { return fs::path(OVApplicationFileTool::cacheDirectory()) / "Chat/Recoder"; }

  testsupport::TemporaryDataRoot root_;
  std::thread::id mainThread_ = std::this_thread::get_id();
};


TEST_F(RecordManagerTest, ARecordingUnderOneSecondIsShortAndLongerOnesBecomeAmr) {
  const struct {
    double seconds;
    std::optional<std::string> result;  // "shortRecord", or the AMR file's frame count
    int frames;
  } cases[] = {{0.9, "shortRecord", 0}, {1.0, std::nullopt, 50}, {3.0, std::nullopt, 150}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string name = "17000000" + std::to_string(n++);
    ASSERT_FALSE(start(name));
    EXPECT_EQ(media::AudioSession::sharedInstance().category(), media::AudioSessionCategory::PlayAndRecord);
    advance(c.seconds);
    const auto result = stop();
    ASSERT_TRUE(result && *result) << c.seconds;
    if (c.result) {
      EXPECT_EQ(**result, *c.result);
      EXPECT_FALSE(manager().recorder());
      manager().removeCurrentRecordFile(name);
      EXPECT_FALSE(fs::exists(voiceFolder() / (name + ".wav")));
      continue;
    }
    EXPECT_EQ(fs::path(**result), voiceFolder() / (name + ".amr"));
    EXPECT_EQ(fs::file_size(**result), 6u + 32u * c.frames) << c.seconds;
    EXPECT_TRUE(fs::exists(voiceFolder() / (name + ".wav")));
    EXPECT_EQ(manager().durationWithVideo(**result), static_cast<std::uint64_t>(c.seconds));
  }
}

TEST_F(RecordManagerTest, StartWhileRecordingCancelsAndStopWhileIdleCallsNothing) {
  ASSERT_FALSE(start("a"));
  advance(2);
  bool called = false;
  manager().startRecordingWithFileName("b", [&](auto) { called = true; });
  EXPECT_FALSE(manager().recorder());
  manager().stopRecordingWithCompletion([&](auto) { called = true; });
  foundation::RunLoop::main().runFor(0.05);
  EXPECT_FALSE(called);
  EXPECT_FALSE(fs::exists(voiceFolder() / "b.wav"));
}

TEST_F(RecordManagerTest, ACancelWhileThePermissionIsAskedDropsTheStart) {
  bool called = false;
  manager().startRecordingWithFileName("a", [&](auto) { called = true; });
  manager().removeCurrentRecordFile("a");
  foundation::RunLoop::main().runFor(0.05);
  EXPECT_FALSE(called);
  EXPECT_FALSE(manager().recorder());
}

TEST_F(RecordManagerTest, ARefusalAnswers122AndAnUncreatableRecorder123) {
  media::AudioSession::sharedInstance().setHeadlessAnswer(false);
  const auto refused = start("a");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, 122);
  EXPECT_FALSE(refused->domain.empty());
  EXPECT_FALSE(manager().recorder());
  EXPECT_FALSE(manager().canRecord());

  media::AudioSession::sharedInstance().reset();
  fs::create_directories(voiceFolder().parent_path());
  std::ofstream(voiceFolder()) << "a file where the voice folder goes";
  const auto failed = start("b");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->code, 123);
  EXPECT_FALSE(manager().recorder());
}

TEST_F(RecordManagerTest, AFailedConversionHandsOnNoPathAndRemovesTheWav) {
  ASSERT_FALSE(start("c"));
  fs::create_directories(voiceFolder() / "c.amr");  // the AMR cannot be written
  advance(2);
  const auto result = stop();
  ASSERT_TRUE(result);
  EXPECT_FALSE(*result);
  EXPECT_FALSE(fs::exists(voiceFolder() / "c.wav"));
  EXPECT_FALSE(manager().recorder());
}

TEST_F(RecordManagerTest, AReceivedVoiceIsFetchedOnceUnderAHashedName) {
  testsupport::OneShotHttpServer server(200, "audio/amr", amrBytes(100));
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  const std::string address = server.url("/files/../../voice.amr");
  std::vector<std::optional<std::string>> paths;
  for (int i = 0; i < 2; ++i) {
    std::optional<std::optional<std::string>> got;
    manager().getAuidoPathWithFileUrl(address, [&](std::optional<std::string> p) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread_);
      got = std::move(p);
    });
    foundation::RunLoop::main().runUntil([&] { return got.has_value(); }, 10);
    ASSERT_TRUE(got);
    paths.push_back(*got);
  }
  ASSERT_TRUE(paths[0]);
  EXPECT_EQ(paths[0], paths[1]);
  EXPECT_EQ(fs::path(*paths[0]).parent_path(), voiceFolder());
  EXPECT_EQ(fs::path(*paths[0]).filename().string().size(), 64u + 4u);
  EXPECT_EQ(server.targets().size(), 1u);
}

TEST_F(RecordManagerTest, RefusedAddressesAndBodiesThatAreNoVoiceGiveNoPath) {
  testsupport::OneShotHttpServer server(200, "text/html", "<html>not a voice</html>");
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  for (const std::string& address : {std::string("file:///etc/passwd"), std::string("http://cdn.example.com/v.amr"),
                                    std::string("http://localhost:1/admin"), server.url("/files/v.amr"),
                                    server.url("/files/v.amr")}) {
    std::optional<std::optional<std::string>> got;
    manager().getAuidoPathWithFileUrl(address, [&](std::optional<std::string> p) { got = std::move(p); });
    foundation::RunLoop::main().runUntil([&] { return got.has_value(); }, 10);
    ASSERT_TRUE(got) << address;
    EXPECT_FALSE(*got) << address;
  }
  EXPECT_EQ(server.targets().size(), 2u);  // nothing was kept, so the second asks again
  EXPECT_TRUE(fs::is_empty(voiceFolder()));
}

// A peer's voice on any host but the back end's is not fetched, over https as well.
TEST_F(RecordManagerTest, AVoiceOnAnotherHostIsNotFetchedOverHttpsEither) {
  testsupport::OneShotHttpServer server(200, "audio/amr", amrBytes(10)), other(200, "audio/amr", amrBytes(10));
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  const std::string otherPort = other.base().substr(other.base().rfind(':') + 1);
  testsupport::LogCapture log;
  std::optional<std::optional<std::string>> got;
  manager().getAuidoPathWithFileUrl("https://127.0.0.1:" + otherPort + "/files/v.amr",
                                    [&](std::optional<std::string> p) { got = std::move(p); });
  foundation::RunLoop::main().runUntil([&] { return got.has_value(); }, 10);
  ASSERT_TRUE(got);
  EXPECT_FALSE(*got);
  EXPECT_TRUE(log.contains("voice address refused: a host that is not the back end's")) << log.text();
  EXPECT_TRUE(other.targets().empty());
}

TEST_F(RecordManagerTest, PlaybackEndsWithOneNoticeToThePlayDelegate) {
  fs::create_directories(voiceFolder());
  const auto file = voiceFolder() / "in.amr";
  std::ofstream(file, std::ios::binary) << amrBytes(150);
  auto delegate = std::make_shared<PlayFinished>();
  manager().setPlayDelegate(delegate);
  manager().startPlayRecorder(file.string());
  ASSERT_TRUE(manager().player());
  EXPECT_EQ(media::AudioSession::sharedInstance().category(), media::AudioSessionCategory::Playback);
  advance(2.9);
  EXPECT_EQ(delegate->calls, 0);
  advance(0.1);
  EXPECT_EQ(delegate->calls, 1);
  EXPECT_FALSE(manager().player());

  manager().startPlayRecorder(file.string());
  manager().stopPlayRecorder(file.string());
  advance(5);
  EXPECT_EQ(delegate->calls, 1);
  manager().startPlayRecorder((voiceFolder() / "missing.wav").string());
  EXPECT_FALSE(manager().player());
  EXPECT_EQ(manager().durationWithVideo((voiceFolder() / "missing.wav").string()), 0u);
}

TEST_F(RecordManagerTest, VoicePathsStayInsideTheVoiceFolder) {
  EXPECT_EQ(fs::path(*manager().recorderPathWithFileName("170")), voiceFolder() / "170.wav");
  EXPECT_EQ(fs::path(*manager().receiveVoicePathWithFileKey("k")), voiceFolder() / "k.wav");
  for (const char* bad : {"", "..", "../x", "a/b"}) {
    EXPECT_FALSE(manager().recorderPathWithFilePath(bad)) << bad;
  }
  EXPECT_FALSE(manager().recorderPathWithFileName(""));
}
