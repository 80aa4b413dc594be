#include "CHAT/TOOL/VIDEO/KelvoPlayManager.h"

#include "Foundation/RunLoop.h"
#include "support/PollUntil.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestMovies.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <thread>

namespace {

class PreviewTest : public ::testing::Test {
 protected:
  ~PreviewTest() override {
    manager.cancelAllVideo();
    waitFor([&] { return manager.videoQueue().operationCount() == 0; });
    foundation::RunLoop::main().runPending();
  }
  std::string movie(const std::string& name, int frames, int fps = 100) {
    const std::string path = (folder.path() / name).string();
    EXPECT_TRUE(testsupport::writeTestMovie(path, frames, fps));
    return path;
  }
  static void waitFor(const std::function<bool()>& done) {
    ASSERT_TRUE(testsupport::pollUntil(done));
  }
  // Waits until no decode runs and every frame they posted has been handed over.
  void drain() {
    waitFor([&] { return manager.videoQueue().operationCount() == 0; });
    foundation::RunLoop::main().runPending();
  }
  KelvoPlayManager::VideoBlock counting(const std::string& key) {
    return [this, key](const ui::ImagePtr& image, const std::string& path) {
      frames[key].push_back(testsupport::frameIndexOfPixel(image->pixel(0, 0)));
      paths[key] = path;
      if (std::this_thread::get_id() != mainThread) offMain = true;
    };
  }

  KelvoPlayManager& manager = KelvoPlayManager::sharedInstance();
  testsupport::TemporaryFolder folder;
  std::map<std::string, std::vector<std::uint32_t>> frames;
  std::map<std::string, std::string> paths;
  std::thread::id mainThread = std::this_thread::get_id();
  bool offMain = false;
};

TEST_F(PreviewTest, EveryFrameArrivesInOrderOnTheMainThreadAndTheEndRunsTheStopBlock) {
  const auto path = movie("a.mp4", 4);
  std::atomic<bool> stopped{false};
  manager.startWithLocalPath(path, counting("a"));
  manager.reloadVideo([&](const std::string& p) { stopped = p == path; }, path);
  waitFor([&] { return frames["a"].size() == 4; });
  drain();
  EXPECT_EQ(frames["a"], (std::vector<std::uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(paths["a"], path);
  EXPECT_FALSE(offMain);
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(manager.isPreviewing(path));
}

// A preview going on where it rested: the frames before its first are not handed over, and one
// started past the end hands over nothing and ends, so its caller loops from the start.
TEST_F(PreviewTest, ADecodeStartedFurtherInHandsOverTheFramesFromThereOnAndStillEnds) {
  const auto path = movie("a.mp4", 5);
  const struct {
    std::size_t fromFrame;
    std::vector<std::uint32_t> handed;
  } cases[] = {{0, {0, 1, 2, 3, 4}}, {3, {3, 4}}, {4, {4}}, {5, {}}, {9, {}}};
  for (const auto& c : cases) {
    const std::string key = "from " + std::to_string(c.fromFrame);
    std::atomic<bool> stopped{false};
    manager.startWithLocalPath(path, counting(key), c.fromFrame);
    manager.reloadVideo([&](const std::string&) { stopped = true; }, path);
    drain();
    EXPECT_EQ(frames[key], c.handed) << key;
    EXPECT_TRUE(stopped) << key;
    EXPECT_FALSE(manager.isPreviewing(path)) << key;
  }
}

TEST_F(PreviewTest, StartingAPathAgainReplacesItsDecodeAndCancellingAllStopsEveryFrame) {
  const auto a = movie("a.mp4", 400), b = movie("b.mp4", 400);
  manager.startWithLocalPath(a, counting("old"));
  waitFor([&] { return !frames["old"].empty(); });
  manager.startWithLocalPath(a, counting("new"));
  const auto oldCount = frames["old"].size();
  manager.startWithLocalPath(b, counting("b"));
  waitFor([&] { return !frames["new"].empty() && !frames["b"].empty(); });
  EXPECT_EQ(frames["old"].size(), oldCount) << "the replaced decode delivers nothing more";
  EXPECT_EQ(frames["new"].front(), 0u) << "the new decode starts from the first frame";

  manager.cancelAllVideo();
  const auto seen = frames;
  drain();
  EXPECT_EQ(frames, seen) << "no frame reaches a caller after cancelAllVideo";
  EXPECT_FALSE(manager.isPreviewing(a));
  EXPECT_FALSE(manager.isPreviewing(b));
}

TEST_F(PreviewTest, AFileThatIsNoMovieDeliversNothingAndEndsAtOnce) {
  for (const std::string& content : {std::string(), std::string("not a movie at all"), std::string("\0\0\0\x18" "ftypmp42", 12)}) {
    const std::string path = (folder.path() / "bad.mp4").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    manager.startWithLocalPath(path, counting("bad"));
    drain();
    EXPECT_TRUE(frames["bad"].empty());
    EXPECT_FALSE(manager.isPreviewing(path));
  }
  manager.cancelVideo((folder.path() / "never-started.mp4").string());  // nothing to cancel: no effect
}

TEST_F(PreviewTest, NoMoreThanTenDecodesRunAtOnce) {
  for (int i = 0; i < 14; ++i) manager.startWithLocalPath(movie("m" + std::to_string(i) + ".mp4", 3), counting(std::to_string(i)));
  waitFor([&] { return frames.size() == 14; });
  drain();
  EXPECT_LE(manager.videoQueue().peakConcurrentOperationCount(), KelvoPlayManager::kMaxConcurrentDecodes);
  EXPECT_EQ(manager.videoQueue().maxConcurrentOperationCount(), 10u);
}

}  // namespace
