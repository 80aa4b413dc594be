#include "CHAT/TOOL/OVApplicationMediaManager.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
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

#include <filesystem>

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

TEST_F(MediaManagerTest, TheFailurePictureAndAMissingPathAreNeverShaped) {
  EXPECT_EQ(manager().arrowMeImage(manager().placeholderImage(), {100, 60}, "https://h/x.png", true),
            manager().placeholderImage());
  EXPECT_EQ(manager().arrowMeImage(nullptr, {100, 60}, "", true), manager().placeholderImage());
  EXPECT_EQ(manager().arrowCacheCount(), 0u);
}

TEST_F(MediaManagerTest, AVideoCoverIsItsFirstFrameInTheBubbleWithThePlayBadgeStoredUnbadged) {
  EXPECT_FALSE(manager().videoConverPhotoWithVideoPath("", {100, 60}, true));
  const std::string video = (chatFolder("Chat/Video") / "clip.mp4").string();
  EXPECT_FALSE(manager().videoConverPhotoWithVideoPath(video, {100, 60}, true)) << "no video: no empty bubble";
  EXPECT_FALSE(fs::exists(chatFolder("Chat/VideoPic") / "clip-me-100x60.png"));

  fs::create_directories(chatFolder("Chat/Video"));
  ASSERT_TRUE(testsupport::writeTestMovie(video, 3, 10, 64, 48));
  const auto cover = manager().videoConverPhotoWithVideoPath(video, {100, 60}, true);
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->size(), (ui::Size{100, 60}));
  const auto at = [](const ui::ImagePtr& image, double x, double y) {
    return image->pixel(static_cast<int>(x * image->scale()), static_cast<int>(y * image->scale()));
  };
  const auto framePixel = at(cover, 30, 10);
  EXPECT_EQ(framePixel >> 24, 0xFFu) << "the frame fills the bubble";
  EXPECT_EQ(testsupport::frameIndexOfPixel(framePixel), 0u) << "the first frame";
  EXPECT_EQ(at(cover, 99, 1) >> 24, 0u) << "outside the sender's bubble, beside its arrow";
  const auto plain = ui::Image::fromFile((chatFolder("Chat/VideoPic") / "clip-me-100x60.png").string(), 2);
  ASSERT_TRUE(plain) << "the cover is stored";
  EXPECT_EQ(at(plain, 50, 30), at(plain, 30, 10)) << "stored without the badge: the frame at the centre too";
  EXPECT_NE(at(cover, 50, 30), at(plain, 50, 30)) << "the badge over the centre";
  EXPECT_EQ(manager().videoConverPhotoWithVideoPath(video, {100, 60}, true), cover) << "the memory cache";
  // The partner's side, or another size, is another cover: cut to that bubble.
  const auto theirs = manager().videoConverPhotoWithVideoPath(video, {100, 60}, false);
  ASSERT_TRUE(theirs);
  // Halfway down, each bubble reaches the edge on its arrow's far side only.
  EXPECT_EQ(at(cover, 1, 30) >> 24, 0xFFu);
  EXPECT_EQ(at(cover, 99, 30) >> 24, 0u);
  EXPECT_EQ(at(theirs, 1, 30) >> 24, 0u);
  EXPECT_EQ(at(theirs, 99, 30) >> 24, 0xFFu);
  const auto wider = manager().videoConverPhotoWithVideoPath(video, {160, 90}, true);
  ASSERT_TRUE(wider);
  EXPECT_EQ(wider->size(), (ui::Size{160, 90}));

  manager().clearCaches();
  fs::remove(video);
  const auto again = manager().videoConverPhotoWithVideoPath(video, {100, 60}, true);
  ASSERT_TRUE(again) << "read back from the stored file";
  EXPECT_EQ(again->size(), cover->size());
  for (int y = 0; y < cover->pixelHeight(); y += 7) {
    for (int x = 0; x < cover->pixelWidth(); x += 7) ASSERT_EQ(again->pixel(x, y), cover->pixel(x, y)) << x << "," << y;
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
