#include "CHAT/VW/CELL/OVIMAdvisoryVideoCell.h"

#include "CHAT/TOOL/VIDEO/ICAVPlayer.h"
#include "CHAT/TOOL/VIDEO/KelvoPlayManager.h"
#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"
#include "support/ChatRows.h"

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
  EXPECT_TRUE(cell->topBtn()->isHidden());
  auto& preview = KelvoPlayManager::sharedInstance();
  ASSERT_TRUE(preview.isPreviewing(playable()));
  const auto frame = ui::Image::filled({10, 10}, ui::Color::black());
  preview.deliverFrame(playable(), frame);
  EXPECT_EQ(cell->imageBtn()->imageForState(ui::ControlStateNormal), frame);
  preview.finish(playable());
  settle();
  EXPECT_TRUE(preview.isPreviewing(playable())) << "the preview starts again at its end";

  cell->imageBtnClick();
  const auto player = shownPlayer();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->url(), "file://" + playable());
  player->removeFromSuperview();

  cell->stopVideo();
  EXPECT_FALSE(cell->topBtn()->isHidden());
  EXPECT_FALSE(preview.isPreviewing(playable()));
}

}  // namespace
