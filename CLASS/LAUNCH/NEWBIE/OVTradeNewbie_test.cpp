// The trade guide: where its captions sit on each screen shape, the last page's buttons, the
// paging taps, and its opening from the trade settings row.
#include "LAUNCH/NEWBIE/OVApplicationNewbieTool.h"
#include "LAUNCH/NEWBIE/OVNewbieCell.h"
#include "LAUNCH/NEWBIE/OVNewbieTextLabel.h"
#include "LAUNCH/NEWBIE/OVTradeNewbieController.h"
#include "LAUNCH/NEWBIE/OVTradeNewbieCoverViews.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/PresentingTest.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tradenewbie_test {

std::string tradeGuidePicture(const std::string& name) {
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / name).string();
}

ui::Screen::Metrics tradeGuidePhone(double w, double h) { return {{w, h}, 3, {20, 0, 0, 0}}; }

// The captions of a cover, in the order they were added.
std::vector<std::shared_ptr<OVNewbieTextLabel>> tradeGuideCaptions(const ui::View& cover) {
  std::vector<std::shared_ptr<OVNewbieTextLabel>> found;
  for (const auto& sub : cover.subviews())
    if (auto label = std::dynamic_pointer_cast<OVNewbieTextLabel>(sub)) found.push_back(label);
  return found;
}

class TradeNewbieTest : public testsupport::PresentingTest {
 protected:
  TradeNewbieTest() { OVSetLocalizedStringsStandIn({{"_", "_"}}); }
  ~TradeNewbieTest() override { OVSetLocalizedStringsStandIn({}); }
  template <class T>
  static std::shared_ptr<T> cover() {
    auto view = OVNewbieBaseCoverView::create<T>(ui::Screen::mainScreen().bounds());
    view->layoutIfNeeded();
    return view;
  }
  testsupport::TemporaryDataRoot dataRoot;
};

TEST_F(TradeNewbieTest, CaptionTopsFollowTheScreenShape) {
  struct Case {
    ui::Size screen;
    std::vector<double> page1, page2, page3, page4;
  };
  // 414 wide: s is 1 and the first values hold on the 2208 shape, the second on the 2688 one; a
  // short side of exactly half the long one is of the 2688 shape.
  const double s = 400.0 / 414;
  const Case cases[] = {
      {{414, 736}, {230, 230, 500}, {135, 420, 495, 565, 650}, {135, 420, 495, 565, 650}, {155, -1, 440}},
      {{414, 896}, {260, 260, 600}, {150, 450, 520, 590, 680}, {150, 450, 520, 600, 720}, {185, -1, 470}},
      {{400, 800}, {260 * s, 260 * s, 600 * s}, {150 * s, 450 * s, 520 * s, 590 * s, 680 * s},
       {150 * s, 450 * s, 520 * s, 600 * s, 720 * s}, {185 * s, -1, 470 * s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    ui::ScopedMainScreen screen(tradeGuidePhone(c.screen.width, c.screen.height));
    const auto check = [](const ui::View& view, const std::vector<double>& tops) {
      const auto found = tradeGuideCaptions(view);
      ASSERT_EQ(found.size(), tops.size());
      for (size_t i = 0; i < tops.size(); ++i)
        if (tops[i] >= 0) { EXPECT_NEAR(found[i]->frame().minY(), tops[i], 1e-6) << "caption " << i; }
    };
    check(*cover<OVTradeNewbieCoverView1>(), c.page1);
    check(*cover<OVTradeNewbieCoverView2>(), c.page2);
    check(*cover<OVTradeNewbieCoverView3>(), c.page3);
    check(*cover<OVTradeNewbieCoverView4>(), c.page4);
  }
}

TEST_F(TradeNewbieTest, CaptionsKeepTheirSidesAndWidths) {
  ui::ScopedMainScreen screen(tradeGuidePhone(414, 736));
  auto one = cover<OVTradeNewbieCoverView1>();
  const auto p1 = tradeGuideCaptions(*one);
  EXPECT_NEAR(p1[0]->frame().width(), 160, 1e-6);
  EXPECT_NEAR(p1[0]->frame().midX(), 414.0 / 4 + 20, 1e-6);
  EXPECT_NEAR(p1[1]->frame().maxX(), 414 - 6, 1e-6);
  EXPECT_NEAR(p1[2]->frame().midX(), 207, 1e-6);
  // The skip control moves to the top right.
  EXPECT_FALSE(one->skipButton->isHidden());
  EXPECT_GT(one->skipButton->frame().minX(), 207);

  const auto p2 = tradeGuideCaptions(*cover<OVTradeNewbieCoverView2>());
  EXPECT_NEAR(p2[1]->frame().minX(), 15, 1e-6);
  EXPECT_NEAR(p2[1]->frame().width(), 210, 1e-6);
  EXPECT_NEAR(p2[2]->frame().width(), 414 - 250, 1e-6);
  EXPECT_NEAR(p2[2]->frame().minX(), 15, 1e-6) << "right 235 puts its left edge at 15";

  auto four = cover<OVTradeNewbieCoverView4>();
  const auto p4 = tradeGuideCaptions(*four);
  EXPECT_NEAR(p4[0]->frame().width(), 117, 1e-6);
  EXPECT_NEAR(p4[1]->frame().width(), 150, 1e-6);
  EXPECT_NEAR(p4[1]->frame().maxX(), 414 - 15, 1e-6);
  EXPECT_NEAR(p4[1]->frame().maxY(), p4[0]->frame().maxY(), 1e-4);
  EXPECT_TRUE(four->skipButton->isHidden());
  EXPECT_TRUE(four->skipLine->isHidden());
  EXPECT_NEAR(four->iknowButton->frame().maxY(), four->againButton->frame().minY() - 13, 1e-6);
  EXPECT_NEAR(four->againButton->frame().maxY(), 736 - 75, 1e-6);
}

TEST_F(TradeNewbieTest, ALongProductCaptionWrapsInsideTheScreen) {
  ui::ScopedMainScreen screen(tradeGuidePhone(414, 736));
  const std::string longText(400, 'w');
  for (const auto& [text, wraps] : {std::pair{std::string("Tap a deal"), false}, std::pair{longText, true}}) {
    OVSetLocalizedStringsStandIn({{"Trade_Guide_History_Prodcut_Text", text}});
    const auto product = tradeGuideCaptions(*cover<OVTradeNewbieCoverView4>()).at(2);
    if (wraps)
      EXPECT_NEAR(product->frame().width(), 414 - 30, 1e-6);
    else
      EXPECT_LT(product->frame().width(), 414 - 30);
    EXPECT_GE(product->frame().minX(), 15 - 1e-6);
  }
}

TEST_F(TradeNewbieTest, PagesMoveOnByTapUntilTheLastAndSeeAgainReturnsToTheFirst) {
  // As the trade settings row presents it: over the screen, without animation.
  auto guide = std::make_shared<OVTradeNewbieController>();
  EXPECT_EQ(guide->modalPresentationStyle(), ui::ModalPresentationStyle::OverCurrentContext);
  root->presentViewController(guide, false);
  finish();
  guide->collection->layoutIfNeeded();
  ASSERT_EQ(guide->numberOfItemsInSection(*guide->collection, 0), 4);
  const double page = guide->collection->bounds().width();
  for (int item = 0; item < 3; ++item) {
    guide->didSelectItemAtIndexPath(*guide->collection, ui::IndexPath::forRow(item, 0));
    EXPECT_NEAR(guide->collection->contentOffset().x, page * (item + 1), 1e-6);
  }
  guide->collection->layoutIfNeeded();
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, tradeGuidePicture("trade-guide-4.png"), 1));
  // The last page stays put.
  guide->didSelectItemAtIndexPath(*guide->collection, ui::IndexPath::forRow(3, 0));
  EXPECT_NEAR(guide->collection->contentOffset().x, page * 3, 1e-6);
  guide->cover4()->againAction();
  EXPECT_NEAR(guide->collection->contentOffset().x, 0, 1e-6);
  EXPECT_EQ(root->presentedViewController(), guide);
  // Skip on page 1 after see-again ends the guide.
  auto first = std::dynamic_pointer_cast<OVNewbieBaseCoverView>(guide->covers().at(0));
  ASSERT_TRUE(first);
  first->skipAction();
  finish();
  EXPECT_FALSE(root->presentedViewController());
}

}  // namespace tradenewbie_test
