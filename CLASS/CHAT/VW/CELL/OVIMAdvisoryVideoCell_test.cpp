#include "CHAT/VW/CELL/OVIMAdvisoryVideoCell.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/TOOL/VIDEO/ICAVPlayer.h"
#include "CHAT/TOOL/VIDEO/KelvoPlayManager.h"
#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Drawing/Snapshot.h"
#include "support/ChatRows.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "support/OneShotHttpServer.h"
#include "support/PollUntil.h"
#include "support/RenderPath.h"
#include "support/ScopedFrontDomain.h"
#include "support/TestMovies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using testsupport::chatMessage;

namespace {

class VideoCellTest : public testsupport::ChatRowTest {
 protected:
  ~VideoCellTest() override {
    KelvoPlayManager::sharedInstance().cancelAllVideo();
    OVApplicationVideoManager::shareManager().forgetFailedFetches();
  }
  std::shared_ptr<OVIMAdvisoryVideoCell> videoRow() {
    auto m = chatMessage("NQVideo", false);
    m->fileUrl = kClip;
    return row<OVIMAdvisoryVideoCell>(m);
  }
  static constexpr const char* kClip = "http://127.0.0.1:1/v/clip7.mov";  // refused: nothing is fetched
  static std::string playable() { return *OVApplicationVideoManager::shareManager().videoPathForMP4(kClip); }
  // A received video of the wire, 320 x 240, at `address`.
  std::shared_ptr<OVIMAdvisoryVideoCell> wireVideoRow(const std::string& address) {
    auto m = chatMessage("VIDEO", false);
    m->fileUrl = address;
    m->imageWidth = 320;
    m->imageHeight = 240;
    return row<OVIMAdvisoryVideoCell>(m);
  }
  static std::string movieBytes() {
    const auto file = std::filesystem::temp_directory_path() / ("video-cell-" + std::to_string(::getpid()) + ".mp4");
    EXPECT_TRUE(testsupport::writeTestMovie(file.string(), 3, 10, 64, 48));
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    std::filesystem::remove(file);
    return bytes.str();
  }
  // The frame the row's preview shows now, read inside the bubble (its corners are clear).
  static std::uint32_t shownFrame(OVIMAdvisoryVideoCell& cell) {
    const auto image = cell.imageBtn()->imageForState(ui::ControlStateNormal);
    return image ? testsupport::frameIndexOfPixel(image->pixel(image->pixelWidth() / 2, image->pixelHeight() / 2))
                 : 0xFFFF;
  }
  std::shared_ptr<ICAVPlayer> shownPlayer() const {
    for (const auto& v : root->view()->subviews())
      if (auto p = std::dynamic_pointer_cast<ICAVPlayer>(v)) return p;
    return nullptr;
  }
};

TEST_F(VideoCellTest, WithoutItsFileTheCoverDoesNothingAndWithItThePreviewLoopsThenThePlayerOpens) {
  const auto cell = videoRow();
  EXPECT_FALSE(cell->bubbleView->image());
  EXPECT_FALSE(cell->bubbleView->isUserInteractionEnabled()) << "no cover could be made";
  cell->firstPlay();
  cell->imageBtnClick();
  EXPECT_FALSE(cell->topBtn()->isHidden());
  EXPECT_FALSE(shownPlayer());

  std::ofstream(playable()) << "mp4";
  cell->firstPlay();
  EXPECT_TRUE(cell->topBtn()->isHidden()) << "a file that is no movie still hides the cover";

  ASSERT_TRUE(testsupport::writeTestMovie(playable(), 3));
  cell->firstPlay();
  auto& preview = KelvoPlayManager::sharedInstance();
  std::vector<std::uint32_t> shown;
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] {
    const std::uint32_t blue = shownFrame(*cell);
    if (shown.empty() || shown.back() != blue) shown.push_back(blue);
    return shown.size() >= 5;  // frames 0, 1, 2, then 0 again: the preview started over
  }, 10));
  EXPECT_EQ(shown[1], 0u);
  EXPECT_EQ(shown[4], 0u) << "the preview starts again at its end";
  {
    // The playing message keeps the cover's bubble: same size, the tail's side clear at its corner.
    const auto frame = cell->imageBtn()->imageForState(ui::ControlStateNormal);
    ASSERT_TRUE(frame);
    const ui::Size bubble = cell->modelFrame()->picViewF().size;
    EXPECT_NEAR(frame->size().width, bubble.width, 0.5);  // whole pixels at screen scale
    EXPECT_NEAR(frame->size().height, bubble.height, 0.5);
    EXPECT_EQ(frame->pixel(0, 0) >> 24, 0u) << "outside the bubble nothing is drawn";
  }

  cell->imageBtnClick();
  const auto player = shownPlayer();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->url(), "file://" + playable());
  player->removeFromSuperview();

  cell->stopVideo();
  EXPECT_FALSE(cell->topBtn()->isHidden());
  EXPECT_FALSE(preview.isPreviewing(playable()));
}

// The full-screen player decodes the file; the row's preview under it rests meanwhile (one decode
// of the file at a time) and goes on from the frame it had reached once the player has faded out
// and given the file back, not at the start of the fade.
TEST_F(VideoCellTest, ThePreviewRestsUnderThePlayerAndGoesOnWhereItWasOnceThePlayerHasGivenTheFileBack) {
  ASSERT_TRUE(testsupport::writeTestMovie(playable(), 40, 10));
  const auto cell = videoRow();
  auto& preview = KelvoPlayManager::sharedInstance();
  cell->firstPlay();
  ASSERT_TRUE(testsupport::pollUntil([&] { return shownFrame(*cell) >= 2 && shownFrame(*cell) < 30; }));
  cell->imageBtnClick();
  const std::uint32_t rested = shownFrame(*cell);
  const auto player = shownPlayer();
  ASSERT_TRUE(player);
  const auto movie = player->player();
  EXPECT_FALSE(preview.isPreviewing(playable())) << "one decode of the file at a time";
  ASSERT_TRUE(testsupport::pollUntil([&] { return movie->isLoaded(); }));
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_EQ(shownFrame(*cell), rested);

  player->dismissAnimated(true, nullptr);
  advance(0.25);
  settle();
  ASSERT_TRUE(player->superview()) << "still fading out";
  EXPECT_FALSE(preview.isPreviewing(playable())) << "the player still holds its decoder";
  finish();
  EXPECT_FALSE(shownPlayer());
  EXPECT_FALSE(movie->holdsOpenFile());
  EXPECT_TRUE(preview.isPreviewing(playable()));
  EXPECT_TRUE(cell->topBtn()->isHidden());
  ASSERT_TRUE(testsupport::pollUntil([&] { return shownFrame(*cell) != rested; }));
  EXPECT_EQ(shownFrame(*cell), rested + 1) << "the preview goes on, not from its first frame";

  // A player opened without a preview leaves none behind.
  cell->stopVideo();
  cell->videoPlay(playable());
  ASSERT_TRUE(shownPlayer());
  shownPlayer()->dismissAnimated(false, nullptr);
  finish();
  EXPECT_FALSE(preview.isPreviewing(playable()));
  EXPECT_FALSE(cell->topBtn()->isHidden());
}

// The preview's decode ended just before the player opened, its start-over still on its way to
// the main thread: it waits for the player to close, then starts from the first frame.
TEST_F(VideoCellTest, APreviewThatEndedAsThePlayerOpenedStartsOverOnlyAfterThePlayerHasClosed) {
  ASSERT_TRUE(testsupport::writeTestMovie(playable(), 3));
  const auto cell = videoRow();
  auto& preview = KelvoPlayManager::sharedInstance();
  cell->firstPlay();
  // Not running the main loop: the decode's frames and its start-over wait there.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (preview.videoQueue().operationCount() != 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(preview.videoQueue().operationCount(), 0u);
  cell->imageBtnClick();
  ASSERT_TRUE(shownPlayer());
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_FALSE(preview.isPreviewing(playable())) << "the preview's loop did not start it under the player";
  const std::uint32_t last = shownFrame(*cell);
  EXPECT_EQ(last, 2u);

  shownPlayer()->dismissAnimated(true, nullptr);
  finish();
  EXPECT_TRUE(preview.isPreviewing(playable()));
  ASSERT_TRUE(testsupport::pollUntil([&] { return shownFrame(*cell) != last; }));
  EXPECT_EQ(shownFrame(*cell), 0u) << "the ended preview starts over";
}

TEST_F(VideoCellTest, AReceivedVideoShowsItsFirstFrameInTheBubbleUnderThePlayBadge) {
  OVApplicationMediaManager::sharedManager().clearCaches();
  ASSERT_TRUE(testsupport::writeTestMovie(playable(), 3, 10, 64, 48));
  const auto cell = videoRow();
  EXPECT_TRUE(cell->loadingView()->isAnimating()) << "a spinner while the first frame is read";
  EXPECT_FALSE(cell->imageBtn()->imageForState(ui::ControlStateNormal));
  EXPECT_FALSE(cell->bubbleView->isUserInteractionEnabled());
  waitFor([&] { return cell->imageBtn()->imageForState(ui::ControlStateNormal) != nullptr; });
  const auto cover = cell->imageBtn()->imageForState(ui::ControlStateNormal);
  ASSERT_TRUE(cover) << "a cover for the received video";
  EXPECT_FALSE(cell->loadingView()->isAnimating());
  const ui::Size size = cell->imageBtn()->frame().size;
  EXPECT_NEAR(cover->size().width, size.width, 1) << "the bubble's size, in whole pixels";
  EXPECT_NEAR(cover->size().height, size.height, 1);
  const auto at = [&](double x, double y) {
    return cover->pixel(static_cast<int>(x * cover->scale()), static_cast<int>(y * cover->scale()));
  };
  EXPECT_EQ(at(size.width * 0.75, size.height * 0.2) >> 24, 0xFFu) << "the frame fills the bubble, not an empty one";
  EXPECT_EQ(testsupport::frameIndexOfPixel(at(size.width * 0.75, size.height * 0.2)), 0u) << "its first frame";
  EXPECT_NE(at(size.width / 2, size.height / 2), at(size.width * 0.75, size.height * 0.2)) << "the play badge";
  EXPECT_TRUE(cell->bubbleView->isUserInteractionEnabled());
  EXPECT_TRUE(ui::snapshot(*cell, 2.0)->writePng(renderPath("chat-video-cell.png").string()));
  EXPECT_EQ(videoRow()->imageBtn()->imageForState(ui::ControlStateNormal), cover) << "a made cover shows at once";
  OVApplicationMediaManager::sharedManager().clearCaches();
}

TEST_F(VideoCellTest, AKeptFileThatIsNoMovieShowsThePictureFailure) {
  std::ofstream(playable()) << "mp4";
  const auto cell = videoRow();
  waitFor([&] { return !cell->loadingView()->isAnimating(); });
  EXPECT_FALSE(cell->loadingView()->isAnimating());
  EXPECT_EQ(cell->imageBtn()->imageForState(ui::ControlStateNormal),
            OVApplicationMediaManager::sharedManager().placeholderImage());
  EXPECT_FALSE(cell->bubbleView->isUserInteractionEnabled());
  EXPECT_EQ(cell->topBtn()->frame().size, ui::Size{});
}

TEST_F(VideoCellTest, AReusedRowKeepsItsNewMessagesCoverWhenTheOldOnesArrivesLate) {
  auto& media = OVApplicationMediaManager::sharedManager();
  const auto made = [&](const std::string& path, ui::Size size) {
    ui::ImagePtr got;
    media.videoCoverWithVideoPath(path, size, false, [&](ui::ImagePtr c) { got = c; });
    waitFor([&] { return got != nullptr; });
    return got;
  };
  ASSERT_TRUE(testsupport::writeTestMovie(playable(), 3, 10, 64, 48));
  const auto cell = videoRow();
  const auto oldMessage = cell->dataModel();
  const ui::Size size = cell->imageBtn()->frame().size;
  waitFor([&] { return cell->imageBtn()->imageForState(ui::ControlStateNormal) != nullptr; });

  // The video the row is reused for has its cover made; the old one's is made anew.
  auto next = chatMessage("NQVideo", false);
  next->fileUrl = "http://127.0.0.1:1/v/clip8.mov";
  const auto nextPath = *OVApplicationVideoManager::shareManager().videoPathForMP4(next->fileUrl);
  ASSERT_TRUE(testsupport::writeTestMovie(nextPath, 2, 10, 64, 48));
  media.clearCaches();
  std::filesystem::remove_all(std::filesystem::path(OVApplicationFileTool::cacheDirectory()) / "Chat/VideoPic");
  const auto nextCover = made(nextPath, size);
  ASSERT_TRUE(nextCover);
  ASSERT_FALSE(media.videoConverPhotoWithVideoPath(playable(), size, false));

  cell->setDataModel(oldMessage);
  ASSERT_TRUE(cell->loadingView()->isAnimating()) << "its cover is being read";
  cell->setDataModel(next);
  EXPECT_EQ(cell->imageBtn()->imageForState(ui::ControlStateNormal), nextCover);
  // A request made after the row's is answered after it: by then the old cover has reached the row.
  ASSERT_TRUE(made(playable(), size));
  EXPECT_EQ(cell->imageBtn()->imageForState(ui::ControlStateNormal), nextCover) << "not the old message's cover";
  EXPECT_FALSE(cell->loadingView()->isAnimating());
  media.clearCaches();
}

TEST_F(VideoCellTest, AReceivedVideoIsFetchedOnceAndShowsItsFirstFrameWholeInItsRow) {
  testsupport::OneShotHttpServer server(200, "video/mp4", movieBytes());
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  const std::string address = server.url("/files/chat/VIDEO-9.mp4");
  const auto cell = wireVideoRow(address);
  EXPECT_TRUE(cell->loadingView()->isAnimating()) << "a spinner while the video comes";
  EXPECT_FALSE(cell->imageBtn()->imageForState(ui::ControlStateNormal));
  EXPECT_EQ(cell->imageBtn()->backgroundColor(), OVApplicationThemeManager::sharedManager().darkBackgroundColor);
  EXPECT_TRUE(ui::snapshot(*cell, 2.0)->writePng(renderPath("chat-video-cell-loading.png").string()));

  waitFor([&] { return cell->imageBtn()->imageForState(ui::ControlStateNormal) != nullptr; });
  const auto cover = cell->imageBtn()->imageForState(ui::ControlStateNormal);
  ASSERT_TRUE(cover);
  EXPECT_FALSE(cell->loadingView()->isAnimating());
  EXPECT_NE(cover, OVApplicationMediaManager::sharedManager().placeholderImage());
  const auto local = OVApplicationVideoManager::shareManager().videoPathForMP4(address);
  ASSERT_TRUE(local);
  EXPECT_TRUE(std::filesystem::exists(*local)) << "kept where the row and its player look";
  EXPECT_TRUE(cell->bubbleView->isUserInteractionEnabled());

  // The cover fills its frame, and the frame, the time under it and the avatar lie inside the row.
  const ui::Rect pic = cell->imageBtn()->frame();
  EXPECT_NEAR(cover->size().width, pic.size.width, 1);
  EXPECT_NEAR(cover->size().height, pic.size.height, 1);
  EXPECT_EQ(cell->topBtn()->frame().size, cover->size()) << "every tap on the cover reaches the play button";
  const ui::Rect row = cell->contentView()->bounds();
  EXPECT_GE(pic.origin.x, 0);
  EXPECT_LE(pic.maxX(), row.maxX());
  EXPECT_GE(cell->timeLabel->frame().minY(), pic.maxY()) << "the time is not drawn over the cover";
  EXPECT_LE(cell->timeLabel->frame().maxY(), row.maxY()) << "nor cut by the row";
  EXPECT_LE(cell->headImageView->frame().maxY(), row.maxY());
  EXPECT_TRUE(ui::snapshot(*cell, 2.0)->writePng(renderPath("chat-video-cell-fetched.png").string()));

  cell->firstPlay();
  EXPECT_TRUE(cell->topBtn()->isHidden()) << "the fetched copy plays";
  cell->stopVideo();
  const auto again = wireVideoRow(address);
  EXPECT_TRUE(again->imageBtn()->imageForState(ui::ControlStateNormal)) << "a fetched video shows at once";
  EXPECT_EQ(server.targets().size(), 1u);

  // Another sender's video of the same name is another file: it is fetched, not shown as this one.
  const std::string namesake = server.url("/files/other/VIDEO-9.mp4");
  EXPECT_NE(OVApplicationVideoManager::shareManager().videoPathForMP4(namesake), local);
  const auto other = wireVideoRow(namesake);
  EXPECT_TRUE(other->loadingView()->isAnimating());
  waitFor([&] { return !other->loadingView()->isAnimating(); });
  EXPECT_EQ(server.targets().size(), 2u);
}

TEST_F(VideoCellTest, AFailedOrBadFetchShowsThePictureFailureAndKeepsNothing) {
  struct Case {
    const char* name;
    unsigned status;
    const char* type;
    std::string body;
    bool refused;  // an address another person chose that the chat does not fetch
  };
  const Case cases[] = {
      {"not found", 404, "text/plain", "gone", false},
      {"a page, not a movie", 200, "text/html", "<html>not a video</html>", false},
      {"an empty body", 200, "video/mp4", "", false},
      {"an address outside the back end", 200, "video/mp4", movieBytes(), true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::OneShotHttpServer server(c.status, c.type, c.body);
    testsupport::ScopedFrontDomain backEnd(server.url(""));
    const std::string file = "/files/chat/VIDEO-" + std::to_string(++n) + ".mp4";
    const std::string address = c.refused ? "http://127.0.0.1:1" + file : server.url(file);
    const auto cell = wireVideoRow(address);
    waitFor([&] { return !cell->loadingView()->isAnimating(); });
    EXPECT_FALSE(cell->loadingView()->isAnimating());
    EXPECT_EQ(cell->imageBtn()->imageForState(ui::ControlStateNormal),
              OVApplicationMediaManager::sharedManager().placeholderImage());
    EXPECT_FALSE(cell->bubbleView->isUserInteractionEnabled());
    EXPECT_EQ(cell->topBtn()->frame().size, ui::Size{}) << "nothing to play";
    EXPECT_FALSE(std::filesystem::exists(*OVApplicationVideoManager::shareManager().videoPathForMP4(address)));
    cell->imageBtnClick();
    EXPECT_FALSE(shownPlayer());
    if (n == 2) {
      EXPECT_TRUE(ui::snapshot(*cell, 2.0)->writePng(renderPath("chat-video-cell-failed.png").string()));
    }
    if (c.refused) continue;

    // Scrolling back to the row does not fetch a failed video again; a chat screen opening does.
    const auto targets = server.targets().size();
    const auto again = wireVideoRow(address);
    waitFor([&] { return !again->loadingView()->isAnimating(); });
    EXPECT_EQ(server.targets().size(), targets);
    OVApplicationVideoManager::shareManager().forgetFailedFetches();
    const auto retried = wireVideoRow(address);
    waitFor([&] { return !retried->loadingView()->isAnimating(); });
    EXPECT_EQ(server.targets().size(), targets + 1);
  }
}

}  // namespace
