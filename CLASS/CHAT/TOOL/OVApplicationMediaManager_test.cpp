#include "CHAT/TOOL/OVApplicationMediaManager.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/UIImage+chat.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Application/ApplicationNotifications.h"
#include "UIKit/Application/Screen.h"
#include "support/ManualClock.h"
#include "support/OneShotHttpServer.h"
#include "support/ScopedFrontDomain.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"
#include "support/TestMovies.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

class MediaManagerTest : public ::testing::Test {
 protected:
  MediaManagerTest() { reset(); }
  ~MediaManagerTest() override { reset(); }
  static void reset() {
    manager().clearCaches();
    manager().forgetFailedDownloads();
  }
  static OVApplicationMediaManager& manager() { return OVApplicationMediaManager::sharedManager(); }

  // What the block got, once it ran (waiting for a download at most 10 s).
  std::optional<ui::ImagePtr> fetch(const std::string& mediaPath) {
    std::optional<ui::ImagePtr> got;
    manager().getImageWithMediaPath(mediaPath, [&](ui::ImagePtr image) { got = image; });
    foundation::RunLoop::main().runUntil([&] { return got.has_value(); }, 10);
    return got;
  }
  // The cover the asynchronous form gives, once its block ran (at most 10 s).
  std::optional<ui::ImagePtr> cover(const std::string& video, ui::Size size, bool isSender) {
    std::optional<ui::ImagePtr> got;
    manager().videoCoverWithVideoPath(video, size, isSender, [&](ui::ImagePtr image) { got = image; });
    foundation::RunLoop::main().runUntil([&] { return got.has_value(); }, 10);
    return got;
  }
  fs::path chatFolder(const char* name) const { return fs::path(OVApplicationFileTool::cacheDirectory()) / name; }

  testsupport::TemporaryDataRoot root_;
  ui::ScopedMainScreen screen_{{{375, 812}, 2, {}}};
};


TEST_F(MediaManagerTest, AnEmptyPathOrARefusedAddressGivesTheFailurePictureWithNoIO) {
  for (const char* path : {"", "file:///etc/passwd", "http://cdn.example.com/a.png", "ftp://host/a.png"}) {
    std::optional<ui::ImagePtr> got;
    manager().getImageWithMediaPath(path, [&](ui::ImagePtr image) { got = image; });
    ASSERT_TRUE(got) << path;  // at once, on the calling thread
    EXPECT_EQ(*got, manager().placeholderImage()) << path;
  }
  EXPECT_EQ(manager().photoCacheCount(), 0u);
  EXPECT_FALSE(fs::exists(chatFolder("Chat/MyPic")));
}

TEST_F(MediaManagerTest, ADownloadedPictureIsKeptInMemoryAndOnDiskUnderAHashedName) {
  testsupport::OneShotHttpServer server(200, "image/png", testsupport::solidPngBytes(8, 6, 0xFF3366CC));
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  const std::string address = server.url("/files/../../evil.png");
  const auto first = fetch(address);
  ASSERT_TRUE(first && *first);
  EXPECT_NE(*first, manager().placeholderImage());
  EXPECT_EQ((*first)->pixelWidth(), 8);
  const auto stored = chatFolder("Chat/MyPic") / OVApplicationMediaManager::localImageName(address);
  EXPECT_TRUE(fs::exists(stored));
  EXPECT_EQ(stored.filename().string().size(), 64u + 4u);

  EXPECT_EQ(fetch(address), first);  // from memory
  manager().clearCaches();
  const auto fromFile = fetch(address);
  ASSERT_TRUE(fromFile && *fromFile);
  EXPECT_EQ((*fromFile)->pixelWidth(), 8);
  EXPECT_EQ(server.targets().size(), 1u);  // never fetched again
}

TEST_F(MediaManagerTest, AnAddressIsFetchedOnceHoweverOftenRowsRedraw) {
  testsupport::OneShotHttpServer server(404, "text/plain", "missing");
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  const std::string address = server.url("/files/gone.png");
  server.holdAnswers();
  int answered = 0;
  for (int redraw = 0; redraw < 5; ++redraw)
    manager().getImageWithMediaPath(address, [&](ui::ImagePtr image) {
      EXPECT_EQ(image, manager().placeholderImage());
      ++answered;
    });
  server.releaseAnswers();
  foundation::RunLoop::main().runUntil([&] { return answered == 5; }, 10);
  EXPECT_EQ(answered, 5) << "every waiting row hears of the one fetch";
  EXPECT_EQ(fetch(address), manager().placeholderImage()) << "a failed address is not fetched again";
  EXPECT_EQ(server.targets().size(), 1u);
  manager().forgetFailedDownloads();  // a chat screen opens
  EXPECT_EQ(fetch(address), manager().placeholderImage());
  EXPECT_EQ(server.targets().size(), 2u);
  EXPECT_EQ(manager().photoCacheCount(), 0u);
}

TEST_F(MediaManagerTest, AMessageCannotMakeTheDeviceCallAnotherServiceOfItsMachine) {
  testsupport::OneShotHttpServer local(200, "image/png", testsupport::solidPngBytes(8, 6, 0xFF3366CC));
  testsupport::ScopedFrontDomain backEnd("http://127.0.0.1:9");
  for (const std::string& address : {local.url("/admin/delete-all?confirm=yes"), std::string("http://localhost/admin")}) {
    std::optional<ui::ImagePtr> got;
    manager().getImageWithMediaPath(address, [&](ui::ImagePtr image) { got = image; });
    ASSERT_TRUE(got) << address;  // at once: nothing was sent
    EXPECT_EQ(*got, manager().placeholderImage()) << address;
  }
  EXPECT_TRUE(local.targets().empty());
}

TEST_F(MediaManagerTest, BubbleCopiesAreKeptPerFileSideAndSize) {
  const auto picture = testsupport::imageWithPixels(20, 20, [](int, int) { return 0xFFFF0000; });
  const std::string media = "https://cdn.example.com/files/p.png";
  const auto receiver = manager().arrowMeImage(picture, {100, 60}, media, false);
  const auto sender = manager().arrowMeImage(picture, {100, 60}, media, true);
  const auto smaller = manager().arrowMeImage(picture, {50, 30}, media, true);
  ASSERT_TRUE(receiver && sender && smaller);
  EXPECT_NE(receiver, sender);
  EXPECT_EQ(smaller->size(), (ui::Size{50, 30}));
  EXPECT_EQ(manager().arrowMeImage(picture, {100, 60}, media, true), sender);  // from memory
  EXPECT_EQ(manager().arrowCacheCount(), 3u);

  // After a memory warning the copies come back from their files, in points.
  foundation::NotificationCenter::defaultCenter().post(ui::UIApplicationDidReceiveMemoryWarningNotification);
  EXPECT_EQ(manager().arrowCacheCount(), 0u);
  const auto reread = manager().arrowMeImage(nullptr, {100, 60}, media, true);
  ASSERT_TRUE(reread);
  EXPECT_NE(reread, manager().placeholderImage());
  EXPECT_EQ(reread->size(), (ui::Size{100, 60}));
  EXPECT_EQ(reread->pixel(194, 36) >> 24, 0xFFu);  // the sender's arrow (point 97, 18) kept its shape
  EXPECT_EQ(reread->pixel(192, 80) >> 24, 0u);
}

TEST_F(MediaManagerTest, TheMemoryCachesEmptyWhenTheLastHoldGoesAndThePicturesComeBackFromFiles) {
  const auto picture = testsupport::imageWithPixels(20, 20, [](int, int) { return 0xFFFF0000; });
  const std::string media = "https://cdn.example.com/files/held.png";
  auto first = manager().holdCaches();
  auto second = manager().holdCaches();
  const auto shaped = manager().arrowMeImage(picture, {100, 60}, media, true);
  ASSERT_TRUE(shaped);
  EXPECT_EQ(manager().arrowCacheCount(), 1u);
  first.reset();
  EXPECT_EQ(manager().arrowCacheCount(), 1u) << "another screen still holds them";
  EXPECT_EQ(manager().arrowMeImage(nullptr, {100, 60}, media, true), shaped);
  second.reset();
  EXPECT_EQ(manager().arrowCacheCount(), 0u);
  const auto reread = manager().arrowMeImage(nullptr, {100, 60}, media, true);
  ASSERT_TRUE(reread);
  EXPECT_NE(reread, manager().placeholderImage()) << "the file stays";
  EXPECT_EQ(reread->size(), shaped->size());

  // A new hold after the caches emptied keeps what is cached from then on.
  auto again = manager().holdCaches();
  const auto before = manager().arrowCacheCount();
  manager().arrowMeImage(picture, {100, 60}, "https://cdn.example.com/files/other.png", true);
  EXPECT_EQ(manager().arrowCacheCount(), before + 1);
  again.reset();
  EXPECT_EQ(manager().arrowCacheCount(), 0u);
}

TEST_F(MediaManagerTest, TheFailurePictureAndAMissingPathAreNeverShaped) {
  EXPECT_EQ(manager().arrowMeImage(manager().placeholderImage(), {100, 60}, "https://h/x.png", true),
            manager().placeholderImage());
  EXPECT_EQ(manager().arrowMeImage(nullptr, {100, 60}, "", true), manager().placeholderImage());
  EXPECT_EQ(manager().arrowCacheCount(), 0u);
}

TEST_F(MediaManagerTest, AVideoCoverIsItsFirstFrameInTheBubbleWithThePlayBadgeStoredUnbadged) {
  EXPECT_EQ(cover("", {100, 60}, true), ui::ImagePtr());
  const std::string video = (chatFolder("Chat/Video") / "clip.mp4").string();
  EXPECT_EQ(cover(video, {100, 60}, true), ui::ImagePtr()) << "no video: no empty bubble";
  EXPECT_FALSE(fs::exists(chatFolder("Chat/VideoPic") / "clip-me-100x60.png"));

  fs::create_directories(chatFolder("Chat/Video"));
  ASSERT_TRUE(testsupport::writeTestMovie(video, 3, 10, 64, 48));
  EXPECT_FALSE(manager().videoConverPhotoWithVideoPath(video, {100, 60}, true)) << "the lookup never reads the video";
  const auto mine = cover(video, {100, 60}, true);
  ASSERT_TRUE(mine && *mine);
  const auto& made = *mine;
  EXPECT_EQ(made->size(), (ui::Size{100, 60}));
  const auto at = [](const ui::ImagePtr& image, double x, double y) {
    return image->pixel(static_cast<int>(x * image->scale()), static_cast<int>(y * image->scale()));
  };
  const auto framePixel = at(made, 30, 10);
  EXPECT_EQ(framePixel >> 24, 0xFFu) << "the frame fills the bubble";
  EXPECT_EQ(testsupport::frameIndexOfPixel(framePixel), 0u) << "the first frame";
  EXPECT_EQ(at(made, 99, 1) >> 24, 0u) << "outside the sender's bubble, beside its arrow";
  const auto plain = ui::Image::fromFile((chatFolder("Chat/VideoPic") / "clip-me-100x60.png").string(), 2);
  ASSERT_TRUE(plain) << "the cover is stored";
  EXPECT_EQ(at(plain, 50, 30), at(plain, 30, 10)) << "stored without the badge: the frame at the centre too";
  EXPECT_NE(at(made, 50, 30), at(plain, 50, 30)) << "the badge over the centre";
  EXPECT_EQ(manager().videoConverPhotoWithVideoPath(video, {100, 60}, true), made) << "the memory cache";
  // The partner's side, or another size, is another cover: cut to that bubble.
  const auto theirs = cover(video, {100, 60}, false);
  ASSERT_TRUE(theirs && *theirs);
  // Halfway down, each bubble reaches the edge on its arrow's far side only.
  EXPECT_EQ(at(made, 1, 30) >> 24, 0xFFu);
  EXPECT_EQ(at(made, 99, 30) >> 24, 0u);
  EXPECT_EQ(at(*theirs, 1, 30) >> 24, 0u);
  EXPECT_EQ(at(*theirs, 99, 30) >> 24, 0xFFu);
  const auto wider = cover(video, {160, 90}, true);
  ASSERT_TRUE(wider && *wider);
  EXPECT_EQ((*wider)->size(), (ui::Size{160, 90}));

  manager().clearCaches();
  fs::remove(video);
  const auto again = manager().videoConverPhotoWithVideoPath(video, {100, 60}, true);
  ASSERT_TRUE(again) << "read back from the stored file, at once";
  EXPECT_EQ(again->size(), made->size());
  for (int y = 0; y < made->pixelHeight(); y += 7) {
    for (int x = 0; x < made->pixelWidth(); x += 7) ASSERT_EQ(again->pixel(x, y), made->pixel(x, y)) << x << "," << y;
  }
}

namespace {
// Reads first frames as the app does, recording each read and whether it ran on the main thread;
// installed while it lives.
struct WatchedReader {
  WatchedReader() { OVApplicationMediaManager::sharedManager().setFrameReader(reader()); }
  ~WatchedReader() { OVApplicationMediaManager::sharedManager().setFrameReader(nullptr); }
  std::atomic<int> reads{0};
  std::atomic<bool> onMainThread{false};
  OVApplicationMediaManager::FrameReader reader() {
    return [this](const std::string& path) {
      ++reads;
      if (foundation::isMainThread()) onMainThread = true;
      return videoFramerateWithPath(path);
    };
  }
};
}  // namespace

TEST_F(MediaManagerTest, AMissingCoverIsReadOnAWorkerOnceAndArrivesThroughTheRunLoop) {
  WatchedReader watched;
  const std::string video = (chatFolder("Chat/Video") / "clip.mp4").string();
  fs::create_directories(chatFolder("Chat/Video"));
  ASSERT_TRUE(testsupport::writeTestMovie(video, 3, 10, 64, 48));

  std::vector<ui::ImagePtr> mine, theirs;  // the two covers' reads end in any order
  const auto request = [&](bool isSender) {
    auto& got = isSender ? mine : theirs;
    manager().videoCoverWithVideoPath(video, {100, 60}, isSender, [&got](ui::ImagePtr image) { got.push_back(image); });
  };
  request(true);
  request(true);  // a row redrawn while the frame is read
  request(false);
  EXPECT_TRUE(mine.empty() && theirs.empty()) << "nothing answers before the run loop runs";
  foundation::RunLoop::main().runUntil([&] { return mine.size() == 2 && theirs.size() == 1; }, 10);
  ASSERT_EQ(mine.size(), 2u);
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_TRUE(mine[0] && theirs[0]);
  EXPECT_EQ(mine[0], mine[1]) << "the waiting request gets the same cover";
  EXPECT_NE(mine[0], theirs[0]) << "the other side is its own cover";
  EXPECT_EQ(watched.reads, 2) << "one read per cover";
  EXPECT_FALSE(watched.onMainThread) << "the decoder never runs on the main thread";

  request(true);
  ASSERT_EQ(mine.size(), 3u) << "a made cover answers at once";
  EXPECT_EQ(mine[2], mine[0]);
  EXPECT_EQ(watched.reads, 2);
}

TEST_F(MediaManagerTest, AFileThatIsNoMovieGivesNoCoverAndStoresNothing) {
  fs::create_directories(chatFolder("Chat/Video"));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text", "mp4"},
      {"an empty file", ""},
      {"a cut header", std::string("\0\0\0\x18" "ftypmp42\0\0\0\0", 16)},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string stem = "broken" + std::to_string(++n);
    const std::string video = (chatFolder("Chat/Video") / (stem + ".mp4")).string();
    std::ofstream(video, std::ios::binary) << c.bytes;
    EXPECT_EQ(cover(video, {100, 60}, true), ui::ImagePtr());
    EXPECT_FALSE(fs::exists(chatFolder("Chat/VideoPic") / (stem + "-me-100x60.png")));
    EXPECT_EQ(manager().videoImageCacheCount(), 0u);
  }
}

TEST_F(MediaManagerTest, SavedPicturesNeverShareAFile) {
  testsupport::ScopedManualClock clock;
  const auto picture = testsupport::imageWithPixels(4, 4, [](int, int) { return 0xFF00FF00; });
  const auto first = manager().saveImage(picture);
  const auto second = manager().saveImage(picture);  // the same second
  EXPECT_NE(first, second);
  EXPECT_TRUE(fs::exists(first));
  EXPECT_TRUE(fs::exists(second));
  EXPECT_EQ(fs::path(first).parent_path(), chatFolder("Chat/MyPic"));
  EXPECT_EQ(fs::path(first).filename().string().size(), 14u + 4u);
  EXPECT_EQ(manager().imagePathWithName(fs::path(first).filename().string()), first);
  EXPECT_FALSE(manager().imagePathWithName(".."));
  EXPECT_FALSE(manager().imagePathWithName("a/b"));
}
