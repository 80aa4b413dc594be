#include "CHAT/VW/BOX/MORE/OVIMBoxMoreView.h"

#include "UIKit/Drawing/Snapshot.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Picks : OVIMBoxMoreViewDelegate {
  std::vector<std::int64_t> indexes;
  void chatBoxMoreViewDidSelectItem(OVIMBoxMoreView&, std::int64_t index) override { indexes.push_back(index); }
};

class MorePanelTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<OVIMBoxMoreView> panel = OVIMBoxMoreView::create({0, 62, 375, 249});
  std::shared_ptr<Picks> picks = std::make_shared<Picks>();
  void fill(std::size_t n) {
    std::vector<std::shared_ptr<OVIMBoxMoreViewItem>> items;
    const char* images[] = {"sharemore_pic", "sharemore_video", "sharemore_sight", "sharemore_wallet"};
    for (std::size_t i = 0; i < n; ++i)
      items.push_back(OVIMBoxMoreViewItem::createChatBoxMoreItemWithTitle("Item " + std::to_string(i), images[i % 4]));
    panel->setItems(items);
    panel->delegate = picks;
  }
};

TEST_F(MorePanelTest, TwoRowsOfFourAPage) {
  const struct {
    std::size_t items;
    std::int64_t pages;
    bool dotsShown;
  } cases[] = {{4, 1, false}, {8, 1, false}, {9, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    fill(c.items);
    EXPECT_EQ(panel->pageControl()->numberOfPages(), c.pages);
    EXPECT_EQ(panel->pageControl()->showsDots(), c.dotsShown);
    EXPECT_NEAR(panel->scrollView()->contentSize().width, 375.0 * static_cast<double>(c.pages), 1e-6);
  }
  fill(4);
  const double columns[] = {17.86, 107.14, 196.43, 285.71};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto f = panel->items()[i]->frame();
    EXPECT_NEAR(f.minX(), columns[i], 0.01);
    EXPECT_NEAR(f.minY(), 17.86, 0.01);
    EXPECT_NEAR(f.size.width, 71.43, 0.01);
    EXPECT_NEAR(f.size.height, 96.64, 0.01);
  }
  fill(9);
  EXPECT_NEAR(panel->items()[4]->frame().minY(), 96.64 + 1.5 * 17.86, 0.02);
  EXPECT_NEAR(panel->items()[8]->frame().minX(), 375 + 17.86, 0.01);
  EXPECT_NEAR(panel->items()[8]->frame().minY(), 17.86, 0.01);
}

TEST_F(MorePanelTest, ATapReportsTheItemsIndex) {
  fill(4);
  panel->layoutIfNeeded();
  for (auto& item : panel->items()) item->layoutIfNeeded();
  testsupport::TouchDriver finger(panel, clock());
  finger.tap(*panel->items()[2]->button());
  finger.tap(*panel->items()[0]->button());
  EXPECT_EQ(picks->indexes, (std::vector<std::int64_t>{2, 0}));
  const auto picture = ui::snapshot(*panel, 2.0);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->writePng(renderPath("chat-more-panel.png").string()));
}

}  // namespace
