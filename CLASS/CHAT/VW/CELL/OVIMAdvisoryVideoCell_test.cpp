#include "CHAT/VW/CELL/OVIMAdvisoryVideoCell.h"

#include "CHAT/TOOL/VIDEO/ICAVPlayer.h"
#include "CHAT/TOOL/VIDEO/KelvoPlayManager.h"
#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Drawing/Snapshot.h"
#include "support/ChatRows.h"
#include "support/RenderPath.h"
#include "support/TestMovies.h"

#include <gtest/gtest.h>

#include <fstream>

using testsupport::chatMessage;

namespace {

class VideoCellTest : public testsupport::ChatRowTest {
 protected:
  ~VideoCellTest() override { KelvoPlayManager::sharedInstance().cancelAllVideo(); }
  std::shared_ptr<OVIMAdvisoryVideoCell> videoRow() {
    auto m = chatMessage("NQVideo", false);
    m->fileUrl = "https://cdn.example.com/v/clip7.mov";
    return row<OVIMAdvisoryVideoCell>(m);
  }
  static std::string playable() { return *OVApplicationVideoManager::shareManager().videoPathForMP4("clip7.mov"); }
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
    const auto image = cell->imageBtn()->imageForState(ui::ControlStateNormal);
    const std::uint32_t blue = image ? testsupport::frameIndexOfPixel(image->pixel(0, 0)) : 0xFFFF;
    if (shown.empty() || shown.back() != blue) shown.push_back(blue);
    return shown.size() >= 5;  // frames 0, 1, 2, then 0 again: the preview started over
  }, 10));
  EXPECT_EQ(shown[1], 0u);
  EXPECT_EQ(shown[4], 0u) << "the preview starts again at its end";

  cell->imageBtnClick();
  const auto player = shownPlayer();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->url(), "file://" + playable());
  player->removeFromSuperview();

  cell->stopVideo();
  EXPECT_FALSE(cell->topBtn()->isHidden());
  EXPECT_FALSE(preview.isPreviewing(playable()));
}

TEST_F(VideoCellTest, AReceivedVideoShowsItsFirstFrameInTheBubbleUnderThePlayBadge) {
  OVApplicationMediaManager::sharedManager().clearCaches();
  ASSERT_TRUE(testsupport::writeTestMovie(playable(), 3, 10, 64, 48));
  const auto cell = videoRow();
  const auto cover = cell->imageBtn()->imageForState(ui::ControlStateNormal);
  ASSERT_TRUE(cover) << "a cover for the received video";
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
  OVApplicationMediaManager::sharedManager().clearCaches();
}

}  // namespace
